// Symbols drawn by the encoder read back with an independent decoder to exactly the payload bytes.
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrkinds.h"
#include "qr/core/qrsymbol.h"
#include "support/qrscene.h"
#include "zxingdecode.h"

#include <gtest/gtest.h>

#ifdef QLR_HAVE_ZXING

namespace {

const QLocale kRu(QLocale::Russian, QLocale::Russia);

// A quiet zone of 4 modules and 3 pixels a module; tb3 runs from 1 to 4, lowest to highest error
// correction.
QrFields symbolFields(const QString& payload, int tb3) {
    QrFields f;
    f.tb1 = 4;
    f.tb2 = 3;
    f.tb3 = tb3;
    f.fcl = clBlack;
    f.bcl = clWhite;
    f.tx1 = payload;
    return f;
}

// A failed ASSERT leaves only this helper, so the calling test goes on with its next payload.
void expectDecodesTo(const QString& payload, int tb3) {
    QrEncoderLibrary lib;
    const QrPicture pic = renderQrPicture(lib, symbolFields(payload, tb3));
    ASSERT_FALSE(pic.image.isNull()) << pic.error.toStdString();
    const auto bytes = decodeQrBytes(pic.image);
    ASSERT_TRUE(bytes) << "not decoded: " << payload.left(40).toStdString();
    EXPECT_EQ(*bytes, payload.toUtf8());
}

// A business card of exactly `size` UTF-8 bytes, padded in the note.
QString businessCardOfSize(int size) {
    QrFields f = cyrillicBusinessCardFields();
    f.tx[18] = QStringLiteral("x");
    // Measured with a one-letter note, so the note's own line is already counted. Each added n is
    // then exactly one byte, and size - base of them reach the target; size must not be below
    // base.
    const qsizetype base = composeBusinessCard(f, kRu).payload.toUtf8().size();
    f.tx[18] += QString(size - base, u'n');
    return composeBusinessCard(f, kRu).payload;
}

} // namespace

TEST(QrDecode, EveryOfferedKindScansToItsPayload) {
    for (const QrKindInfo& info : qrKinds()) {
        if (!info.offered)
            continue;
        QrFields f;
        setInitialQrFields(info.kind, f);
        f.tx[1] = QStringLiteral("Значение; с разделителями, \"кавычками\"\r\nи строками");
        // Fields 3, 6 and 17 hold dates in an event or a business card, where other text would
        // make composing fail.
        f.tx[2] = QStringLiteral("01.03.2014");
        f.tx[5] = QStringLiteral("02.03.2014");
        f.tx[16] = QStringLiteral("09.05.1975");
        const QrComposition c = composeQrPayload(info.kind, f, 1, kRu);
        ASSERT_EQ(c.status, QrComposition::Composed) << info.kind << c.error.toStdString();
        SCOPED_TRACE(info.kind);
        expectDecodesTo(c.payload, 3);
    }
}

TEST(QrDecode, CyrillicAndLongPayloadsAtEveryLevel) {
    // 1000 bytes still fit at the highest level, whose limit is 1273, so one card serves all four.
    const QString card = businessCardOfSize(1000);
    ASSERT_EQ(card.toUtf8().size(), 1000);
    for (int tb3 = 1; tb3 <= 4; ++tb3) {
        SCOPED_TRACE(tb3);
        expectDecodesTo(QStringLiteral("Съешь же ещё этих мягких французских булок"), tb3);
        expectDecodesTo(card, tb3);
    }
}

#endif
