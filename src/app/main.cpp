// quillora-qr: the editor, and the command-line tools that need no window.
#include "app/tform1.h"
#include "merge/mergecommand.h"
#include "platform/qtplatform.h"
#include "prefs/core/artwork.h"
#include "qr/core/qrcommandline.h"
#include "sheet/exportcommand.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>
#include <cstdio>
#include <cstring>

namespace {

const char* const kUsage =
    "Использование: quillora-qr [ПРОЕКТ.qlrdoc]\n"
    "Редактор печатных документов с QR кодами: визитки, бейджи, карточки, конверты, обложки.\n"
    "\n"
    "  ПРОЕКТ.qlrdoc   открыть проект при запуске\n"
    "  --qr ВИД ...    записать QR код в PNG без окна (подробнее: --qr без параметров)\n"
    "  --help          показать эту справку\n"
    "  --version       показать версию\n"
    "  --export ФАЙЛ ПРОЕКТ.qlrdoc\n"
    "                  вывести лист проекта в файл без окна (формат по расширению: jpg, png,\n"
    "                  bmp, xpm, pbm, pgm, ppm, tif, htm...); ключ шифра берётся из QUILLORA_KEY\n"
    "  --merge ДАННЫЕ.csv --export ВЫХОД ПРОЕКТ.qlrdoc [--layout N] [--page A4|A5|A3|Letter|Legal]\n"
    "        [--landscape] [--margins T,L,R,B] [--delimiter ,|;|tab] [--encoding utf-8|windows-1251]\n"
    "                  карточка на каждую строку таблицы: ВЫХОД с полями (cards/{Фамилия}_{#}.png)\n"
    "                  - файл на строку; ВЫХОД.pdf - все строки на страницах (по умолчанию A4,\n"
    "                  поля 0,5 см); код 3, если часть строк пропущена\n";

bool hasFlag(int argc, char** argv, const char* flag) {
    return argc > 1 && std::strcmp(argv[1], flag) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (hasFlag(argc, argv, "--help") || hasFlag(argc, argv, "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (hasFlag(argc, argv, "--version") || hasFlag(argc, argv, "-v")) {
        std::printf("quillora-qr %s\n", QLR_VERSION);
        return 0;
    }
    if (isMergeCommand(argc, argv))
        return runMergeCommandLine(argc, argv);
    if (isExportCommand(argc, argv))
        return runExportCommand(argc, argv);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (isQrCommandLine(args)) {
        QTextStream out(stdout), err(stderr);
        return runQrCommandLine(args, out, err);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora_QR"));
    QApplication::setApplicationVersion(QStringLiteral(QLR_VERSION));
    // The desktop matches the windows with the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quillora-qr"));
    QIcon icon;
    for (int side : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(drawAppIcon(side)));
    QApplication::setWindowIcon(icon);
    QtPlatform platform;
    TForm1 form(platform);
    form.show();
    return app.exec();
}
