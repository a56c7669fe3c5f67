#include "app/core/guipart.h"

#include "prefs/core/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <memory>

namespace {

// Name of the module and of its entry point, int (int argc, char** argv).
constexpr const char* kModuleName = "quillora-qr-gui.so";
constexpr const char* kEntryName = "quillora_qr_gui_main";
using GuiEntry = int (*)(int, char**);

// Where the module may lie: beside the program, then in the installation's folder for it
// (QLR_GUI_MODULE_DIR, relative to the program's folder).
QStringList moduleCandidates() {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir here = QFileInfo(program).dir();
    return {here.filePath(QLatin1String(kModuleName)),
            QDir::cleanPath(here.filePath(QStringLiteral(QLR_GUI_MODULE_DIR "/") +
                                          QLatin1String(kModuleName)))};
}

} // namespace

int runGuiPart(int argc, char** argv, const QString& language, QTextStream& err) {
    const QStringList candidates = moduleCandidates();
    // Why the last candidate failed: nothing (not found), the loader's words, or the module
    // that lacks the entry point.
    QString loaderError, withoutEntry;
    for (const QString& path : candidates) {
        if (!QFile::exists(path))
            continue;
        // Kept loaded until the process ends: the editor's objects live until exit.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            loaderError = QString::fromLocal8Bit(dlerror());
            withoutEntry.clear();
            continue;
        }
        if (auto entry = reinterpret_cast<GuiEntry>(dlsym(module, kEntryName)))
            return entry(argc, argv);
        withoutEntry = path;
        loaderError.clear();
    }
    // Nothing of the GUI part runs, so the program itself holds the translation of the message.
    const std::unique_ptr<QCoreApplication> app = translatingApplication(argc, argv, language);
    QString reason = QCoreApplication::translate("CommandLine", "файл не найден");
    if (!loaderError.isEmpty())
        reason = loaderError;
    else if (!withoutEntry.isEmpty())
        reason = QCoreApplication::translate("CommandLine", "%1: нет функции %2")
                     .arg(withoutEntry, QLatin1String(kEntryName));
    err << QCoreApplication::translate("CommandLine",
                                       "quillora-qr: не удалось загрузить графическую часть "
                                       "программы (%1): %2")
               .arg(candidates.join(QStringLiteral(", ")), reason)
        << '\n';
    err.flush();
    return 1;
}
