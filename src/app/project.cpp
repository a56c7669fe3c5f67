#include "app/project.h"

#include "app/exsystem.h"
#include "app/fileactions.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "storage/history.h"

#include <QCoreApplication>
#include <QTreeWidget>

void Project::ProjectCommand(int code) {
    switch (code) {
    case 0: startUp(); break;
    case 5: newAsked(); break;
    default: break;
    }
}

void Project::startUp() {
    StartupDone = true;
    NewProject();
    const QStringList args = QCoreApplication::arguments();
    StartupArgument = args.size() > 1 && !args[1].startsWith(QLatin1String("--")) ? args[1] : QString();
    x_.SettingsCommand(1);
    x_.AssistantCommand(10);
    if (!StartupArgument.isEmpty()) {
        CurrentFileName = StartupArgument;
        updateCaption();
        x_.StorageCommand(12, CurrentFileName);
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
