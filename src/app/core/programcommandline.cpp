#include "app/core/programcommandline.h"

#include "prefs/core/language.h"
#include "qr/core/qrcommandline.h"
#include "sheet/core/exportcommand.h"
#include "sheet/core/projectverify.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

int runHelp(const CommandLine&, QTextStream& out, QTextStream&);
int runVersion(const CommandLine&, QTextStream& out, QTextStream&);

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
    {"--export", QT_TRANSLATE_NOOP("CommandLine", "Вывод листа проекта в файл без окна (--export)"),
     QT_TRANSLATE_NOOP("CommandLine", "--export ФАЙЛ ПРОЕКТ.qlrdoc [--verify]"), 1, 1,
     CliNeeds::Fonts, runExportCommandLine},
    {"--verify", QT_TRANSLATE_NOOP("CommandLine", "Проверка читаемости QR кодов (--verify)"),
     QT_TRANSLATE_NOOP("CommandLine", "--verify ПРОЕКТ.qlrdoc"), 1, 1, CliNeeds::Fonts,
     runVerifyCommandLine},
};

const CliOption kOptions[] = {
    {"--verify", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "проверить, что QR коды читаются: лист ПРОЕКТА так, как его выводят\n"
                       "рисунком (76 dpi) и печатью (300 dpi), а с --export и --qr - записанный\n"
                       "файл. По строке на видимый QR код: OK ИМЯ или FAIL ИМЯ: причина;\n"
                       "код выхода 3, если какой-то код не читается (файл всё равно записан)"),
     nullptr},
    {"--help", "-h", nullptr, QT_TRANSLATE_NOOP("CommandLine", "показать эту справку"), "--help"},
    {"--version", "-v", nullptr, QT_TRANSLATE_NOOP("CommandLine", "показать версию"), "--version"},
    {"--qr", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ВИД"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "код вида (128…176) или имя: text, link, phone, email, mail, sms, wifi,\n"
                       "vcard, event, vk, facebook, twitter, livejournal, ok, googleplus, icq,\n"
                       "skype, youtube, myspace, linkedin, instagram, foursquare"),
     "--qr"},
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
     QT_TRANSLATE_NOOP("CommandLine", "записать символ в файл PNG"), "--qr"},
    {"--print-payload", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "вывести текст данных вместо рисунка"), "--qr"},
    {"--export", nullptr, QT_TRANSLATE_NOOP("CommandLine", "ФАЙЛ"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "файл вывода; формат по расширению: jpg, jpeg, bmp, xpm, png, pbm,\n"
                       "pgm, ppm, tif, tiff, htm, html. Ключ шифра проекта, заданный\n"
                       "пользователем, берётся из переменной окружения QUILLORA_KEY"),
     "--export"},
};

const CliTable kTable{kOptions, kModes};

const char* const kAbout = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Редактор печатных документов с QR кодами: визитки, бейджи, карточки, конверты, обложки.\n"
    "Без параметров открывает редактор; ПРОЕКТ.qlrdoc открывается при запуске.");

int runHelp(const CommandLine&, QTextStream& out, QTextStream&) {
    out << commandLineHelp(u"quillora-qr"_s, QCoreApplication::translate("CommandLine", kAbout),
                           kTable);
    return 0;
}

int runVersion(const CommandLine&, QTextStream& out, QTextStream&) {
    out << "quillora-qr " << QLR_VERSION << '\n';
    return 0;
}

// Fonts without a display: the offscreen platform never shows anything.
std::unique_ptr<QCoreApplication> fontApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

void reportWrongLine(const CommandLineError& e, QTextStream& err) {
    err << "quillora-qr: " << e.message << '\n'
        << QCoreApplication::translate("CommandLine", "Справка: quillora-qr --help") << '\n';
    err.flush();
}

} // namespace

const CliTable& programCommandLine() {
    return kTable;
}

QStringList programArguments(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

std::optional<CommandLine> readProgramCommandLine(const QStringList& args, QTextStream& err) {
    try {
        return parseCommandLine(args, kTable);
    } catch (const CommandLineError& e) {
        reportWrongLine(e, err);
        return std::nullopt;
    }
}

CliNeeds commandLineNeeds(const QStringList& args) {
    try {
        return parseCommandLine(args, kTable).mode->needs;
    } catch (const CommandLineError&) {
        return CliNeeds::Nothing;
    }
}

int runCommandLine(int& argc, char** argv, const QStringList& args, const QString& language,
                   QTextStream& out, QTextStream& err) {
    // Translations are installed into an application object, so a mode that needs none gets a
    // plain QCoreApplication when its texts are to be translated. It comes before the line is
    // read, so that a wrong line is explained in the same language.
    std::unique_ptr<QCoreApplication> app;
    if (commandLineNeeds(args) == CliNeeds::Fonts)
        app = fontApplication(argc, argv);
    else if (!isSourceLanguage(language))
        app = std::make_unique<QCoreApplication>(argc, argv);
    if (app)
        installTranslations(*app, language);
    const std::optional<CommandLine> line = readProgramCommandLine(args, err);
    return line ? runHeadlessMode(argc, argv, *line, out, err) : 2;
}

int runHeadlessMode(int& argc, char** argv, const CommandLine& line, QTextStream& out,
                    QTextStream& err) {
    std::unique_ptr<QCoreApplication> app;
    if (line.mode->needs == CliNeeds::Fonts && !QCoreApplication::instance())
        app = fontApplication(argc, argv);
    int code = 2;
    try {
        code = line.mode->run(line, out, err);
    } catch (const CommandLineError& e) {
        reportWrongLine(e, err);
        code = 2;
    }
    out.flush();
    err.flush();
    return code;
}
