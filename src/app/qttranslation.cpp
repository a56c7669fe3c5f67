/*
 * Loads Qt's Russian texts and hands the translator to the application; a unique_ptr owns it until
 * then, so a failed load frees it.
 */
#include "app/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

bool installQtTranslation(QCoreApplication& app) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator->setParent(&app); // lives as long as the application
    return QCoreApplication::installTranslator(translator.release());
}
