#include "prefs/settings.h"

#include "app/exsystem.h"

void Settings::SettingsCommand(int code) {
    switch (code) {
    default: break;
    }
    (void)x_;
}
