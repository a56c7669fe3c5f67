#pragma once
#include <QString>

class Exsystem;

// The settings files of the data folder.
class Settings {
public:
    explicit Settings(Exsystem& x) : x_(x) {}
    void SettingsCommand(int code);

private:
    Exsystem& x_;
};
