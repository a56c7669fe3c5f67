#include "qr/qrkind.h"

#include "app/exsystem.h"

void QrKind::QrCommand(int code) {
    switch (code) {
    default: break;
    }
    (void)x_;
}
