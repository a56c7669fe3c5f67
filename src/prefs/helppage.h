#pragma once
// Where the help page is found. The page of each interface language is installed with the
// program (<prefix>/share/quillora-qr/help/quillora_qr.html, quillora_qr_en.html) and also built
// into the program; a program that runs uninstalled, from its build folder, writes its built-in
// copy into the data folder. The current working directory is never searched.
#include <QString>

// Path of the page of `language` ("ru", "en") to open; empty, with a reason in `error`, when no
// copy could be provided.
QString helpPagePath(const QString& dataFolder, const QString& language, QString* error);
