#include "merge/core/stagedfiles.h"

#include "merge/core/mergenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

StagedFiles::~StagedFiles() {
    discard();
}

bool StagedFiles::begin(const QString& root, QString* error) {
    root_ = QDir::cleanPath(root);
    QString missing;
    for (QString up = root_; !QFileInfo::exists(up); up = QFileInfo(up).path()) {
        missing = up;
        if (QFileInfo(up).path() == up)
            break;
    }
    if (!missing.isEmpty() && !QDir().mkpath(root_)) {
        *error = QCoreApplication::translate("StagedFiles", "Не удалось создать папку «%1».")
                     .arg(shown(root_));
        return false;
    }
    madeRoot_ = missing;
    stage_ = std::make_unique<QTemporaryDir>(root_ + u"/.qlrmerge-XXXXXX"_s);
    if (!stage_->isValid()) {
        *error = QCoreApplication::translate("StagedFiles", "Не удалось писать в папку «%1»: %2.")
                     .arg(shown(root_), stage_->errorString());
        discard();
        return false;
    }
    return true;
}

bool StagedFiles::createExclusive(const QString& staged, bool* exists, QString* error) {
    QFile file(staged);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    *exists = QFileInfo::exists(staged);
    if (!*exists)
        *error = QCoreApplication::translate("StagedFiles", "Не удалось создать файл «%1»: %2.")
                     .arg(shown(finalPath(staged)), file.errorString());
    return false;
}

std::optional<QString> StagedFiles::reserve(const QString& relativePath, QString* error) {
    const QString staged = QDir::cleanPath(stage_->path() + u'/' + relativePath);
    if (!staged.startsWith(stage_->path() + u'/')) {
        *error = QCoreApplication::translate("StagedFiles",
                                             "Имя файла «%1» ведёт за пределы папки «%2».")
                     .arg(relativePath, shown(root_));
        return std::nullopt;
    }
    if (!QDir().mkpath(QFileInfo(staged).path())) {
        *error =
            QCoreApplication::translate("StagedFiles", "Не удалось создать папку для файла «%1».")
                .arg(shown(finalPath(staged)));
        return std::nullopt;
    }
    for (int n = nextNumber_.value(relativePath, 1);; ++n) {
        const QString candidate = n == 1 ? staged : numberedFileName(staged, n);
        bool exists = false;
        if (createExclusive(candidate, &exists, error)) {
            if (n > 1)
                nextNumber_[relativePath] = n + 1;
            return candidate;
        }
        if (!exists)
            return std::nullopt;
    }
}

QString StagedFiles::finalPath(const QString& stagedPath) const {
    return root_ + u'/' + QDir(stage_->path()).relativeFilePath(stagedPath);
}

bool StagedFiles::commit(QString* error) {
    QDirIterator it(stage_->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString staged = it.next();
        const QString target = finalPath(staged);
        std::error_code code;
        if (!QDir().mkpath(QFileInfo(target).path()))
            code = std::make_error_code(std::errc::permission_denied);
        else
            std::filesystem::rename(fsPath(staged), fsPath(target), code);
        if (code == std::errc::no_such_file_or_directory && !QFileInfo::exists(staged))
            continue; // listed again after it was moved
        if (code) {
            *error =
                QCoreApplication::translate("StagedFiles", "Не удалось записать файл «%1»: %2.")
                    .arg(shown(target), QString::fromLocal8Bit(code.message().c_str()));
            return false;
        }
    }
    stage_.reset();
    madeRoot_.clear();
    return true;
}

void StagedFiles::discard() {
    stage_.reset();
    if (madeRoot_.isEmpty())
        return;
    // Only the folders this run made, and only while they are empty.
    for (QString path = root_; QDir().rmdir(path) && path != madeRoot_;)
        path = QFileInfo(path).path();
    madeRoot_.clear();
}
