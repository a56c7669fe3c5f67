/*
 * Converts 32-bit colour values to Qt colours and back, and to identifiers and back. A value is
 * either plain RGB with red in the low byte, a system colour marked by the clSystemBase bit with
 * an index in its low byte, or one of the special values clNone and clDefault. Resolving a system
 * colour goes through the application palette, while the identifier lookups use only the two
 * constant tables, so a stored name does not depend on the current theme.
 */
#include "platform/core/tcolor.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace {

struct NamedColor {
    TColor value;
    const char* ident;
};

// System colours follow the classic index order (clScrollBar is index 0).
constexpr std::array<const char*, 31> kSystemIdents = {
    "clScrollBar",        "clBackground",      "clActiveCaption",
    "clInactiveCaption",  "clMenu",            "clWindow",
    "clWindowFrame",      "clMenuText",        "clWindowText",
    "clCaptionText",      "clActiveBorder",    "clInactiveBorder",
    "clAppWorkspace",     "clHighlight",       "clHighlightText",
    "clBtnFace",          "clBtnShadow",       "clGrayText",
    "clBtnText",          "clInactiveCaptionText", "clBtnHighlight",
    "cl3DDkShadow",       "cl3DLight",         "clInfoText",
    "clInfoBk",           "clForm",            "clHotLight",
    "clGradientActiveCaption", "clGradientInactiveCaption", "clMenuHighlight",
    "clMenuBar"};

// Searched before the system table in both directions. The special values clNone and clDefault
// have names here although resolveColor gives them no colour of their own.
constexpr std::array<NamedColor, 18> kNamed = {{{clBlack, "clBlack"},
                                                 {clMaroon, "clMaroon"},
                                                 {clGreen, "clGreen"},
                                                 {clOlive, "clOlive"},
                                                 {clNavy, "clNavy"},
                                                 {clPurple, "clPurple"},
                                                 {clTeal, "clTeal"},
                                                 {clGray, "clGray"},
                                                 {clSilver, "clSilver"},
                                                 {clRed, "clRed"},
                                                 {clLime, "clLime"},
                                                 {clYellow, "clYellow"},
                                                 {clBlue, "clBlue"},
                                                 {clFuchsia, "clFuchsia"},
                                                 {clAqua, "clAqua"},
                                                 {clWhite, "clWhite"},
                                                 {clNone, "clNone"},
                                                 {clDefault, "clDefault"}}};

// The case numbers are positions in kSystemIdents, so the two must change together: 13 is
// clHighlight, 16 is clBtnShadow. Indices without a case, such as 15 (clBtnFace) or any past the
// table, get the window colour. The palette is read at each call, so a palette change shows at the
// next one.
QColor systemColor(int index) {
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 5: case 24: return pal.color(QPalette::Base);
    case 7: case 8: case 18: case 23: return pal.color(QPalette::Text);
    case 13: case 29: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 16: return pal.color(QPalette::Dark);
    case 17: return pal.color(QPalette::PlaceholderText);
    case 20: case 22: return pal.color(QPalette::Light);
    case 21: return pal.color(QPalette::Shadow);
    default: return pal.color(QPalette::Window);
    }
}

} // namespace

QColor rgbColor(TColor c) {
    const auto v = static_cast<std::uint32_t>(c);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Alpha is dropped. QColor(255, 128, 0) gives 255 + 128 * 256 = 33023, which rgbColor splits back
// into the same three channels.
TColor fromQColor(const QColor& c) {
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// The special values are tested first, so they reach neither the palette nor the byte split.
QColor resolveColor(TColor c, const QColor& fallback) {
    if (c == clDefault || c == clNone)
        return fallback;
    if (c & clSystemBase)
        return systemColor(c & 0xFF);
    return rgbColor(c);
}

std::optional<QString> colorIdent(TColor c) {
    for (const auto& n : kNamed)
        if (n.value == c)
            return QString::fromLatin1(n.ident);
    // Stricter than resolveColor: bits 8 to 30 must be zero and the index must lie inside the
    // table, otherwise the value has no name.
    if ((c & clSystemBase) && (c & 0x7FFFFF00) == 0 && (c & 0xFF) < int(kSystemIdents.size()))
        return QString::fromLatin1(kSystemIdents[size_t(c & 0xFF)]);
    return std::nullopt;
}

// Case is ignored, so "CLRED" finds clRed. An unknown name gives nothing rather than a default
// colour.
std::optional<TColor> colorFromIdent(const QString& ident) {
    for (const auto& n : kNamed)
        if (ident.compare(QLatin1String(n.ident), Qt::CaseInsensitive) == 0)
            return n.value;
    for (size_t i = 0; i < kSystemIdents.size(); ++i)
        if (ident.compare(QLatin1String(kSystemIdents[i]), Qt::CaseInsensitive) == 0)
            return clSystemBase | TColor(i);
    return std::nullopt;
}
