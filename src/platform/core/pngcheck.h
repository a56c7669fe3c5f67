#pragma once
// Reads PNG bytes through libpng with its messages kept instead of printed. Qt's PNG decoder
// leaves libpng's default error handler in place, which prints "libpng error: ..." on standard
// error for a damaged picture before the program has said anything of its own; a picture is
// therefore read here first, and only one that reads cleanly is handed to Qt.
#include <QByteArray>
#include <QString>
#include <optional>

enum class PngCheck {
    Header, // the signature and the chunks up to the first picture data
    Whole,  // every row and the chunks after them
};

// Whether `bytes` begin with the eight bytes of the PNG signature.
bool hasPngSignature(const QByteArray& bytes);

// Why libpng cannot read `bytes` as far as `check` goes, or nothing when it can.
std::optional<QString> pngProblem(const QByteArray& bytes, PngCheck check);
