// Captions as the painters measure and draw them: bounded in length, and with characters that
// the chosen font lacks taken from another installed font instead of drawn as empty boxes.
#include "platform/core/painters.h"
#include "platform/core/textlimit.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage drawn(const LabelProps& label, QSize size = QSize(120, 40)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintLabel(p, label, image.rect());
    return image;
}

LabelProps caption(const QString& text, const QString& font = QStringLiteral("default")) {
    LabelProps label;
    label.Caption = text;
    label.Font.Name = font;
    label.Font.Height = -24;
    return label;
}

} // namespace

TEST(TextDrawing, ACaptionBeyondTheTextLimitIsMeasuredAndDrawnAsItsFirstCharacters) {
    const QString kept(kMaxTextLength, u'x');
    const LabelProps longer = caption(kept + QString(4000, u'W'));
    EXPECT_EQ(labelTextSize(longer), labelTextSize(caption(kept)));
    EXPECT_EQ(drawn(longer), drawn(caption(kept)));
}

TEST(TextDrawing, AnEmojiTheFontLacksComesFromAnotherFontNotAsAnEmptyBox) {
    // U+0378 is no character at all: every font draws its "missing glyph" box for it. Neither
    // DejaVu face has the party popper or the thumbs-up.
    const QString missing = QString(QChar(0x0378));
    for (const QString font : {QStringLiteral("default"), QStringLiteral("DejaVu Serif")})
        for (const char* emoji : {"🎉", "👍"}) {
            const QImage shown = drawn(caption(QString::fromUtf8(emoji), font));
            EXPECT_NE(shown, drawn(caption(missing, font))) << font.toStdString() << emoji;
            EXPECT_NE(shown, drawn(caption(QString(), font))) << font.toStdString() << emoji;
        }
}
