#include "storage/core/checkpointfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

namespace storage {

namespace {

const QString kLockSuffix = QStringLiteral(".lock");
// The lock that editors of earlier versions kept inside their subfolder.
const QString kInnerLockName = QStringLiteral("editor.lock");
constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString uniqueSubfolderName() {
    return QStringLiteral("editor-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
}

// A lock that counts as stale only when the process that took it is gone.
std::unique_ptr<QLockFile> lockFor(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

// Creates `path` readable by its owner only; true when it exists as a folder afterwards.
bool makePrivateFolder(const QString& path) {
    if (QFileInfo(path).isDir())
        return true;
    const QFileInfo info(path);
    return QDir().mkpath(info.absolutePath()) && QDir().mkdir(path, kOwnerOnly);
}

QString cannotCreate(const QString& path) {
    return QCoreApplication::translate("Checkpoints", "Не удалось создать папку «%1».")
        .arg(QDir::toNativeSeparators(path));
}

// True when an editor of an earlier version still holds the lock inside `dir`.
bool innerLockHeld(const QString& dir) {
    const QString path = QDir(dir).filePath(kInnerLockName);
    if (!QFileInfo::exists(path))
        return false;
    const auto lock = lockFor(path);
    if (!lock->tryLock(0))
        return true;
    lock->unlock();
    return false;
}

} // namespace

CheckpointFolder::CheckpointFolder(QString root)
    : root_(std::move(root)), dir_(QDir(root_).filePath(uniqueSubfolderName())) {}

CheckpointFolder::~CheckpointFolder() {
    if (!lock_)
        return;
    QDir(dir_).removeRecursively();
    lock_->unlock(); // removes the lock file too
}

QString CheckpointFolder::prepare() {
    if (lock_ && QDir(dir_).exists())
        return QString();
    if (!makePrivateFolder(root_))
        return cannotCreate(root_);
    // The lock comes first: from the moment the subfolder exists it is held, so no other
    // editor's sweep can take the subfolder for abandoned.
    if (!lock_) {
        auto lock = lockFor(dir_ + kLockSuffix);
        if (!lock->tryLock(0))
            return lock->error() == QLockFile::LockFailedError
                       ? QCoreApplication::translate("Checkpoints", "Папка «%1» занята.")
                             .arg(QDir::toNativeSeparators(dir_))
                       : QCoreApplication::translate(
                             "Checkpoints", "Не удалось создать файл «%1» (нет места или прав).")
                             .arg(QDir::toNativeSeparators(dir_ + kLockSuffix));
        lock_ = std::move(lock);
    }
    if (!makePrivateFolder(dir_))
        return cannotCreate(dir_);
    return QString();
}

QString CheckpointFolder::filePath(int number) const {
    return QDir(dir_).filePath(QString::number(number) + QStringLiteral(".qlrdoc"));
}

void CheckpointFolder::removeAbandoned(const QString& root) {
    const QDir rootDir(root);
    // Every subfolder and every lock beside one (an editor may have died between taking its
    // lock and making its subfolder).
    QSet<QString> names;
    for (const QString& name : rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        names.insert(name);
    for (const QString& lock : rootDir.entryList({QLatin1Char('*') + kLockSuffix}, QDir::Files))
        names.insert(lock.chopped(kLockSuffix.size()));
    for (const QString& name : names) {
        const QString dir = rootDir.filePath(name);
        const auto lock = lockFor(dir + kLockSuffix);
        if (!lock->tryLock(0))
            continue; // a running editor holds it
        if (!innerLockHeld(dir))
            QDir(dir).removeRecursively();
        lock->unlock();
    }
}

} // namespace storage
