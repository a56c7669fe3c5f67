#pragma once
#include <QString>

class Exsystem;

// The auxiliary window's panels and the program-wide service commands.
class Service {
public:
    explicit Service(Exsystem& x) : x_(x) {}
    void ServiceCommand(int code, const QString& text);

private:
    void hideAll(bool hideFrame);
    void showForm2();
    void showMessage(const QString& text, bool error);
    // Life-cycle panels (service_lifecycle.cpp).
    void showUnsavedPanel(int code);
    void saveAndClose();
    void saveAndContinue();
    void save();
    void showCipherPanel();
    Exsystem& x_;
};
