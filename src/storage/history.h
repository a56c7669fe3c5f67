#pragma once
// The modified flag, numbered checkpoints of the whole project, undo and redo, and the
// status-bar texts about the sheet and the selection.
#include "storage/core/checkpointfolder.h"

#include <QString>
#include <memory>

class Exsystem;
class QTimer;

class History {
  public:
    explicit History(Exsystem& x);
    ~History();
    void CheckpointCommand(int code);

    // Removes the checkpoint folders of editors that are no longer running (start-up).
    void removeAbandonedCheckpoints();
    // The file of checkpoint `number` of this editor.
    QString checkpointPath(int number) const;

    bool ModifiedFlag = false;
    bool CheckpointPending = false;
    bool HistoryBusy = false;
    // A checkpoint is being written (files of a sealed project use the run's seal key then).
    bool Committing = false;
    int CurrentCheckpoint = 0;
    int TopCheckpoint = 0;

  private:
    void markModified();
    void commit();
    void readCheckpoint(int step);
    void markClean();
    void showSelection();
    void showSheetOnly();
    void refreshAfterChange();
    QString checkpointRoot() const;
    Exsystem& x_;
    std::unique_ptr<storage::CheckpointFolder> folder_;
    // Runs once the command that changed the project has finished (see refreshAfterChange).
    std::unique_ptr<QTimer> afterChange_;
};
