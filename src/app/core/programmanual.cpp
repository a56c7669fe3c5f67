/*
 * Keeps the texts of the program's manual as constant data: arrays of term and description pairs,
 * gathered into sections, which kManual joins with the headings and the introductory texts.
 * programManual() hands out this structure in its Russian source form, and the caller passes each
 * text through programManualText() to get it in the installed language. The options have only a
 * heading here, since their descriptions stand in the command-line table. Much of the wording
 * describes behaviour set elsewhere, so a change to modes, options or exit codes has to be carried
 * over by hand.
 */
#include "app/core/programmanual.h"

#include <QCoreApplication>

namespace {

// The codes themselves are not marked for translation, only their meanings. They follow what the
// program returns: 2 comes from runCommandLineMode and runCommandLine for a wrong line, and 1 is
// also what runGuiPart gives when the GUI module cannot be loaded.
const ManualEntry kExitCodes[] = {
    {"0", QT_TRANSLATE_NOOP("ProgramManual", "Выполнено; с --verify — все QR коды читаются.")},
    {"1", QT_TRANSLATE_NOOP("ProgramManual",
                            "Ошибка: проект, таблицу или файл не удалось прочитать или записать, "
                            "или данные не помещаются в QR код. Причина выводится в стандартный "
                            "поток ошибок.")},
    {"2", QT_TRANSLATE_NOOP("ProgramManual",
                            "Неверная командная строка: неизвестный параметр, нет значения или оно "
                            "неверно, параметры разных режимов вместе, параметр без своего режима. "
                            "Ничего не записано.")},
    {"3", QT_TRANSLATE_NOOP("ProgramManual",
                            "Какой-то QR код не читается (--verify) или часть строк таблицы "
                            "пропущена (--merge); записанные файлы остаются.")},
};

// Variable names stay unmarked, as they are the same in every language. The use of QUILLORA_KEY
// and QUILLORA_OLD_KEY is also described in the help of --export, --seal and --unseal, so the two
// wordings have to agree.
const ManualEntry kEnvironment[] = {
    {"QUILLORA_KEY",
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Ключ шифра проекта, заданный пользователем: с ним --export, --merge и "
                       "--verify читают такой проект, --seal защищает, --unseal снимает защиту. "
                       "Ключ не записывается ни в файлы, ни в журналы.")},
    {"QUILLORA_OLD_KEY",
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Прежний ключ проекта для --seal, когда он не тот, что в QUILLORA_KEY.")},
    {"QUILLORA_DEFAULT_KEY",
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Заменяет встроенный ключ по умолчанию, которым шифруются проекты без ключа "
                       "пользователя. Файлы, записанные с одним ключом по умолчанию, не читаются "
                       "с другим.")},
    {"LANGUAGE, LC_ALL, LC_MESSAGES, LANG",
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Язык интерфейса и сообщений, пока он не выбран в редакторе (Сервис → "
                       "Язык): русский, если первый из предпочитаемых языков русский, иначе "
                       "английский.")},
    {"XDG_DATA_HOME",
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Папка данных пользователя (по умолчанию ~/.local/share); настройки лежат "
                       "в её подпапке Quillora_QR.")},
};

// A term is marked for translation only when it contains a word to translate, as in ПРОЕКТ.qlrdoc;
// plain paths are not. @DATADIR@ and @LIBDIR@ are placeholders for the installation's folders and
// leave this code unreplaced, so translations must keep them intact. The module's file name has to
// match kModuleName in guipart.cpp.
const ManualEntry kFiles[] = {
    {"$XDG_DATA_HOME/Quillora_QR/",
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Настройки редактора, выбранный язык (language.dat) и папка chk_files с "
                       "историей отмены каждого работающего редактора. Удаление папки "
                       "возвращает все настройки по умолчанию.")},
    {QT_TRANSLATE_NOOP("ProgramManual", "ПРОЕКТ.qlrdoc"),
     QT_TRANSLATE_NOOP("ProgramManual", "Файл проекта, сжатый и зашифрованный.")},
    {QT_TRANSLATE_NOOP("ProgramManual", "ПРОЕКТ.qlrdoc.qlrmerge"),
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Связь проекта с таблицей слияния (JSON): путь к таблице относительно "
                       "проекта, разделитель и кодировка.")},
    {"@DATADIR@/quillora-qr/help/",
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Справка: quillora_qr.html на русском, quillora_qr_en.html на "
                       "английском.")},
    {"@LIBDIR@/quillora-qr/quillora-qr-gui.so",
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Графическая часть программы: редактор и режимы, которые рисуют лист. "
                       "Программа загружает её только для них.")},
};

// The terms are complete shell commands and must stay valid against kOptions. In the Wi-Fi example
// the quotes around tx02=secret;1 keep the shell from ending the command at the semicolon, and
// --combo 1 selects WPA/WPA2. Its two string pieces join into one command, so the space after -o
// is needed.
const ManualEntry kExamples[] = {
    {"quillora-qr card.qlrdoc", QT_TRANSLATE_NOOP("ProgramManual", "Открыть проект в редакторе.")},
    {"quillora-qr --qr link --set tx01=https://example.org/ -o link.png",
     QT_TRANSLATE_NOOP("ProgramManual", "QR код ссылки в файл PNG.")},
    {"quillora-qr --qr wifi --set tx01=Home --set \"tx02=secret;1\" --combo 1 --level M -o "
     "wifi.png",
     QT_TRANSLATE_NOOP("ProgramManual", "Вход в сеть Wi-Fi с WPA/WPA2, качество кода M.")},
    {"quillora-qr --dpi 300 --export card.png card.qlrdoc",
     QT_TRANSLATE_NOOP("ProgramManual", "Лист проекта рисунком с разрешением 300 dpi.")},
    {"quillora-qr --export cards.pdf card.qlrdoc --layout 1 --margins 1,1,1,1",
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Страница A4 со столькими копиями листа, сколько поместится, как при "
                       "печати.")},
    {"QUILLORA_KEY=secret quillora-qr --export site/card.html private.qlrdoc",
     QT_TRANSLATE_NOOP("ProgramManual",
                       "Проект, зашифрованный ключом пользователя, в страницу HTML.")},
    {"quillora-qr --export badges.pdf badge.qlrdoc --merge guests.csv",
     QT_TRANSLATE_NOOP("ProgramManual", "Бейдж на каждую строку таблицы, все на страницах A4.")},
    {"quillora-qr --verify card.qlrdoc",
     QT_TRANSLATE_NOOP("ProgramManual", "Проверить, что QR коды проекта читаются.")},
};

// The sections are listed in the order given here. The flag is set only for the examples, whose
// terms are whole commands and not short names.
const ManualSection kSections[] = {
    {QT_TRANSLATE_NOOP("ProgramManual", "КОДЫ ВЫХОДА"), kExitCodes, false},
    {QT_TRANSLATE_NOOP("ProgramManual", "ОКРУЖЕНИЕ"), kEnvironment, false},
    {QT_TRANSLATE_NOOP("ProgramManual", "ФАЙЛЫ"), kFiles, false},
    {QT_TRANSLATE_NOOP("ProgramManual", "ПРИМЕРЫ"), kExamples, true},
};

// The synopsis and the options have a heading but no text of their own here. The description names
// by hand the eight modes that work without a display; they are the rows of kModes other than the
// editor, the only one marked CliNeeds::Windows, so a new mode has to be added to this sentence
// too.
const ProgramManual kManual{
    QT_TRANSLATE_NOOP("ProgramManual", "ИМЯ"),
    QT_TRANSLATE_NOOP("ProgramManual", "редактор печатных документов с QR кодами"),
    QT_TRANSLATE_NOOP("ProgramManual", "ОБЗОР"),
    QT_TRANSLATE_NOOP("ProgramManual", "ОПИСАНИЕ"),
    QT_TRANSLATE_NOOP("ProgramManual",
                      "Параметры указываются в любом порядке, в виде --имя ЗНАЧЕНИЕ или "
                      "--имя=ЗНАЧЕНИЕ; после -- каждый аргумент считается именем файла. Окна "
                      "открывает только редактор: --help, --version, --qr, --export, --verify, "
                      "--list-stock, --seal и --unseal работают без дисплея."),
    QT_TRANSLATE_NOOP("ProgramManual", "ПАРАМЕТРЫ"),
    kSections,
};

} // namespace

// The reference is to constant data that lasts until the process ends. Its texts are still source
// strings, not ready to show in another language.
const ProgramManual& programManual() {
    return kManual;
}

// The context must be the one used in the marks above, or no translation is found. Qt returns the
// source text when it has none, so unmarked terms such as "0" or "QUILLORA_KEY" can be passed
// through here as well and come back unchanged.
QString programManualText(const char* text) {
    return QCoreApplication::translate("ProgramManual", text);
}
