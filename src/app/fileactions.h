#pragma once
// The file dialogs that belong to actions. Each keeps the answer of its last run (the command
// procedures read the chosen file from here, and set a proposed name before running one).
#include <QString>
#include <QStringList>
#include <map>

class Exsystem;

struct FileActionState {
    QStringList fileNames;
    int filterIndex = 1; // 1-based entry of the filter
    QString fileName() const { return fileNames.value(0); }
    void setFileName(const QString& name) { fileNames = QStringList{name}; }
};

class FileActions {
public:
    explicit FileActions(Exsystem& x) : x_(x) {}
    FileActionState& state(const QString& name) { return states_[name]; }
    // Runs the dialog; when accepted, stores the answer and runs the action's accept effect.
    bool execute(const char* name);

private:
    Exsystem& x_;
    std::map<QString, FileActionState> states_;
};
