#pragma once
// Qt's own dialogs and standard buttons (file, colour, font and printer dialogs, "OK" and
// "Cancel") speak the program's language: Russian.
class QCoreApplication;

// Installs Qt's Russian translation ("qtbase_ru" from Qt's translations folder) into `app`.
// Returns false, and leaves Qt's own English texts, when the translation is not installed.
bool installQtTranslation(QCoreApplication& app);
