// quillora-qr: the editor, and the command-line modes that need no window.
#include "app/core/programcommandline.h"
#include "app/tform1.h"
#include "platform/qtplatform.h"
#include "prefs/core/artwork.h"
#include "prefs/core/language.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>
#include <cstdio>

namespace {

int runEditor(int& argc, char** argv, const QString& language) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora_QR"));
    QApplication::setApplicationVersion(QStringLiteral(QLR_VERSION));
    // Before any window is built: every text is set as its control is made.
    installTranslations(app, language);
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

} // namespace

int main(int argc, char** argv) {
    const QStringList args = programArguments(argc, argv);
    const QString language = startupLanguage(QtPlatform::standardDataFolder());
    if (commandLineNeeds(args) == CliNeeds::Windows)
        return runEditor(argc, argv, language);
    QTextStream out(stdout), err(stderr);
    return runCommandLine(argc, argv, args, language, out, err);
}
