/*
 * Gets the bytes of a row's picture from its table value, either decoded out of the text itself or
 * read from a file. rowPictureBytes trims the value and picks the way. Both ways return nothing on
 * failure and put the reason into `error`, which may be null. Whether the bytes really are a
 * picture is not examined here.
 */
#include "merge/core/rowpictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

std::optional<QByteArray> dataAddressBytes(const QString& value, QString* error) {
    // data:image/jpeg;base64,....  (the media type is not trusted: the bytes say what they are)
    const qsizetype comma = value.indexOf(u',');
    // The first comma ends the head: "data:image/png;base64,QUJD" splits into
    // "data:image/png;base64" and "QUJD". Without a comma the head stays empty and the value is
    // refused.
    const QStringView head = QStringView(value).left(comma < 0 ? 0 : comma);
    if (comma < 0 || !head.startsWith(u"data:image/", Qt::CaseInsensitive) ||
        !head.endsWith(u";base64", Qt::CaseInsensitive)) {
        setError(error, QCoreApplication::translate(
                            "RowPictures", "значение «data:» не является рисунком в base64"));
        return std::nullopt;
    }
    QByteArray base64 = QStringView(value).mid(comma + 1).toLatin1();
    // Base64 may be wrapped over lines; the strict decoding below would stop at a space or line
    // break.
    base64.replace(' ', QByteArray()).replace('\n', QByteArray()).replace('\r', QByteArray());
    const auto decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    // An empty payload decodes without an error, so it needs its own test.
    if (!decoded || decoded.decoded.isEmpty()) {
        setError(error,
                 QCoreApplication::translate("RowPictures", "данные рисунка «data:» повреждены"));
        return std::nullopt;
    }
    return decoded.decoded;
}

QString tooLargeMessage() {
    return QCoreApplication::translate("RowPictures", "файл больше %1 МБ")
        .arg(kRowPictureMaxBytes / (1024 * 1024));
}

std::optional<QByteArray> fileBytes(const QString& path, QString* error) {
    const QByteArray native = QFile::encodeName(path);
    // Not blocking: opening a pipe returns at once, and the check below refuses it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        setError(error, errno == ENOENT
                            ? QCoreApplication::translate("RowPictures", "файл не найден")
                            : QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the file read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        setError(error, QCoreApplication::translate("RowPictures",
                                                    "это не файл, а папка, канал или устройство"));
        return std::nullopt;
    }
    QFile file;
    // Once this succeeds, `file` owns the descriptor and closes it on every return below; before
    // that each failure closes it by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setError(error, file.errorString());
        return std::nullopt;
    }
    if (st.st_size > kRowPictureMaxBytes) {
        setError(error, tooLargeMessage());
        return std::nullopt;
    }
    // Asking for one byte over the limit tells a file of exactly the limit, which passes, from a
    // longer one.
    QByteArray bytes = file.read(kRowPictureMaxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        return std::nullopt;
    }
    if (bytes.size() > kRowPictureMaxBytes) { // grew while being read
        setError(error, tooLargeMessage());
        return std::nullopt;
    }
    // An empty file gives an empty array, not nothing, so callers must expect zero bytes on
    // success.
    return bytes;
}

} // namespace

QString pictureFitName(PictureFit fit) {
    return fit == PictureFit::Fill ? u"fill"_s : u"element"_s;
}

// Names match exactly, case included; an unknown one gives nothing, leaving the choice of a
// default to the caller.
std::optional<PictureFit> pictureFitFromName(const QString& name) {
    if (name == u"element"_s)
        return PictureFit::AsElement;
    if (name == u"fill"_s)
        return PictureFit::Fill;
    return std::nullopt;
}

bool isPictureDataAddress(QStringView value) {
    return value.trimmed().startsWith(u"data:", Qt::CaseInsensitive);
}

std::optional<QByteArray> rowPictureBytes(const QString& value, const QString& folder,
                                          QString* error) {
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) {
        setError(error, QCoreApplication::translate("RowPictures", "нет значения"));
        return std::nullopt;
    }
    if (isPictureDataAddress(trimmed))
        return dataAddressBytes(trimmed, error);
    // An absolute value ignores `folder`; otherwise "../pics/a.png" from "/data/list" becomes
    // "/data/pics/a.png".
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(trimmed));
    return fileBytes(path, error);
}
