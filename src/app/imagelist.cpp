#include "app/imagelist.h"

#include "document/core/shapestyles.h"
#include "platform/core/painters.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <unordered_map>

namespace {

constexpr int kSide = 32;

struct ThemeIcon {
    int index;
    const char* theme;
    const char* glyph;          // drawn when the theme has no icon of this name
    QIcon (*drawn)() = nullptr; // drawn instead of a glyph where no common font has one
};

QIcon printerIcon();
QIcon cropIcon();

// Standard actions: theme name and what is drawn when the theme has none. The glyphs are ones
// the common DejaVu fonts have.
constexpr ThemeIcon kThemeIcons[] = {
    {5, "edit-select-all", "▣"},
    {13, "edit-delete", "✕"},
    {22, "format-fill-color", "▇"},
    {23, "edit-copy", "❐"},
    {24, "edit-cut", "✂"},
    {25, "edit-undo", "↶"},
    {29, "preferences-desktop-font", "A"},
    {30, "document-open", "▤"},
    {31, "edit-paste", "▦"},
    {33, "document-save-as", "⬇"},
    {42, "format-text-color", "A"},
    {50, "", "◌"},
    {39, "format-justify-left", "≡"},
    {40, "format-justify-center", "≡"},
    {41, "format-justify-right", "≡"},
    {163, "dialog-ok-apply", "✔"},
    {101, "document-new", "✚"},
    {102, "document-save", "⬇"},
    {103, "document-print", "", printerIcon},
    {104, "help-contents", "?"},
    {105, "edit-undo", "↶"},
    {106, "edit-redo", "↷"},
    {107, "document-open", "▤"},
    {108, "go-up", "⇡"},
    {109, "go-down", "⇣"},
    {110, "view-visible", "◉"},
    {111, "edit-delete", "✕"},
    {112, "document-export", "⇪"},
    {113, "application-exit", "⎋"},
    {114, "edit-copy", "❐"},
    {115, "go-top", "⇈"},
    {116, "go-bottom", "⇊"},
    {117, "zoom-fit-best", "⤡"},
    {118, "", "▇"},
    {119, "", "▢"},
    {120, "", "▦"},
    {121, "", "◐"},
    {122, "configure", "⚙"},
    {123, "dialog-ok", "✓"},
    {124, "", "▭"},
    {125, "", "▬"},
    {126, "", "▮"},
    {127, "transform-crop", "", cropIcon},
    {128, "text-html", "<>"},
    {129, "document-print", "", printerIcon},
    {130, "", "▭"},
    {177, "x-office-spreadsheet", "▦"},
};

QPixmap canvas() {
    QPixmap pm(kSide, kSide);
    pm.fill(Qt::transparent);
    return pm;
}

QIcon glyphIcon(const QString& glyph, const QColor& colour) {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(150), 1.5));
    p.setBrush(colour.lighter(170));
    p.drawRoundedRect(QRectF(2, 2, kSide - 4, kSide - 4), 6, 6);
    QFont f = p.font();
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour.darker(180));
    p.drawText(pm.rect(), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

QIcon shapeIcon(TShapeType type, TBrushStyle brush = TBrushStyle::bsSolid,
                TPenStyle pen = TPenStyle::psSolid, int penWidth = 2) {
    QPixmap pm = canvas();
    QPainter p(&pm);
    ShapeProps s;
    s.Shape = type;
    s.BrushColor = 0xE0B060; // light blue
    s.BrushStyle = brush;
    s.PenColor = 0x803000;
    s.PenStyle = pen;
    s.PenWidth = penWidth;
    paintShape(p, s, QRect(3, 5, kSide - 6, kSide - 10));
    return QIcon(pm);
}

// A fill pattern item: a square filled with the pattern.
QIcon patternIcon(TBrushStyle brush) {
    return shapeIcon(TShapeType::stRectangle, brush, TPenStyle::psSolid, 1);
}

// An outline style item: a thick line drawn in the style across the picture.
QIcon outlineIcon(TPenStyle style) {
    QPixmap pm = canvas();
    QPainter p(&pm);
    QPen pen(QColor(0x00, 0x30, 0x80), 3, Qt::SolidLine, Qt::FlatCap);
    pen.setStyle(style == TPenStyle::psDash         ? Qt::DashLine
                 : style == TPenStyle::psDot        ? Qt::DotLine
                 : style == TPenStyle::psDashDot    ? Qt::DashDotLine
                 : style == TPenStyle::psDashDotDot ? Qt::DashDotDotLine
                 : style == TPenStyle::psClear      ? Qt::NoPen
                                                    : Qt::SolidLine);
    p.setPen(pen);
    p.drawLine(2, kSide / 2, kSide - 2, kSide / 2);
    if (style == TPenStyle::psClear) { // "no line": a crossed-out frame
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
        p.drawRect(4, 8, kSide - 9, kSide - 17);
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawLine(6, kSide - 6, kSide - 6, 6);
    }
    return QIcon(pm);
}

// A sheet of paper in the given proportion with a few lines of text.
QIcon sheetIcon(double width, double height) {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = (kSide - 4) / std::max(width, height);
    const QRectF page((kSide - width * scale) / 2, (kSide - height * scale) / 2, width * scale,
                      height * scale);
    p.setPen(QPen(QColor(70, 90, 120), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(QPen(QColor(120, 140, 170), 1));
    for (double y = page.top() + 4; y < page.bottom() - 3; y += 4)
        p.drawLine(QPointF(page.left() + 3, y), QPointF(page.right() - 3, y));
    return QIcon(pm);
}

enum class Card { Plastic, Business, Badge };

// A plastic card with a stripe and a chip, a business card with a name, a badge with its clip.
QIcon cardIcon(Card card) {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = card == Card::Badge ? QRectF(7, 3, 18, 26) : QRectF(2, 7, 28, 18);
    p.setPen(QPen(QColor(60, 80, 110), 1.2));
    p.setBrush(card == Card::Plastic ? QColor(90, 150, 210) : QColor(Qt::white));
    p.drawRoundedRect(body, card == Card::Plastic ? 3 : 1, card == Card::Plastic ? 3 : 1);
    p.setPen(Qt::NoPen);
    switch (card) {
    case Card::Plastic:
        p.setBrush(QColor(230, 200, 90)); // the chip
        p.drawRoundedRect(QRectF(6, 12, 7, 6), 1, 1);
        p.setBrush(QColor(40, 60, 90));
        p.fillRect(QRectF(5, 20, 20, 2), QColor(230, 240, 250));
        break;
    case Card::Business:
        p.setBrush(QColor(40, 90, 160));
        p.drawRect(QRectF(5, 10, 13, 3));
        p.setBrush(QColor(140, 150, 170));
        p.drawRect(QRectF(5, 16, 20, 2));
        p.drawRect(QRectF(5, 20, 16, 2));
        break;
    case Card::Badge:
        p.setBrush(QColor(200, 60, 60));
        p.drawRect(QRectF(13, 5, 6, 2)); // the clip slot
        p.setBrush(QColor(150, 170, 200));
        p.drawEllipse(QRectF(11, 10, 10, 10)); // the photo
        p.setBrush(QColor(40, 90, 160));
        p.drawRect(QRectF(10, 23, 12, 2));
        break;
    }
    return QIcon(pm);
}

QIcon bevelIcon(TBevelShape shape, TBevelStyle style) {
    QPixmap pm = canvas();
    pm.fill(QColor(220, 220, 220));
    QPainter p(&pm);
    BevelProps b{shape, style};
    QRect r(4, 4, kSide - 8, kSide - 8);
    if (shape == TBevelShape::bsTopLine)
        r = QRect(3, kSide / 2 - 1, kSide - 6, 3);
    if (shape == TBevelShape::bsLeftLine)
        r = QRect(kSide / 2 - 1, 3, 3, kSide - 6);
    paintBevel(p, b, r);
    return QIcon(pm);
}

// A printer with a sheet coming out of it.
QIcon printerIcon() {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 80, 110), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 8)); // the paper waiting at the back
    p.setBrush(QColor(120, 140, 170));
    p.drawRoundedRect(QRectF(3, 10, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 18, 16, 11)); // the printed sheet
    p.setPen(QPen(QColor(120, 140, 170), 1));
    for (double y = 22; y < 28; y += 3)
        p.drawLine(QPointF(11, y), QPointF(21, y));
    return QIcon(pm);
}

// Crop marks at two corners around a dashed picture area.
QIcon cropIcon() {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    p.drawRect(8, 8, 16, 16);
    p.setPen(QPen(QColor(40, 60, 90), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawPolyline(QPolygon({QPoint(8, 2), QPoint(8, 24), QPoint(30, 24)}));
    p.drawPolyline(QPolygon({QPoint(2, 8), QPoint(24, 8), QPoint(24, 30)}));
    return QIcon(pm);
}

// A small symbol made of squares, like the finder patterns of a QR code.
QIcon qrIcon(const QColor& accent) {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.fillRect(pm.rect(), Qt::white);
    auto finder = [&](int x, int y) {
        p.fillRect(x, y, 10, 10, Qt::black);
        p.fillRect(x + 2, y + 2, 6, 6, Qt::white);
        p.fillRect(x + 4, y + 4, 2, 2, Qt::black);
    };
    finder(2, 2);
    finder(20, 2);
    finder(2, 20);
    p.fillRect(20, 20, 4, 4, accent);
    p.fillRect(26, 26, 4, 4, accent);
    p.fillRect(14, 14, 4, 4, Qt::black);
    return QIcon(pm);
}

// Pictures drawn from what the index means: element kinds, fill patterns and outline styles,
// and the standard-size items. A null icon for any other index.
QIcon kindIcon(int index) {
    if (index >= 61 && index <= 69)
        return shapeIcon(shapeTypeForKind(index));
    if (index >= 91 && index <= 98) {
        static constexpr TBevelShape bevels[] = {TBevelShape::bsBox, TBevelShape::bsFrame,
                                                 TBevelShape::bsTopLine, TBevelShape::bsLeftLine};
        const int k = index - 91;
        return bevelIcon(bevels[k / 2], k % 2 ? TBevelStyle::bsRaised : TBevelStyle::bsLowered);
    }
    if (const auto brush = brushStyleForPattern(index))
        return patternIcon(*brush);
    if (const auto pen = penStyleForOutline(index))
        return outlineIcon(*pen);
    if ((index >= 128 && index <= 154) || index == 176 || index == 10)
        return qrIcon(QColor::fromHsv((index * 37) % 360, 200, 200));
    switch (index) {
    case 0: return glyphIcon(QStringLiteral("▭"), QColor(70, 130, 180));
    case 2: return glyphIcon(QStringLiteral("T"), QColor(40, 90, 160));
    case 3: return glyphIcon(QStringLiteral("▲"), QColor(60, 150, 60));
    case 23:
    case 169: return glyphIcon(QStringLiteral("⊞"), QColor(200, 150, 40));
    case 99: return sheetIcon(29.7, 21);  // A4 landscape
    case 100: return sheetIcon(21, 29.7); // A4 portrait
    case 165: return cardIcon(Card::Plastic);
    case 166: return cardIcon(Card::Business);
    case 168: return cardIcon(Card::Badge);
    default: return {};
    }
}

const ThemeIcon* themeIcon(int index) {
    for (const auto& t : kThemeIcons)
        if (t.index == index)
            return &t;
    return nullptr;
}

QIcon standardIcon(const ThemeIcon& t) {
    const QIcon themed = *t.theme ? QIcon::fromTheme(QLatin1String(t.theme)) : QIcon();
    if (!themed.isNull())
        return themed;
    if (t.drawn)
        return t.drawn();
    return glyphIcon(QString::fromUtf8(t.glyph), QColor(90, 110, 140));
}

QIcon buildIcon(int index) {
    QIcon icon = kindIcon(index);
    if (!icon.isNull())
        return icon;
    if (const ThemeIcon* t = themeIcon(index))
        return standardIcon(*t);
    // An index without a picture of its own: a plain document sheet, never a number.
    return sheetIcon(21, 29.7);
}

// Icons are made once per index and shared: many buttons, menu items and tree nodes show the
// same picture, and a theme look-up or a drawing costs more than a copy. Interface thread only;
// emptied when the application ends, before Qt's own icon machinery goes.
struct IconCaches {
    std::unordered_map<int, QIcon> pictures, actions;
};

IconCaches& iconCaches() {
    static IconCaches caches;
    static const bool registered = [] {
        qAddPostRoutine([] { iconCaches() = {}; });
        return true;
    }();
    Q_UNUSED(registered);
    return caches;
}

QIcon cached(std::unordered_map<int, QIcon>& cache, int index, QIcon (*make)(int)) {
    auto it = cache.find(index);
    if (it == cache.end())
        it = cache.emplace(index, make(index)).first;
    return it->second;
}

QIcon buildActionIcon(int index) {
    if (const ThemeIcon* t = themeIcon(index))
        return standardIcon(*t);
    return imageListIcon(index);
}

} // namespace

QIcon imageListIcon(int index) {
    return index < 0 ? QIcon() : cached(iconCaches().pictures, index, buildIcon);
}

QIcon actionIcon(int index) {
    return index < 0 ? QIcon() : cached(iconCaches().actions, index, buildActionIcon);
}

bool imageListHasPicture(int index) {
    return index >= 0 && (!kindIcon(index).isNull() || themeIcon(index));
}
