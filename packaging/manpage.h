#pragma once
// The manual page of quillora-qr, written from the option table --help prints and the manual's
// own sections (exit codes, environment, files, examples), in the interface language in force.
#include "platform/core/commandline.h"

#include <QString>

struct ManPageFacts {
    QString version;
    QString date;    // of the release, yyyy-mm-dd
    QString dataDir; // the installation's folders, as the FILES section names them
    QString libDir;
};

// The page as roff with the man macros.
QString programManPage(const CliTable& table, const ManPageFacts& facts);

// `text` as roff text: backslashes and minus signs escaped, a leading dot or quote guarded.
QString roffText(const QString& text);
