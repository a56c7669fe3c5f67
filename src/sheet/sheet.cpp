#include "sheet/sheet.h"

#include "app/exsystem.h"

void Sheet::SheetCommand(int code, const QString& /*text*/) {
    switch (code) {
    default: break;
    }
    (void)x_;
}
