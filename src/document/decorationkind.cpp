#include "document/decorationkind.h"

#include "app/exsystem.h"

void DecorationKind::DecorationCommand(int code) {
    switch (code) {
    default: break;
    }
    (void)x_;
}

void DecorationKind::ToolButton72Click(QToolButton* /*sender*/) {}
