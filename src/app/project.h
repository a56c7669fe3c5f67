#pragma once
// The project life cycle: start-up, new, open, save, and closing with unsaved changes.
#include <QString>

class Exsystem;

class Project {
public:
    explicit Project(Exsystem& x) : x_(x) {}
    void ProjectCommand(int code);
    void NewProject();

    // Closing the main window: refused (and the save panel shown) while there are unsaved changes.
    bool FormClose();
    void Action73Execute();
    void Action75Execute();
    void Action76Execute();
    // Caption of the main window: the product title, with ": " and the file name once there is one.
    void updateCaption();

    QString CurrentFileName;
    QString ProductTitle = QStringLiteral("Quillora_QR");
    QString StartupArgument;
    int PendingAfterSave = 0;
    bool StartupDone = false;

private:
    void startUp();
    void newAsked();
    void open();
    // Saves the whole project under the answer of `fileAction`; false when the write failed
    // (the file name, caption and modified mark then stay as they were).
    bool saveWhole(const char* fileAction);
    void saveAndClose();
    void saveAndContinue();
    void saveSelected();
    Exsystem& x_;
};
