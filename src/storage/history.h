#pragma once
#include <QString>

class Exsystem;

// The modified flag, numbered checkpoints of the whole project, undo and redo.
class History {
public:
    explicit History(Exsystem& x) : x_(x) {}
    void CheckpointCommand(int code);

    bool ModifiedFlag = false;
    bool CheckpointPending = false;

private:
    void markModified();
    void markClean();
    void showSelection();
    Exsystem& x_;
};
