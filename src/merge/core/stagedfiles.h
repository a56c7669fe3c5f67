#pragma once
// The files of one merge run are written into a hidden staging folder under their root folder
// and moved to their places together when the run has finished. A run that is cancelled or
// fails leaves nothing: not a half-written file, not a staged one, not a folder it made. Files
// that were there before are replaced only by complete new ones, and only at the end.
//
// The staging folder ".qlrmerge-<pid>-<random>" has a lock file beside it, taken before the
// folder is made and held while the run lasts. A run that was killed leaves both behind; the next
// run in the same folder removes every staging folder whose lock no running program holds.
#include <QHash>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

class StagedFiles {
  public:
    StagedFiles() = default;
    ~StagedFiles(); // discards whatever was not committed
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Prepares the staging folder under `root` (made when missing), after removing the staging
    // folders of runs that ended without cleaning up. False with a message naming the folder
    // when that is not possible.
    bool begin(const QString& root, QString* error);

    // Takes the name `relativePath` (under the root) for this run and returns the staging file
    // to write it to. A name this run has taken already gets a number, "name (2).png"; files
    // already on disk from before are not counted. The staged file exists (empty) on return.
    std::optional<QString> reserve(const QString& relativePath, QString* error);

    // Moves every staged file to its place, replacing older files of the same name.
    bool commit(QString* error);
    // Removes every staged file, the staging folder, and the root when this run made it.
    void discard();

    QString root() const { return root_; }
    QString stagePath() const { return stage_; }
    // Where a staged file ends up after commit().
    QString finalPath(const QString& stagedPath) const;

    // Removes the staging folders (and stray locks) under `root` that no running merge holds.
    static void removeAbandoned(const QString& root);

  private:
    bool makeStage(QString* error);
    void removeStage();
    bool createExclusive(const QString& staged, bool* exists, QString* error);
    QString root_;
    QString madeRoot_; // the highest folder on the way to the root that begin() created
    QString stage_;    // the staging folder; empty when there is none
    std::unique_ptr<QLockFile> lock_;
    QHash<QString, int> nextNumber_; // names taken more than once: the next number to try
};
