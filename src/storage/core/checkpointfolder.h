#pragma once
// Where one running editor keeps its checkpoint files: a subfolder of "chk_files" of its own,
// so two editors open at once never overwrite each other's history. The subfolder holds a lock
// file for as long as the editor runs; the editor removes the subfolder when it ends normally,
// and at start-up removes the subfolders whose lock no running editor holds (left behind by an
// editor that crashed or was killed).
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

    // Creates the root and this editor's subfolder when missing and takes its lock; returns an
    // empty string on success, else a message naming the folder.
    QString prepare();
    // The file of checkpoint `number`: "<number>.qlrdoc" in this editor's subfolder.
    QString filePath(int number) const;
    QString path() const { return dir_; }

    // Removes every subfolder of `root` whose lock is not held by a running editor.
    static void removeAbandoned(const QString& root);

  private:
    QString root_;
    QString dir_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace storage
