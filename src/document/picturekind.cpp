#include "document/picturekind.h"

#include "app/exsystem.h"

void PictureKind::PictureCommand(int code) {
    switch (code) {
    default: break;
    }
    (void)x_;
}
