// The GUI part of quillora-qr, loaded by the program (main.cpp) for the editor and for the
// command-line modes whose code needs QtGui. It reads the command line again and runs it.
#include "app/core/headlessmodes.h"
#include "app/core/programcommandline.h"
#include "app/tform1.h"
#include "platform/core/datafolder.h"
#include "platform/qtplatform.h"
#include "prefs/core/artwork.h"
#include "prefs/core/language.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>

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

extern "C" Q_DECL_EXPORT int quillora_qr_gui_main(int argc, char** argv) {
    QTextStream out(stdout), err(stderr);
    const QString language = startupLanguage(standardDataFolder());
    const std::optional<CommandLine> line =
        readProgramCommandLine(programArguments(argc, argv), err);
    if (!line)
        return 2;
    if (line->mode->needs == CliNeeds::Windows)
        return runEditor(argc, argv, language);
    return runHeadlessMode(argc, argv, *line, out, err, language);
}
