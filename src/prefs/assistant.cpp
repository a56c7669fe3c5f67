#include "prefs/assistant.h"

#include "app/exsystem.h"

void Assistant::AssistantCommand(int code) {
    switch (code) {
    default: break;
    }
    (void)x_;
}
