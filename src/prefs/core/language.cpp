/*
 * Leads from the stored choice to the language of the visible texts. startupLanguage() reads the
 * choice and resolves it to "ru" or "en", and installTranslations() loads the matching translators
 * into the application object. From then on runningLanguage() asks the installed translation
 * itself and not the settings, so its answer fits the texts really shown. interfaceLocale() builds
 * on that answer.
 */
#include "prefs/core/language.h"

#include "prefs/core/settingfile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

const QString kRussian = QStringLiteral("ru");
const QString kEnglish = QStringLiteral("en");

// The program's own translations are built into it (CMake: qt_add_translations).
QString ownTranslation(const QString& language) {
    return QStringLiteral(":/i18n/quillora-qr_%1.qm").arg(language);
}

// A translator owned by `app`, so that it lives as long as the application.
bool install(QCoreApplication& app, const QString& file, const QString& folder = {}) {
    // The unique_ptr deletes the translator when loading fails. installTranslator() does not take
    // ownership, so the application becomes the parent before the pointer is released.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return false;
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace

QString languageChoiceText(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::Russian: return kRussian;
    case LanguageChoice::English: return kEnglish;
    case LanguageChoice::System: break;
    }
    return QStringLiteral("system");
}

// Compares with the texts languageChoiceText() writes, so both directions agree: " EN " gives
// English, "english" gives nothing. A new choice must also be added to this list.
std::optional<LanguageChoice> parseLanguageChoice(const QString& text) {
    for (LanguageChoice c :
         {LanguageChoice::System, LanguageChoice::Russian, LanguageChoice::English})
        if (text.trimmed().compare(languageChoiceText(c), Qt::CaseInsensitive) == 0)
            return c;
    return std::nullopt;
}

QString interfaceLanguage(LanguageChoice choice, const QStringList& systemLanguages) {
    switch (choice) {
    case LanguageChoice::Russian: return kRussian;
    case LanguageChoice::English: return kEnglish;
    case LanguageChoice::System: break;
    }
    // Only the most preferred language counts: "ru", "ru-RU", "ru_UA" are Russian.
    const bool russian = !systemLanguages.isEmpty() &&
                         systemLanguages.first().startsWith(kRussian, Qt::CaseInsensitive);
    // An empty list gives English, and so does {"de-DE", "ru-RU"}, because Russian is not first.
    return russian ? kRussian : kEnglish;
}

bool isSourceLanguage(const QString& language) {
    return language == kRussian;
}

LanguageChoice storedLanguageChoice(const QString& folder) {
    // peek() and not load(), which would create a missing file or replace a damaged one.
    const std::optional<QString> text = SettingStore(folder).peek(prefsfile::Language);
    return text ? parseLanguageChoice(*text).value_or(LanguageChoice::System)
                : LanguageChoice::System;
}

QString startupLanguage(const QString& settingsFolder) {
    return interfaceLanguage(storedLanguageChoice(settingsFolder), QLocale::system().uiLanguages());
}

bool installTranslations(QCoreApplication& app, const QString& language) {
    // The result is ignored because Qt's texts are optional. Qt searches the translator installed
    // last first, so the program's own texts take precedence over these.
    install(app, QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return isSourceLanguage(language) || install(app, ownTranslation(language));
}

// Only one application object may exist, hence the test for an instance. QCoreApplication keeps
// referring to `argc` and `argv`, so both must outlive the returned object, and the caller must
// hold that object as long as it needs translated texts.
std::unique_ptr<QCoreApplication> translatingApplication(int& argc, char** argv,
                                                         const QString& language) {
    if (isSourceLanguage(language) || QCoreApplication::instance())
        return nullptr;
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    installTranslations(*app, language);
    return app;
}

QString runningLanguage() {
    // The English translation translates this marker into "en"; untranslated it stays "ru".
    const QString code = QCoreApplication::translate(
        "Language", "ru", "Code of the interface language: the translation's own code");
    // Any answer but "en" counts as Russian. If the English translation failed to load, the result
    // is "ru" even though English was chosen.
    return code == kEnglish ? kEnglish : kRussian;
}

QLocale interfaceLocale() {
    const QLocale current;
    // With a default locale of de_DE and English texts, the result is English for Germany.
    const QLocale::Language wanted =
        runningLanguage() == kEnglish ? QLocale::English : QLocale::Russian;
    return current.language() == wanted ? current : QLocale(wanted, current.territory());
}
