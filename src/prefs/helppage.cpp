#include "prefs/helppage.h"

#include "platform/core/filewriter.h"
#include "prefs/core/productinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// The program's resources live in a static library; naming their initialiser keeps them linked.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace {

// The copy installed beside the program (../share relative to its bin folder), then the
// system's data folders.
QString installedPage(const QString& language) {
    const QString installed = helpInstalledPath(language);
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath())
                                      .filePath(QStringLiteral("../share/") + installed);
    if (QFileInfo::exists(besideProgram))
        return QDir::cleanPath(besideProgram);
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, installed);
}

// Writes the built-in page into the data folder unless the same page is already there.
QString extractedPage(const QString& dataFolder, const QString& language, QString* error) {
    initResources();
    QFile builtIn(helpResource(language));
    if (!builtIn.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("HelpPage", "Справка не найдена.");
        return {};
    }
    const QByteArray page = builtIn.readAll();
    const QString folder = dataFolder + QStringLiteral("/help");
    const QString path = folder + QLatin1Char('/') + helpFileName(language);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == page)
        return path;
    QString reason = QCoreApplication::translate("HelpPage", "не удалось создать папку");
    if (!QDir().mkpath(folder) || !systemFileWriter().write(path, page, &reason).isEmpty()) {
        *error = QCoreApplication::translate("HelpPage", "Не удалось записать справку в %1: %2")
                     .arg(path, reason);
        return {};
    }
    return path;
}

} // namespace

QString helpPagePath(const QString& dataFolder, const QString& language, QString* error) {
    const QString installed = installedPage(language);
    return installed.isEmpty() ? extractedPage(dataFolder, language, error) : installed;
}
