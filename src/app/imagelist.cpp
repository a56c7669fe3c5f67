#include "app/imagelist.h"

#include "platform/core/painters.h"

#include <QPainter>
#include <QPixmap>
#include <map>

namespace {

constexpr int kSide = 32;

struct ThemeIcon {
    int index;
    const char* theme;
    const char* glyph;
};

// Standard actions: theme name and the glyph drawn when the theme has none.
constexpr ThemeIcon kThemeIcons[] = {
    {5, "edit-select-all", "▣"},   {13, "edit-delete", "✕"},      {22, "format-fill-color", "▇"},
    {23, "edit-copy", "⧉"},        {24, "edit-cut", "✂"},         {25, "edit-undo", "↶"},
    {29, "preferences-desktop-font", "A"}, {30, "document-open", "▤"}, {31, "edit-paste", "▦"},
    {33, "document-save-as", "⬇"}, {42, "format-text-color", "A"}, {50, "", "◌"},
    {39, "format-justify-left", "≡"}, {40, "format-justify-center", "≡"},
    {41, "format-justify-right", "≡"}, {163, "dialog-ok-apply", "✔"},
    {101, "document-new", "✚"},   {102, "document-save", "⬇"},  {103, "document-print", "⎙"},
    {104, "help-contents", "?"},   {105, "edit-undo", "↶"},       {106, "edit-redo", "↷"},
    {107, "document-open", "▤"},  {108, "go-up", "⇡"},           {109, "go-down", "⇣"},
    {110, "view-visible", "◉"},    {111, "edit-delete", "✕"},     {112, "document-export", "⇪"},
    {113, "application-exit", "⏻"}, {114, "edit-copy", "⧉"},       {115, "go-top", "⇈"},
    {116, "go-bottom", "⇊"},       {117, "zoom-fit-best", "⤡"},   {118, "", "▇"},
    {119, "", "▢"},                {120, "", "▦"},                {121, "", "◐"},
    {122, "configure", "⚙"},       {123, "dialog-ok", "✓"},       {124, "", "▭"},
    {125, "", "▬"},                {126, "", "▮"},                {127, "transform-crop", "⌗"},
    {128, "text-html", "<>"},      {129, "document-print", "⎙"},  {130, "", "⚿"},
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

QIcon shapeIcon(TShapeType type) {
    QPixmap pm = canvas();
    QPainter p(&pm);
    ShapeProps s;
    s.Shape = type;
    s.BrushColor = 0xE0B060; // light blue
    s.PenColor = 0x803000;
    s.PenWidth = 2;
    paintShape(p, s, QRect(3, 5, kSide - 6, kSide - 10));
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

QIcon kindIcon(int index) {
    static constexpr TShapeType shapes[] = {
        TShapeType::stEllipse, TShapeType::stCircle, TShapeType::stSquare,
        TShapeType::stRectangle, TShapeType::stRoundRect, TShapeType::stSquaredDiamond,
        TShapeType::stDiamond, TShapeType::stTriangle, TShapeType::stRoundSquare};
    if (index >= 61 && index <= 69)
        return shapeIcon(shapes[index - 61]);
    if (index >= 91 && index <= 98) {
        static constexpr TBevelShape bevels[] = {TBevelShape::bsBox, TBevelShape::bsFrame,
                                                 TBevelShape::bsTopLine, TBevelShape::bsLeftLine};
        const int k = index - 91;
        return bevelIcon(bevels[k / 2], k % 2 ? TBevelStyle::bsRaised : TBevelStyle::bsLowered);
    }
    if ((index >= 128 && index <= 154) || index == 176 || index == 10)
        return qrIcon(QColor::fromHsv((index * 37) % 360, 200, 200));
    switch (index) {
    case 0: return glyphIcon(QStringLiteral("▭"), QColor(70, 130, 180));
    case 2: return glyphIcon(QStringLiteral("T"), QColor(40, 90, 160));
    case 3: return glyphIcon(QStringLiteral("▲"), QColor(60, 150, 60));
    case 23: case 169: return glyphIcon(QStringLiteral("⊞"), QColor(200, 150, 40));
    default: return {};
    }
}

QIcon buildIcon(int index) {
    QIcon icon = kindIcon(index);
    if (!icon.isNull())
        return icon;
    for (const auto& t : kThemeIcons) {
        if (t.index != index)
            continue;
        const QIcon themed = *t.theme ? QIcon::fromTheme(QLatin1String(t.theme)) : QIcon();
        return themed.isNull() ? glyphIcon(QString::fromUtf8(t.glyph), QColor(90, 110, 140)) : themed;
    }
    return glyphIcon(QString::number(index % 100), QColor::fromHsv((index * 53) % 360, 90, 210));
}

} // namespace

QIcon imageListIcon(int index) {
    if (index < 0)
        return {};
    return buildIcon(index);
}

QIcon imageList2Icon(int index) {
    return glyphIcon(QString::number(index), QColor(120, 140, 170));
}
