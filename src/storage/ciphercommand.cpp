#include "storage/ciphercommand.h"

#include "app/exsystem.h"

void CipherProc::CipherCommand(int code) {
    switch (code) {
    default: break;
    }
    (void)x_;
}
