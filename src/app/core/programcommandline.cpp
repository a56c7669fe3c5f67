/*
 * Holds the tables of modes and options that the arguments of quillora-qr are parsed against, and
 * decides where a line runs. runCommandLine first asks needsGuiPart; on yes, the raw argc and argv
 * go to the GUI module, which reads them again. Otherwise the translation is installed, the line
 * is parsed a second time, now with errors reported, and the runner stored in the mode's row is
 * called through runCommandLineMode. A wrong line ends in exit code 2, whether the parser or the
 * runner finds it. The tables keep their texts untranslated, so the language must be installed
 * before a text is shown.
 */
#include "app/core/programcommandline.h"

#include "app/core/guipart.h"
#include "prefs/core/language.h"
#include "qr/core/qrcommandline.h"
#include "qr/core/qrkinds.h"
#include "sheet/core/stockcommand.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Declared ahead of the tables because kModes stores pointers to both functions, while runHelp
// prints kTable, which is itself built from kModes.
int runHelp(const CommandLine&, QTextStream& out, QTextStream&);
int runVersion(const CommandLine&, QTextStream& out, QTextStream&);

// The values of options, for the shell's completion and the manual page.
QStringList qrKindNames() {
    // Built from qrKinds() at each call, so a kind added there is listed without a change here.
    // The names in the help text of --qr, in contrast, are typed by hand.
    QStringList names;
    // A kind is left out if it is not offered or has no short name. The null test must stay before
    // the dereference, which in turn keeps an empty name from becoming a blank entry.
    for (const QrKindInfo& k : qrKinds())
        if (k.offered && k.shortName && *k.shortName)
            names << QString::fromLatin1(k.shortName);
    return names;
}
// Gives a wildcard pattern, not file names found on disk. It serves the --back option and, through
// kTable, the table as a whole.
QStringList projectFiles() {
    return {u"*.qlrdoc"_s};
}
// PNG is the only format that -o of the --qr mode is described as writing; --export has its own,
// wider list.
QStringList pngFiles() {
    return {u"*.png"_s};
}
// The same fourteen extensions that the help text of --export names. Both lists are kept by hand,
// so a new output format has to be added to each of them.
QStringList outputFiles() {
    return {u"*.pdf"_s, u"*.svg"_s, u"*.png"_s, u"*.jpg"_s,  u"*.jpeg"_s,
            u"*.bmp"_s, u"*.xpm"_s, u"*.pbm"_s, u"*.pgm"_s,  u"*.ppm"_s,
            u"*.tif"_s, u"*.tiff"_s, u"*.htm"_s, u"*.html"_s};
}
// Matches the table formats named in the help text of --merge: CSV, the two spreadsheet formats
// and vCard contacts.
QStringList tableFiles() {
    return {u"*.csv"_s, u"*.xlsx"_s, u"*.ods"_s, u"*.vcf"_s};
}
// The five formats that the help text of --page names, the default A4 first.
QStringList paperSizes() {
    return {u"A4"_s, u"A5"_s, u"A3"_s, u"Letter"_s, u"Legal"_s};
}

// The two numbers bound the free arguments, those that are not values of an option. --export has 1
// and 1: the output file is the option's own value and the project is the one free argument.
// --list-stock has 0 and 1, so a search text of several words must be quoted to count as one. A
// null runner means that the GUI part runs the mode, and a new row of that kind needs an entry in
// kGuiRunners or it ends with code 2. The --version and --unseal rows have no texts because the
// --help and --seal rows name them in theirs.
const CliMode kModes[] = {
    {nullptr, nullptr, QT_TRANSLATE_NOOP("CommandLine", "[ПРОЕКТ.qlrdoc]"), 0, 1, CliNeeds::Windows,
     nullptr},
    {"--help", QT_TRANSLATE_NOOP("CommandLine", "Общие параметры"), "--help | --version", 0, 0,
     CliNeeds::Nothing, runHelp},
    {"--version", nullptr, nullptr, 0, 0, CliNeeds::Nothing, runVersion},
    {"--qr", QT_TRANSLATE_NOOP("CommandLine", "QR код в файл PNG без окна (--qr)"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "--qr ВИД [--set txNN=ЗНАЧЕНИЕ]... [--combo N] [--module N] [--margin N]\n"
                       "  [--level L|M|Q|H] [--fg RRGGBB] [--bg RRGGBB]\n"
                       "  (-o ФАЙЛ.png [--verify] | --print-payload)"),
     0, 0, CliNeeds::Nothing, runQrCommandLine},
    // Run by the GUI part (headlessmodes.cpp): drawing the sheet needs QtGui.
    {"--export", QT_TRANSLATE_NOOP("CommandLine", "Вывод листа проекта в файл без окна (--export)"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "--export ФАЙЛ ПРОЕКТ.qlrdoc [--dpi N] [--verify]\n"
         "  | --export ФАЙЛ.pdf ПРОЕКТ.qlrdoc --layout N [--page ФОРМАТ] [--landscape]\n"
         "    [--margins В,Л,П,Н] [--start N] [--outlines]\n"
         "  | --export ФАЙЛ.pdf ПРОЕКТ.qlrdoc --stock \"МАРКА АРТИКУЛ\" [--start N] [--outlines]\n"
         "  | --export ВЫХОД ПРОЕКТ.qlrdoc --merge ДАННЫЕ [--delimiter Р] [--encoding К]\n"
         "    [--sheet ЛИСТ] [--dpi N] [--layout N] [--page ФОРМАТ] [--landscape]\n"
         "    [--margins В,Л,П,Н] [--stock \"МАРКА АРТИКУЛ\"] [--start N] [--outlines] [--verify]\n"
         "    [--photo ЭЛЕМЕНТ=СТОЛБЕЦ]...\n"
         "  с ФАЙЛОМ.pdf также: [--bleed ММ] [--crop-marks] [--back ОБОРОТ.qlrdoc\n"
         "    [--duplex long|short]]"),
     1, 1, CliNeeds::Fonts, nullptr},
    {"--list-stock", QT_TRANSLATE_NOOP("CommandLine", "Листы этикеток и карточек (--list-stock)"),
     QT_TRANSLATE_NOOP("CommandLine", "--list-stock [ТЕКСТ]"), 0, 1, CliNeeds::Nothing,
     runListStockCommandLine},
    {"--verify", QT_TRANSLATE_NOOP("CommandLine", "Проверка читаемости QR кодов (--verify)"),
     QT_TRANSLATE_NOOP("CommandLine", "--verify ПРОЕКТ.qlrdoc"), 1, 1, CliNeeds::Fonts, nullptr},
    // Run by the GUI part too: reading a project decodes its pictures.
    {"--seal",
     QT_TRANSLATE_NOOP("CommandLine", "Надёжная защита проекта без окна (--seal, --unseal)"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "--seal ВХОД.qlrdoc ВЫХОД.qlrdoc | --unseal ВХОД.qlrdoc ВЫХОД.qlrdoc"),
     1, 1, CliNeeds::Fonts, nullptr},
    {"--unseal", nullptr, nullptr, 1, 1, CliNeeds::Fonts, nullptr},
};

// Each row names the mode its option belongs to. --verify names none, as it is a mode by itself
// and also a check added to --export or --qr. --merge is an option of --export and not a mode, so
// --delimiter, --encoding, --sheet and --photo are listed under --export too; the table cannot
// tell that they need --merge, and runExportOrMerge in headlessmodes.cpp rejects them without it.
// Another option of that sort has to join the list there. The flag after the mode is set for --set
// and --photo, which may be given several times; the function after it supplies values to suggest.
const CliOption kOptions[] = {
    {"--verify", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "проверить, что QR коды читаются: лист ПРОЕКТА так, как его выводят\n"
                       "рисунком (76 dpi) и печатью (300 dpi), а с --export и --qr - записанный\n"
                       "рисунок (PDF и SVG - как лист). По строке на видимый QR код: OK ИМЯ\n"
                       "или FAIL ИМЯ: причина; код выхода 3, если какой-то код не читается\n"
                       "(файл всё равно записан)"),
     nullptr},
    {"--help", "-h", nullptr, QT_TRANSLATE_NOOP("CommandLine", "показать эту справку"), "--help"},
    {"--version", "-v", nullptr, QT_TRANSLATE_NOOP("CommandLine", "показать версию"), "--version"},
    {"--qr", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ВИД"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "код вида (128…176) или имя: text, link, phone, email, mail, sms, wifi,\n"
                       "vcard, event, vk, facebook, twitter, livejournal, ok, googleplus, icq,\n"
                       "skype, youtube, myspace, linkedin, instagram, foursquare"),
     "--qr", false, qrKindNames},
    {"--set", nullptr, QT_TRANSLATE_NOOP("CommandLine", "txNN=ЗНАЧЕНИЕ"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "поле редактора tx01…tx20 (можно несколько раз); даты также ГГГГ-ММ-ДД"),
     "--qr", true},
    {"--combo", nullptr, "N",
     QT_TRANSLATE_NOOP("CommandLine", "тип сети Wi-Fi: 0 WEP, 1 WPA/WPA2, 2 без пароля (0)"),
     "--qr"},
    {"--module", nullptr, "N", QT_TRANSLATE_NOOP("CommandLine", "размер модуля: 1…30 пикселей (3)"),
     "--qr"},
    {"--margin", nullptr, "N", QT_TRANSLATE_NOOP("CommandLine", "внешнее поле: 0…15 модулей (4)"),
     "--qr"},
    {"--level", nullptr, "L|M|Q|H", QT_TRANSLATE_NOOP("CommandLine", "качество кода (L)"), "--qr"},
    {"--fg", nullptr, "RRGGBB", QT_TRANSLATE_NOOP("CommandLine", "цвет рисунка (000000)"), "--qr"},
    {"--bg", nullptr, "RRGGBB", QT_TRANSLATE_NOOP("CommandLine", "цвет фона (FFFFFF)"), "--qr"},
    {"-o", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ФАЙЛ.png"),
     QT_TRANSLATE_NOOP("CommandLine", "записать символ в файл PNG"), "--qr", false, pngFiles},
    {"--print-payload", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "вывести текст данных вместо рисунка"), "--qr"},
    {"--export", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ФАЙЛ"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "файл вывода, формат по расширению: pdf и svg (лист в векторном виде),\n"
                       "jpg, jpeg, bmp, xpm, png, pbm, pgm, ppm, tif, tiff (рисунок), htm, html\n"
                       "(страница с рисунком). Ключ шифра проекта, заданный пользователем,\n"
                       "берётся из переменной окружения QUILLORA_KEY"),
     "--export", false, outputFiles},
    {"--dpi", nullptr, "N",
     QT_TRANSLATE_NOOP("CommandLine",
                       "разрешение рисунка: 76…1200 точек на дюйм (76: точки листа, 30 на см)"),
     "--export"},
    {"--layout", nullptr, "N",
     QT_TRANSLATE_NOOP("CommandLine",
                       "страница с копиями листа, как при печати, в файл PDF; N — заполнение\n"
                       "страницы: 0 отсутствует, 1 максимальное, 2 пропорциональное, 3 растянутое"),
     "--export"},
    {"--page", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ФОРМАТ"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "бумага для --layout: A4 (по умолчанию), A5, A3, Letter, Legal"),
     "--export", false, paperSizes},
    {"--landscape", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "альбомная ориентация бумаги для --layout"), "--export"},
    {"--margins", nullptr, QT_TRANSLATE_NOOP("CommandLine", "В,Л,П,Н"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "поля отступа для --layout в см: верхнее, левое, правое, нижнее (0,0,0,0)"),
     "--export"},
    {"--stock", nullptr, QT_TRANSLATE_NOOP("CommandLine", "\"МАРКА АРТИКУЛ\""),
     QT_TRANSLATE_NOOP("CommandLine",
                       "лист этикеток или карточек (\"Avery 5371\", без учёта регистра): копии\n"
                       "в его этикетках, на его бумаге; не сочетается с --layout, --page,\n"
                       "--margins, --landscape. Список: --list-stock"),
     "--export"},
    {"--start", nullptr, "N",
     QT_TRANSLATE_NOOP("CommandLine",
                       "начать с этикетки N начатого листа (слева направо, сверху вниз; 1)"),
     "--export"},
    {"--outlines", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "напечатать контуры этикеток тонкой серой линией"),
     "--export"},
    {"--bleed", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ММ"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "вылет под обрез в PDF: 0…5 мм (0). Страница растёт на вылет с каждой\n"
                       "стороны, цвет и рисунок фона, фигуры и рисунки у края листа выходят за\n"
                       "край; копии на странице раздвигаются, чтобы вылеты не перекрывались.\n"
                       "Страницы получают TrimBox (лист) и BleedBox (лист с вылетом)"),
     "--export"},
    {"--crop-marks", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "метки обреза в PDF у углов каждой карточки, за вылетом, толщиной 0,25 пт"),
     "--export"},
    {"--back", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ОБОРОТ.qlrdoc"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "оборот карточки - второй проект того же размера: в PDF за страницей\n"
                       "лица идёт страница оборотов, каждый за своим лицом (одна карточка - две\n"
                       "страницы); при --merge поля оборота берутся из той же строки"),
     "--export", false, projectFiles},
    {"--duplex", nullptr, "long|short",
     QT_TRANSLATE_NOOP("CommandLine",
                       "как переворачивается лист для оборота: long - через длинный край\n"
                       "(по умолчанию), short - через короткий"),
     "--export"},
    {"--merge", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ДАННЫЕ"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "карточка на каждую строку таблицы (CSV; .xlsx и .ods; контакты .vcf -\n"
                       "строка на контакт): ВЫХОД с полями ({Фамилия}_{#}.png)\n"
                       "- файл на строку, ВЫХОД.pdf - все строки на страницах, как при печати\n"
                       "(без --layout, --page, --margins: сколько поместится на A4 с полями\n"
                       "0.5 см); код 3, если часть строк пропущена"),
     "--export", false, tableFiles},
    {"--list-stock", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "вывести изделия, в марке, артикуле или описании которых есть все слова\n"
                       "ТЕКСТА, по одному в строке: название, размер этикетки, этикеток на\n"
                       "листе, бумага"),
     "--list-stock"},
    {"--delimiter", nullptr, ",|;|tab",
     QT_TRANSLATE_NOOP("CommandLine", "разделитель полей таблицы (определяется сам)"), "--export"},
    {"--encoding", nullptr, "utf-8|windows-1251",
     QT_TRANSLATE_NOOP("CommandLine", "кодировка таблицы (определяется сама)"), "--export"},
    {"--sheet", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ЛИСТ"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "лист электронной таблицы .xlsx или .ods по имени (первый лист); код 2,\n"
                       "если такого листа нет"),
     "--export"},
    {"--photo", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ЭЛЕМЕНТ=СТОЛБЕЦ"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "рисунок ЭЛЕМЕНТ (имя в дереве проекта) показывает в карточке каждой\n"
                       "строки свой рисунок: файл из СТОЛБЦА (путь от папки таблицы или\n"
                       "полный) или data:image/...;base64; можно несколько раз. Строка без\n"
                       "читаемого рисунка пропускается (код 3)"),
     "--export", true},
    {"--seal", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ВХОД.qlrdoc"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "записать проект ВХОД в ВЫХОД под надёжной защитой с ключом из\n"
                       "переменной окружения QUILLORA_KEY; ВХОД читается своим ключом:\n"
                       "стандартным, QUILLORA_KEY или QUILLORA_OLD_KEY. Код 1 и причина,\n"
                       "если ключ не подходит или файл повреждён"),
     "--seal"},
    {"--unseal", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ВХОД.qlrdoc"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "снять надёжную защиту: записать защищённый проект ВХОД в ВЫХОД в\n"
                       "обычном виде, зашифрованным тем же ключом из QUILLORA_KEY. Код 1 и\n"
                       "причина, если ключ не подходит или файл изменён"),
     "--unseal"},
};

// Stands after both arrays and projectFiles because it is built from them. Parsing and the help
// text use this same object, so an option accepted by one is known to the other.
const CliTable kTable{kOptions, kModes, projectFiles};

// Only marked for translation here: this constant is set before any translation can be installed.
// programDescription() looks it up when called, and must use the same "CommandLine" context to
// find it.
const char* const kAbout = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Редактор печатных документов с QR кодами: визитки, бейджи, карточки, конверты, обложки.\n"
    "Без параметров открывает редактор; ПРОЕКТ.qlrdoc открывается при запуске.");

// Leaves `out` unflushed; runCommandLineMode does that after every runner. The line and the error
// stream are unnamed since they are there only to fit the CliRunner signature that the mode table
// stores.
int runHelp(const CommandLine&, QTextStream& out, QTextStream&) {
    out << commandLineHelp(u"quillora-qr"_s, programDescription(), kTable);
    return 0;
}

// Prints the name and version on one line with no translated text, so the output is the same in
// every language.
int runVersion(const CommandLine&, QTextStream& out, QTextStream&) {
    out << "quillora-qr " << QLR_VERSION << '\n';
    return 0;
}

// Prints two lines: the reason, then the pointer to the help. The reason was put into words when
// the error was thrown, so it is in the language installed at that moment; only the second line is
// translated here.
void reportWrongLine(const CommandLineError& e, QTextStream& err) {
    err << "quillora-qr: " << e.message << '\n'
        << QCoreApplication::translate("CommandLine", "Справка: quillora-qr --help") << '\n';
    // Needed for readProgramCommandLine: after a failed parse runCommandLine returns 2 at once and
    // never reaches the flushes in runCommandLineMode.
    err.flush();
}

} // namespace

// Returns a reference to the constant table, which lives until the process ends; callers need not
// copy it.
const CliTable& programCommandLine() {
    return kTable;
}

// Translated anew at each call, so the result follows the language installed at that time. With no
// translation installed it is the Russian source text.
QString programDescription() {
    return QCoreApplication::translate("CommandLine", kAbout);
}

QStringList programArguments(int argc, char** argv) {
    QStringList args;
    // Starts at 1 to skip the program name, so a bare call gives an empty list, which stands for
    // the editor. The bytes are decoded with the locale's encoding, which matters for Cyrillic
    // file names and field values.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// Catches CommandLineError alone; any other exception passes on to the caller. An empty result
// means that the reason has already been printed, so the caller only has to choose the exit code.
std::optional<CommandLine> readProgramCommandLine(const QStringList& args, QTextStream& err) {
    try {
        return parseCommandLine(args, kTable);
    } catch (const CommandLineError& e) {
        reportWrongLine(e, err);
        return std::nullopt;
    }
}

bool runsWithoutGuiPart(const CommandLine& line) {
    // All three conditions must hold. "--qr link -o link.png" needs nothing and has a runner, so
    // it stays here; with --verify added it goes to the GUI part, where runQrVerifyCommandLine
    // takes the place of the table's runner. --export fails the first test already. The runner
    // test also guarantees that runCommandLine never calls a null pointer. The mode itself must be
    // set, as it is used without a check.
    return line.mode->needs == CliNeeds::Nothing && line.mode->run && !line.has(u"--verify"_s);
}

bool needsGuiPart(const QStringList& args) {
    try {
        // The parsed line is thrown away; only the answer matters. Without arguments the mode is
        // the editor, which needs windows, so the answer is yes.
        return !runsWithoutGuiPart(parseCommandLine(args, kTable));
    } catch (const CommandLineError&) {
        // The message is dropped on purpose, since it was made before a translation was installed.
        // runCommandLine parses the same arguments again and reports the error then.
        return false;
    }
}

int runCommandLine(int& argc, char** argv, const QStringList& args, const QString& language,
                   QTextStream& out, QTextStream& err) {
    // Must come before the application object is made: for modes that draw, runHeadlessMode
    // creates its QGuiApplication only if no instance exists yet. The module receives argc and
    // argv, not `args`, so both have to describe the same command line.
    if (needsGuiPart(args))
        return runGuiPart(argc, argv, language, err);
    // Made before the line is read, so that a wrong line is explained in the same language.
    const std::unique_ptr<QCoreApplication> app = translatingApplication(argc, argv, language);
    const std::optional<CommandLine> line = readProgramCommandLine(args, err);
    // The runner cannot be null here, because needsGuiPart has already sent every line without one
    // to the GUI part. `app` is declared before `line` and so outlives the run, which keeps the
    // translation in place for the messages of the mode.
    return line ? runCommandLineMode(line->mode->run, *line, out, err) : 2;
}

// `run` must not be null. It is a separate parameter because the GUI part may replace the runner
// in the table; runHeadlessMode checks its choice before calling.
int runCommandLineMode(CliRunner run, const CommandLine& line, QTextStream& out, QTextStream& err) {
    int code = 2;
    try {
        // Some rules are checked only by the runner. "--export a.png p.qlrdoc --delimiter ,"
        // without --merge passes the table, then runExportOrMerge throws, and the result is the
        // same report and code 2 as for a line the parser refuses.
        code = run(line, out, err);
    } catch (const CommandLineError& e) {
        reportWrongLine(e, err);
        code = 2;
    }
    // Runners such as runHelp leave their text in the stream's buffer, so both streams are emptied
    // here, after success and after a reported error alike.
    out.flush();
    err.flush();
    return code;
}
