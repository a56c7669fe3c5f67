// quillora-qr: the editor, and the command-line tools that need no window.
#include "app/tform1.h"
#include "platform/qtplatform.h"
#include "prefs/core/artwork.h"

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
    "  --help          показать эту справку\n"
    "  --version       показать версию\n";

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
