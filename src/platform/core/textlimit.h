#pragma once
// The one bound on the length of a stored text.
#include <QString>

// Characters (UTF-16 units) a stored text may hold: a caption, a QR field, an element's name.
// Far beyond what a card or a sheet shows, and small enough that measuring and drawing it stays
// quick; a caption longer than this is drawn and saved cut, and a file holding a longer text is
// refused when it is read.
inline constexpr qsizetype kMaxTextLength = 65536;

// Characters the texts of one project (or checkpoint, or element clipboard) may hold together:
// 256 texts at their limit. Each is measured and drawn, or composed into a payload, whenever the
// sheet is shown or put out, at about 0.2 s per million characters; without this bound a file of
// 1.5 MB holding thousands of texts at their limit took most of a minute.
inline constexpr qsizetype kMaxProjectText = 1 << 24;

// `text` cut to kMaxTextLength characters, never ending in half of a surrogate pair.
inline QString textWithinLimit(const QString& text) {
    if (text.size() <= kMaxTextLength)
        return text;
    const qsizetype n = text.at(kMaxTextLength - 1).isHighSurrogate() ? kMaxTextLength - 1
                                                                       : kMaxTextLength;
    return text.left(n);
}
