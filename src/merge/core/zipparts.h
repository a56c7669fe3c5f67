#pragma once
// The parts of a zip package (the files of an .xlsx or .ods) read within limits. A part is
// streamed through a small buffer and counted as it unpacks, whatever size its header claims, so a
// zip bomb is stopped at the limit; an XML part is fed to QXmlStreamReader piece by piece, and a
// stretch of text that never ends (one huge cell) is stopped as well.
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <memory>

struct zip;
struct zip_file;

class ZipParts {
  public:
    // Largest part unpacked, and largest stretch of XML without a token boundary (office
    // programs keep a cell's text far below it: 32 767 characters in the .xlsx format).
    static constexpr qint64 kMaxPartBytes = 256ll << 20;
    static constexpr qint64 kMaxTokenBytes = 4ll << 20;

    enum class OpenError { None, NotZip, Encrypted };
    // Opens the package in `bytes` (kept alive by the caller). Nothing when it is no zip archive;
    // `failure` says whether it looks like an encrypted office file instead.
    static std::unique_ptr<ZipParts> open(const QByteArray& bytes, OpenError* failure);
    // The same for a file, read from the disk as parts are asked for.
    static std::unique_ptr<ZipParts> openFile(const QString& path, OpenError* failure);
    ~ZipParts();

    bool has(const char* name) const;
    // A whole small part; false (with why()) when missing, damaged, encrypted or over `limit`.
    bool read(const char* name, qint64 limit, QByteArray& out);

    // Why the last read failed: a phrase for a message.
    QString why() const { return why_; }

  private:
    friend class ZipXml;
    ZipParts() = default;
    zip_file* openPart(const char* name);
    zip* archive_ = nullptr;
    QString why_;
};

// One XML part of a package, read token by token.
class ZipXml {
  public:
    ZipXml(ZipParts& parts, const char* name);
    ~ZipXml();
    bool opened() const { return file_ != nullptr; }

    // The next token; false at the end of the document or on an error (then error() is not empty).
    bool next();
    QXmlStreamReader xml;
    QString error() const;
    // Reads to the end of the element just started (its text for elements of text only).
    bool skipElement();

  private:
    ZipParts& parts_;
    zip_file* file_ = nullptr;
    qint64 unpacked_ = 0;
    qint64 sinceToken_ = 0;
    QString error_;
};
