#include "platform/core/filewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

bool isNoSpaceError(int error) {
#ifdef EDQUOT
    if (error == EDQUOT)
        return true;
#endif
    return error == ENOSPC;
}

QString systemReason(int systemError) {
    return writeFailureReason(qt_error_string(systemError), isNoSpaceError(systemError));
}

// Why `file` failed at its last step; `systemError` is errno right after that step. Qt reports
// a full disk as a resource error; the system's own words for it are often unhelpful.
QString failureReason(const QSaveFile& file, int systemError) {
    if (file.error() == QFileDevice::NoError)
        return systemReason(systemError);
    const bool noSpace = file.error() == QFileDevice::ResourceError || isNoSpaceError(systemError);
    return writeFailureReason(file.errorString(), noSpace);
}

// Some file systems (network ones, quotas) report a full disk only when the data reaches the
// disk; Qt's own sync at commit ignores that error, so it is asked for here first.
bool syncToDisk(QSaveFile& file) {
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0 || errno == EINVAL || errno == EROFS;
#else
    Q_UNUSED(file);
    return true;
#endif
}

} // namespace

QString writeFailureReason(const QString& reason, bool noSpace) {
    return noSpace ? QCoreApplication::translate("FileWriter", "на диске нет свободного места")
                   : reason;
}

QString writeFailureMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate("FileWriter", "Не удалось записать файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

int FileWriter::injectedError(const QString&, WriteStep) const {
    return 0;
}

QString FileWriter::write(const QString& path, const QByteArray& bytes, QString* reason) const {
    QSaveFile file(path);
    // Runs one step; when the file system or a test's injected fault fails it, the temporary
    // file goes, the target stays as it was, and `error` says why.
    QString error;
    auto step = [&](WriteStep which, auto&& action) {
        QString why;
        if (const int injected = injectedError(path, which); injected != 0) {
            why = systemReason(injected);
        } else {
            errno = 0;
            if (action())
                return true;
            why = failureReason(file, errno);
        }
        file.cancelWriting();
        if (reason)
            *reason = why;
        error = writeFailureMessage(path, why);
        return false;
    };
    // Unbuffered: every write reaches the file system at once, so a full disk shows in the
    // write's own result and not only in a flush that closing would swallow.
    if (!step(WriteStep::Open,
              [&] { return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }))
        return error;
    for (qsizetype done = 0; done < bytes.size();) {
        qint64 n = 0;
        if (!step(WriteStep::Write, [&] {
                n = file.write(bytes.constData() + done, bytes.size() - done);
                return n > 0;
            }))
            return error;
        done += qsizetype(n);
    }
    if (!step(WriteStep::Flush, [&] { return file.flush() && syncToDisk(file); }))
        return error;
    if (!step(WriteStep::Commit, [&] { return file.commit(); }))
        return error;
    return QString();
}

const FileWriter& systemFileWriter() {
    static const FileWriter writer;
    return writer;
}
