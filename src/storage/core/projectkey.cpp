/*
 * Looks the default key up anew on every call.
 */
#include "storage/core/projectkey.h"

#include <QtGlobal>

QByteArray DefaultProjectKey() {
    const QByteArray fromEnv = qgetenv("QUILLORA_DEFAULT_KEY");
    return fromEnv.isEmpty() ? QByteArray(kBuiltInProjectKey) : fromEnv;
}
