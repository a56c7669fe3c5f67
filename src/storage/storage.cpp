#include "storage/storage.h"

#include "app/exsystem.h"

void Storage::StorageCommand(int code, const QString& /*fileName*/) {
    switch (code) {
    default: break;
    }
    (void)x_;
}
