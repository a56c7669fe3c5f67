/*
 * Recognises the export command and runs it, from the argument check to the exit code. Arguments
 * are counted before the application object is built, so wrong usage is answered without starting
 * Qt.
 */
#include "sheet/exportcommand.h"

#include "sheet/core/projectexport.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

bool isExportCommand(int argc, char** argv) {
    return argc > 1 && std::strcmp(argv[1], "--export") == 0;
}

int runExportCommand(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("Использование: quillora-qr --export ВЫХОДНОЙ_ФАЙЛ ПРОЕКТ.qlrdoc\n"
                   "Формат задаётся расширением: jpg, jpeg, bmp, xpm, png, pbm, pgm, ppm, tif, "
                   "tiff, htm, html.\n"
                   "Ключ проекта, зашифрованного ключом пользователя, берётся из переменной "
                   "окружения QUILLORA_KEY.\n",
                   stderr);
        return 2;
    }
    // No display needed: the sheet is painted into a picture.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this constructor, which reads it to pick the
    // platform plugin.
    QApplication app(argc, argv); // the same fonts as the editor
    const QStringList args = QApplication::arguments();
    // The project comes first in this call, although the output file comes first on the command
    // line.
    const QString error = exportProject(args.at(3), args.at(2), qgetenv("QUILLORA_KEY"));
    if (error.isEmpty())
        return 0;
    std::fprintf(stderr, "quillora-qr: %s\n", error.toLocal8Bit().constData());
    return 1;
}
