/*
 * Collects the output of a run in a locked staging folder below the root and renames the files
 * into place at the end. begin() must succeed before reserve() is called; reserve() creates an
 * empty file for each name and returns its path, and then either commit() or discard() ends the
 * run. The lock file beside the folder is held from before the folder exists until after it is
 * removed, which is how removeAbandoned() in another run tells live folders from dead ones. The
 * destructor calls discard(), which finds nothing to do after a successful commit().
 */
#include "merge/core/stagedfiles.h"

#include "merge/core/mergenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <filesystem>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Goes through the bytes Qt itself uses for file names, so that both libraries mean the same file
// for names outside ASCII.
std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

const QString kStagePrefix = u".qlrmerge-"_s;
const QString kLockSuffix = u".lock"_s;

// A lock that counts as stale only when the process that took it is gone.
std::unique_ptr<QLockFile> lockFor(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

// Only names a run makes: "<pid>-<8 hex digits>", or the six letters and digits of an older
// run's folder. The sweep works in the user's own folder, where anything else is the user's.
bool isStageName(const QString& name) {
    static const QRegularExpression stage(u"^\\.qlrmerge-(\\d+-[0-9a-f]{8}|[A-Za-z0-9]{6})$"_s);
    return stage.match(name).hasMatch();
}

// The result has to match isStageName(), or later sweeps would pass the folder by. Process 4321
// with the random number 0x1a2b gives ".qlrmerge-4321-00001a2b": the number is padded to eight
// lower-case hex digits.
QString newStageName() {
    const quint32 random = QRandomGenerator::global()->generate();
    return kStagePrefix +
           u"%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(random, 8, 16, QChar(u'0'));
}

} // namespace

StagedFiles::~StagedFiles() {
    discard();
}

bool StagedFiles::begin(const QString& root, QString* error) {
    root_ = QDir::cleanPath(root);
    QString missing;
    // Climbs to the highest folder that does not exist yet. For "/data/out/run" where only "/data"
    // exists, `missing` ends as "/data/out". The inner check stops at a path that is its own
    // parent.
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
    // Stays empty when the root was there before, and discard() then leaves the root alone.
    madeRoot_ = missing;
    removeAbandoned(root_);
    if (!makeStage(error)) {
        discard();
        return false;
    }
    return true;
}

// The lock first, then the folder: from the moment the folder exists its lock is held, so the
// sweep of another run never takes it for abandoned.
bool StagedFiles::makeStage(QString* error) {
    QString reason;
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Absolute, so that staged paths and their places below the root always correspond.
        const QString path =
            QDir::cleanPath(QFileInfo(root_ + u'/' + newStageName()).absoluteFilePath());
        auto lock = lockFor(path + kLockSuffix);
        if (!lock->tryLock(0)) {
            // Somebody else holds this name, so another random one is tried. Other lock errors,
            // such as missing rights, would come back with a new name too and end the loop.
            if (lock->error() == QLockFile::LockFailedError)
                continue;
            reason = QCoreApplication::translate("StagedFiles", "нет места или прав");
            break;
        }
        if (QDir().mkdir(path)) {
            stage_ = path;
            lock_ = std::move(lock);
            return true;
        }
        reason = QCoreApplication::translate("StagedFiles", "нет места или прав");
        lock->unlock();
        // mkdir() also fails when the folder already exists; only then is another name worth
        // trying.
        if (!QFileInfo(path).exists())
            break;
    }
    *error = QCoreApplication::translate("StagedFiles", "Не удалось писать в папку «%1»: %2.")
                 .arg(shown(root_), reason);
    return false;
}

void StagedFiles::removeAbandoned(const QString& root) {
    const QDir dir(root);
    QStringList names = dir.entryList(
        {kStagePrefix + u'*'}, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // A folder and its lock file are brought to the same name, so each pair is handled once, and a
    // lock whose folder is gone is still found.
    for (QString& name : names)
        if (name.endsWith(kLockSuffix))
            name.chop(kLockSuffix.size());
    names.removeDuplicates();
    for (const QString& name : names) {
        if (!isStageName(name))
            continue;
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if (info.exists() && (!info.isDir() || info.isSymLink()))
            continue; // not a staging folder
        const auto lock = lockFor(path + kLockSuffix);
        if (!lock->tryLock(0))
            continue; // a running merge holds it
        // The folder goes while the lock is held, and unlock() then deletes the lock file. For a
        // stray lock there is no folder to remove and only the second step matters.
        QDir(path).removeRecursively();
        lock->unlock();
    }
}

// Has three outcomes: true when the file was created; false with `*exists` set when the name is
// taken, without a message; false with `*exists` clear and a message for other failures. NewOnly
// makes the check and the creation one step.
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
    const QString staged = QDir::cleanPath(stage_ + u'/' + relativePath);
    // cleanPath() has resolved any "..", so "a/../b.png" passes and "../b.png" does not. The slash
    // in the comparison keeps out a neighbouring folder whose name merely begins like the stage's,
    // and the stage itself.
    if (!staged.startsWith(stage_ + u'/')) {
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
    // For "a.png" the first call takes the plain name. The second finds it taken, gets number 2
    // and remembers 3, where the third begins. Numbers already used by other requests are skipped,
    // as their files exist.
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

// Only computes the path: the place below the stage is carried over to the root, and neither file
// has to exist.
QString StagedFiles::finalPath(const QString& stagedPath) const {
    return root_ + u'/' + QDir(stage_).relativeFilePath(stagedPath);
}

bool StagedFiles::commit(QString* error) {
    QDirIterator it(stage_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString staged = it.next();
        const QString target = finalPath(staged);
        std::error_code code;
        // mkpath() gives no reason, so any failure to make the folder is reported as missing
        // permission.
        if (!QDir().mkpath(QFileInfo(target).path()))
            code = std::make_error_code(std::errc::permission_denied);
        else
            std::filesystem::rename(fsPath(staged), fsPath(target), code);
        if (code == std::errc::no_such_file_or_directory && !QFileInfo::exists(staged))
            continue; // listed again after it was moved
        // Returns with the stage and its lock still in place, so that discard() can clear what was
        // not moved.
        if (code) {
            *error =
                QCoreApplication::translate("StagedFiles", "Не удалось записать файл «%1»: %2.")
                    .arg(shown(target), QString::fromLocal8Bit(code.message().c_str()));
            return false;
        }
    }
    removeStage();
    // From here on the root belongs to the user: a later discard() must not remove it, even if the
    // run staged no files and left it empty.
    madeRoot_.clear();
    return true;
}

void StagedFiles::removeStage() {
    // The check is vital: QDir of an empty path is the current directory, which would then be
    // deleted with its contents. It also lets this be called repeatedly.
    if (!stage_.isEmpty())
        QDir(stage_).removeRecursively();
    stage_.clear();
    if (lock_)
        lock_->unlock(); // removes the lock file
    lock_.reset();
}

// rmdir() refuses a folder that is not empty, which ends the climb. With root "/data/out/run" and
// madeRoot_ "/data/out", it removes "run", then "out", and stops there.
void StagedFiles::discard() {
    removeStage();
    if (madeRoot_.isEmpty())
        return;
    // Only the folders this run made, and only while they are empty.
    for (QString path = root_; QDir().rmdir(path) && path != madeRoot_;)
        path = QFileInfo(path).path();
    madeRoot_.clear();
}
