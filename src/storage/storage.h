#pragma once
// Project files and the element clipboard: StorageCommand and the element record set writer
// and reader that project files, checkpoints, the clipboard and duplication share.
#include "storage/core/projectstream.h"

#include <QByteArray>
#include <QString>

class Exsystem;
class QTreeWidgetItem;

class Storage {
  public:
    explicit Storage(Exsystem& x) : x_(x) {}
    void StorageCommand(int code, const QString& fileName);

    // The subtree of `node` as element records, every control under a fresh temporary name.
    storage::ElementRecordSet WriteElements(QTreeWidgetItem* node);
    // Rebuilds records: mode 12 fills `target` itself, 13 adds a new child of the current
    // container (paste), 14 a new sibling of `target` (duplicate, moved 10 pixels right and down).
    void ReadElements(int mode, const storage::ElementRecordSet& records, QTreeWidgetItem* target);

    // Whether the last StorageCommand 11, 12 or 13 did its work (not the file operations it ran
    // on the way, such as a checkpoint); when not, it has shown why.
    bool LastSucceeded = true;
    // The element clipboard: the record set of the last cut or copy; lives for the process.
    QByteArray ElementClipboard;

  private:
    // Each returns whether it did its work; when not, it has shown why.
    bool writeProject(const QString& fileName);
    bool readProject(const QString& fileName);
    bool readIntoGroup(const QString& fileName);
    // `adoptKey`: a key asked for and fitting becomes the project's (opening a project), or serves
    // this file only (reading a file into a group).
    std::optional<storage::ProjectStream> load(const QString& fileName, bool adoptKey);
    bool seal(QByteArray& fileBytes);
    void applySheet(const storage::ProjectStream& p);
    void cutOrCopy(bool cut);
    void paste();
    void duplicate();
    void nameCopies(QTreeWidgetItem* top);
    void showPaste(QTreeWidgetItem* top);
    QString temporaryName();

    Exsystem& x_;
    QByteArray fileBuffer_; // reused between saves and checkpoints
};
