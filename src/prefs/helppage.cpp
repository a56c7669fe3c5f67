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
QString installedPage() {
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath())
                                      .filePath(QStringLiteral("../share/") + kHelpInstalledPath);
    if (QFileInfo::exists(besideProgram))
        return QDir::cleanPath(besideProgram);
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, kHelpInstalledPath);
}

// Writes the built-in page into the data folder unless the same page is already there.
QString extractedPage(const QString& dataFolder, QString* error) {
    initResources();
    QFile builtIn(kHelpResource);
    if (!builtIn.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Справка не найдена.");
        return {};
    }
    const QByteArray page = builtIn.readAll();
    const QString folder = dataFolder + QStringLiteral("/help");
    const QString path = folder + QLatin1Char('/') + kHelpFileName;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == page)
        return path;
    QString reason = QStringLiteral("не удалось создать папку");
    if (!QDir().mkpath(folder) || !systemFileWriter().write(path, page, &reason).isEmpty()) {
        *error = QStringLiteral("Не удалось записать справку в %1: %2").arg(path, reason);
        return {};
    }
    return path;
}

} // namespace

QString helpPagePath(const QString& dataFolder, QString* error) {
    const QString installed = installedPage();
    return installed.isEmpty() ? extractedPage(dataFolder, error) : installed;
}
