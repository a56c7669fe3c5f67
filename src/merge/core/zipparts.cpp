/*
 * Looks up named parts in a zip archive through libzip and hands them out whole as bytes or as a
 * stream of XML tokens. Both open functions tell an OLE file from a damaged or foreign one before
 * libzip sees the data. Reading starts in openPart(), and then read() or ZipXml::next() counts the
 * bytes as they unpack. Failures are kept as phrases: ZipParts holds the latest in why_, ZipXml
 * copies that at construction and then keeps its own error_. A ZipXml reads through the archive of
 * its ZipParts, which must outlive the reading.
 */
#include "merge/core/zipparts.h"

#include <QCoreApplication>
#include <QFile>
#include <zip.h>

namespace {

constexpr qint64 kChunk = 64 * 1024;

// Password-protected office files are an OLE compound file holding the encrypted package.
bool isCompoundFile(const QByteArray& head) {
    return head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// The shift turns bytes into whole megabytes, rounding down: 268435456 becomes 256, and a limit
// under 1 MB would read as 0.
QString partTooLarge(const char* name, qint64 limit) {
    return QCoreApplication::translate("ZipParts",
                                       "его часть %1 распаковывается больше чем в %2 МБ")
        .arg(QLatin1String(name))
        .arg(limit >> 20);
}

} // namespace

// `failure` must not be null. It starts as NotZip, so the early returns need to touch it only for
// Encrypted, and it becomes None just before success.
std::unique_ptr<ZipParts> ZipParts::open(const QByteArray& bytes, OpenError* failure) {
    *failure = OpenError::NotZip;
    if (isCompoundFile(bytes)) {
        *failure = OpenError::Encrypted;
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. The source reads straight from `bytes`, which is
    // why they must stay alive and unchanged while the archive is in use.
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive) {
        // A failed open leaves the source with the caller. After a successful one the archive owns
        // it, so freeing it there as well would be a double free.
        zip_source_free(source);
        return nullptr;
    }
    std::unique_ptr<ZipParts> parts(new ZipParts);
    parts->archive_ = archive;
    *failure = OpenError::None;
    return parts;
}

std::unique_ptr<ZipParts> ZipParts::openFile(const QString& path, OpenError* failure) {
    *failure = OpenError::NotZip;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    if (isCompoundFile(file.peek(8))) {
        *failure = OpenError::Encrypted;
        return nullptr;
    }
    // Only the signature was needed from QFile; libzip opens the file again by its path.
    file.close();
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return nullptr;
    std::unique_ptr<ZipParts> parts(new ZipParts);
    parts->archive_ = archive;
    *failure = OpenError::None;
    return parts;
}

ZipParts::~ZipParts() {
    // The archive is opened read-only, so there are no changes to save and it is discarded, not
    // closed with a write.
    if (archive_)
        zip_discard(archive_);
}

bool ZipParts::has(const char* name) const {
    return zip_name_locate(archive_, name, 0) >= 0;
}

// Returns an open handle that the caller must release with zip_fclose(), or null with the reason
// in why_.
zip_file* ZipParts::openPart(const char* name) {
    const zip_int64_t index = zip_name_locate(archive_, name, 0);
    if (index < 0) {
        why_ =
            QCoreApplication::translate("ZipParts", "в нём нет части %1").arg(QLatin1String(name));
        return nullptr;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // A failed stat is no error by itself: the checks are skipped and zip_fopen_index() decides.
    // The encryption check comes first, so a locked part is reported as such whatever its size.
    if (zip_stat_index(archive_, zip_uint64_t(index), 0, &stat) == 0) {
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            why_ = QCoreApplication::translate("ZipParts", "он зашифрован паролем");
            return nullptr;
        }
        // The header's size is only a first check: the bytes are counted as they unpack.
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(kMaxPartBytes)) {
            why_ = partTooLarge(name, kMaxPartBytes);
            return nullptr;
        }
    }
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(index), 0);
    if (!file) {
        why_ = zip_error_code_zip(zip_get_error(archive_)) == ZIP_ER_NOPASSWD
                   ? QCoreApplication::translate("ZipParts", "он зашифрован паролем")
                   : QCoreApplication::translate("ZipParts", "его часть %1 не читается: %2")
                         .arg(QLatin1String(name), QString::fromUtf8(zip_strerror(archive_)));
        return nullptr;
    }
    return file;
}

bool ZipParts::read(const char* name, qint64 limit, QByteArray& out) {
    out.clear();
    zip_file_t* file = openPart(name);
    if (!file)
        return false;
    bool ok = true;
    for (;;) {
        const qsizetype at = out.size();
        // Grows by one chunk, reads into the tail and cuts back to what arrived. At 100000 bytes
        // the buffer becomes 165536, and a read of 10 leaves 100010. The max() keeps a negative
        // error result from cutting into earlier data.
        out.resize(at + kChunk);
        const zip_int64_t n = zip_fread(file, out.data() + at, zip_uint64_t(kChunk));
        out.resize(at + std::max<zip_int64_t>(n, 0));
        if (n < 0) {
            why_ = QCoreApplication::translate("ZipParts", "его часть %1 повреждена: %2")
                       .arg(QLatin1String(name), QString::fromUtf8(zip_file_strerror(file)));
            ok = false;
            break;
        }
        if (n == 0)
            break;
        // A part of exactly `limit` bytes passes. The test follows each chunk, so `out` exceeds
        // the limit by at most 64 KB before reading stops.
        if (out.size() > limit) {
            why_ = partTooLarge(name, limit);
            ok = false;
            break;
        }
    }
    zip_fclose(file);
    if (!ok)
        out.clear();
    return ok;
}

ZipXml::ZipXml(ZipParts& parts, const char* name) : parts_(parts), file_(parts.openPart(name)) {
    if (!file_)
        error_ = parts.why();
}

ZipXml::~ZipXml() {
    if (file_)
        zip_fclose(file_);
}

// Asks the parser first and unpacks more only when it has run dry. Once error_ is set, every later
// call returns false without reading.
bool ZipXml::next() {
    if (!file_ || !error_.isEmpty())
        return false;
    for (;;) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // This error only means that the input so far is used up, as it is before the first chunk.
        // The parser recovers from it after addData(); other errors are final.
        if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
            if (xml.hasError()) {
                error_ = QCoreApplication::translate("ZipParts", "его XML повреждён: %1")
                             .arg(xml.errorString());
                return false;
            }
            sinceToken_ = 0;
            return token != QXmlStreamReader::EndDocument;
        }
        QByteArray chunk(kChunk, Qt::Uninitialized);
        const zip_int64_t n = zip_fread(file_, chunk.data(), zip_uint64_t(chunk.size()));
        if (n < 0) {
            error_ = QCoreApplication::translate("ZipParts", "он повреждён: %1")
                         .arg(QString::fromUtf8(zip_file_strerror(file_)));
            return false;
        }
        if (n == 0) {
            error_ = QCoreApplication::translate("ZipParts", "его XML обрывается");
            return false;
        }
        unpacked_ += n;
        sinceToken_ += n;
        if (unpacked_ > ZipParts::kMaxPartBytes) {
            error_ = QCoreApplication::translate("ZipParts",
                                                 "его часть распаковывается больше чем в %1 МБ")
                         .arg(ZipParts::kMaxPartBytes >> 20);
            return false;
        }
        // sinceToken_ restarts at each token. With full chunks, 64 of them make exactly 4 MB and
        // pass, and the 65th without a token stops the reading.
        if (sinceToken_ > ZipParts::kMaxTokenBytes) {
            error_ = QCoreApplication::translate("ZipParts", "в нём значение или тег длиннее %1 МБ")
                         .arg(ZipParts::kMaxTokenBytes >> 20);
            return false;
        }
        chunk.resize(qsizetype(n));
        xml.addData(chunk);
    }
}

QString ZipXml::error() const {
    return error_;
}

// Call it with the start tag as the current token: depth 1 stands for that element. For
// <a><b/></a> started at a, depth goes 1, 2, 1, 0 and the end of a is left as the current token.
bool ZipXml::skipElement() {
    for (int depth = 1; depth > 0;) {
        if (!next())
            return false;
        if (xml.isStartElement())
            ++depth;
        else if (xml.isEndElement())
            --depth;
    }
    return true;
}
