#include "storage/core/checkpointfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QUuid>

namespace storage {

namespace {

const QString kLockName = QStringLiteral("editor.lock");

QString uniqueSubfolderName() {
    return QStringLiteral("editor-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
}

} // namespace

CheckpointFolder::CheckpointFolder(QString root)
    : root_(std::move(root)), dir_(QDir(root_).filePath(uniqueSubfolderName())) {}

CheckpointFolder::~CheckpointFolder() {
    if (!lock_)
        return;
    lock_->unlock();
    QDir(dir_).removeRecursively();
}

QString CheckpointFolder::prepare() {
    if (lock_ && QDir(dir_).exists())
        return QString();
    if (!QDir().mkpath(dir_))
        return QCoreApplication::translate("Checkpoints", "Не удалось создать папку «%1».")
            .arg(QDir::toNativeSeparators(dir_));
    if (!lock_) {
        auto lock = std::make_unique<QLockFile>(QDir(dir_).filePath(kLockName));
        lock->setStaleLockTime(0); // only a lock whose process is gone counts as stale
        if (!lock->tryLock(0))
            return QCoreApplication::translate("Checkpoints", "Папка «%1» занята.")
                .arg(QDir::toNativeSeparators(dir_));
        lock_ = std::move(lock);
    }
    return QString();
}

QString CheckpointFolder::filePath(int number) const {
    return QDir(dir_).filePath(QString::number(number) + QStringLiteral(".qlrdoc"));
}

void CheckpointFolder::removeAbandoned(const QString& root) {
    const QDir rootDir(root);
    for (const QString& name : rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = rootDir.filePath(name);
        QLockFile lock(QDir(dir).filePath(kLockName));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // a running editor holds it
        lock.unlock();
        QDir(dir).removeRecursively();
    }
}

} // namespace storage
