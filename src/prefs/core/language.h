#pragma once
// The interface language. Russian is the language of the source texts; English comes from the
// program's own translation, built into the program. The choice is stored like every other
// preference, in the settings file "language.dat" of the settings folder; without that file the
// program follows the system: Russian for a Russian system locale, English for any other.
// The choice takes effect at the next start: every text is set once, as the windows are built.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QCoreApplication;

namespace prefsfile {
inline const QString Language = QStringLiteral("language.dat");
} // namespace prefsfile

enum class LanguageChoice { System, Russian, English };

// The settings file's text of a choice ("system", "ru", "en") and back; nothing for other text.
QString languageChoiceText(LanguageChoice choice);
std::optional<LanguageChoice> parseLanguageChoice(const QString& text);

// "ru" or "en": the language a choice gives on a system whose preferred interface languages are
// `systemLanguages` (as QLocale::uiLanguages() lists them, most preferred first).
QString interfaceLanguage(LanguageChoice choice, const QStringList& systemLanguages);

// Russian, the language of the source texts: it needs no translation of the program's own.
bool isSourceLanguage(const QString& language);

// The stored choice of the settings folder `folder`; System when the file is missing or holds
// something else. Reading never writes.
LanguageChoice storedLanguageChoice(const QString& folder);

// The language the program starts in: the stored choice applied to the system's locale.
QString startupLanguage(const QString& settingsFolder);

// Installs into `app` the translations of `language`: the program's own (none for Russian, the
// source language) and Qt's for its dialogs and standard buttons ("qtbase_<language>" from Qt's
// translations folder). A missing Qt translation leaves Qt's English; returns false when the
// program's own translation could not be loaded.
bool installTranslations(QCoreApplication& app, const QString& language);

// For a program part without an application object of its own: a plain QCoreApplication holding
// the translations of `language` while it lives, or nothing for Russian, which needs none (nor
// when an application object exists already: the translations are that object's business).
std::unique_ptr<QCoreApplication> translatingApplication(int& argc, char** argv,
                                                         const QString& language);

// The language of the texts in use right now ("ru" or "en"), as the installed translation says.
QString runningLanguage();

// The default locale when it speaks the language in use; otherwise that language in the default
// locale's country (Qt takes the language's main country when there is no such pair). For texts
// a locale gives, such as the month names of a calendar; numbers and dates keep the default.
QLocale interfaceLocale();
