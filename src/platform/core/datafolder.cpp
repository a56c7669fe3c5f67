/*
 * Only builds the path; the folder is not created here.
 */
#include "platform/core/datafolder.h"

#include <QStandardPaths>

QString standardDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quillora_QR");
}
