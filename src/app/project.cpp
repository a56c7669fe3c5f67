#include "app/project.h"

#include "app/exsystem.h"
#include "app/fileactions.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "merge/merge.h"
#include "storage/history.h"
#include "storage/storage.h"

#include <QCoreApplication>
#include <QTreeWidget>

void Project::ProjectCommand(int code) {
    switch (code) {
    case 0: startUp(); break;
    case 1: saveWhole("FileSaveAs1"); break;
    case 2: open(); break;
    case 5: newAsked(); break;
    case 11: saveSelected(); break;
    case 21: saveAndClose(); break;
    case 31: saveAndContinue(); break;
    default: break;
    }
}

void Project::startUp() {
    StartupDone = true;
    x_.history().removeAbandonedCheckpoints();
    // Showing the window has already sized the sheet, which the sheet reports as a change;
    // nothing has been edited yet, so the first checkpoint is still to come.
    x_.CheckpointCommand(9);
    NewProject();
    const QStringList args = QCoreApplication::arguments();
    StartupArgument = args.size() > 1 && !args[1].startsWith(QLatin1String("--")) ? args[1] : QString();
    x_.SettingsCommand(1);
    x_.AssistantCommand(10);
    if (!StartupArgument.isEmpty()) {
        x_.StorageCommand(12, StartupArgument);
        // A file that could not be read does not become the project's file.
        if (x_.storage().LastSucceeded) {
            CurrentFileName = StartupArgument;
            updateCaption();
            x_.MergeCommand(30);
        }
    }
    x_.CheckpointCommand(9);
}

void Project::NewProject() {
    Tree& t = x_.tree();
    CurrentFileName.clear();
    if (x_.f1.TreeView1->topLevelItemCount() > 0)
        x_.TreeCommand(12);
    x_.ProjectNodeCommand(1);
    x_.ProjectNodeCommand(2);
    x_.CheckpointCommand(9);
    t.selectNode(t.projectNode());
    x_.TreeCommand(6);
    updateCaption();
    x_.MergeCommand(32);
}

void Project::newAsked() {
    if (x_.history().ModifiedFlag)
        x_.ServiceCommand(5);
    else
        NewProject();
}

void Project::updateCaption() {
    x_.f1.setWindowTitle(CurrentFileName.isEmpty() ? ProductTitle
                                                   : ProductTitle + QStringLiteral(": ") + CurrentFileName);
}

bool Project::FormClose() {
    if (!x_.history().ModifiedFlag)
        return true;
    x_.ServiceCommand(3);
    return false;
}

void Project::Action73Execute() {
    x_.history().ModifiedFlag = false;
    x_.f1.close();
}

void Project::Action75Execute() {
    Tree& t = x_.tree();
    t.selectNode(t.projectNode());
    if (PendingAfterSave == 4) {
        x_.executeFileAction("FileOpen1");
    } else {
        x_.ServiceCommand(0);
        NewProject();
    }
}

void Project::Action76Execute() {
    if (x_.history().ModifiedFlag) {
        x_.ServiceCommand(4);
        return;
    }
    Tree& t = x_.tree();
    t.selectNode(t.projectNode());
    x_.executeFileAction("FileOpen1");
}

// Open: into the selected group, or in place of the whole project when the project node is
// selected. A file that cannot be read changes nothing: not the project, not the file name and
// caption, not the modified mark.
void Project::open() {
    Tree& t = x_.tree();
    const QString file = x_.files().state(QStringLiteral("FileOpen1")).fileName();
    QTreeWidgetItem* sel = t.selectedNode();
    x_.FrameCommand(0);
    if (sel && sel != t.projectNode()) {
        x_.StorageCommand(13, file);
    } else {
        x_.StorageCommand(12, file);
        if (x_.storage().LastSucceeded) {
            CurrentFileName = file;
            updateCaption();
            x_.MergeCommand(30);
        }
    }
    if (x_.storage().LastSucceeded)
        x_.CheckpointCommand(9);
}

bool Project::saveWhole(const char* fileAction) {
    Tree& t = x_.tree();
    x_.FrameCommand(0);
    const QString previous = CurrentFileName;
    CurrentFileName = x_.files().state(QLatin1String(fileAction)).fileName();
    t.selectNode(t.projectNode());
    x_.TreeCommand(6); // the project node's panel, as for any selection of it
    updateCaption();
    x_.StorageCommand(11, CurrentFileName);
    if (!x_.storage().LastSucceeded) {
        CurrentFileName = previous;
        updateCaption();
        return false;
    }
    x_.CheckpointCommand(9);
    x_.MergeCommand(31);
    return true;
}

void Project::saveAndClose() {
    if (saveWhole("FileSaveAs4"))
        x_.f1.close();
}

void Project::saveAndContinue() {
    if (!saveWhole("FileSaveAs6"))
        return;
    if (PendingAfterSave != 4)
        NewProject();
    else
        Action76Execute();
}

// The selected node (the project node or a group) and its subtree to a file of their own.
void Project::saveSelected() {
    x_.FrameCommand(0);
    x_.StorageCommand(11, x_.files().state(QStringLiteral("FileSaveAs3")).fileName());
}
