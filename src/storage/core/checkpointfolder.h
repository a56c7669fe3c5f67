#pragma once
// Where one running editor keeps its checkpoint files: a subfolder of "chk_files" of its own,
// readable by the user only, so two editors open at once never overwrite each other's history.
// Beside the subfolder lies its lock file ("<subfolder>.lock"), taken before the subfolder is
// made and held for as long as the editor runs; the editor removes the subfolder when it ends,
// and at start-up removes the subfolders whose lock no running editor holds (left behind by an
// editor that crashed or was killed). Because the lock exists before the subfolder, a sweep can
// never take a subfolder that another editor is just creating for abandoned.
#include <QLockFile>
#include <QString>
#include <memory>

namespace storage {

class CheckpointFolder {
  public:
    // `root` is the "chk_files" folder; nothing is created before the first checkpoint.
    explicit CheckpointFolder(QString root);
    ~CheckpointFolder();
    CheckpointFolder(const CheckpointFolder&) = delete;
    CheckpointFolder& operator=(const CheckpointFolder&) = delete;

    // Takes this editor's lock, then creates the root and the subfolder when missing (owner
    // only); returns an empty string on success, else a message naming the folder.
    QString prepare();
    // The file of checkpoint `number`: "<number>.qlrdoc" in this editor's subfolder.
    QString filePath(int number) const;
    QString path() const { return dir_; }

    // Removes every subfolder of `root` (and stray lock) whose lock no running editor holds.
    static void removeAbandoned(const QString& root);

  private:
    QString root_;
    QString dir_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace storage
