#include "app/core/guipart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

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

int runGuiPart(int argc, char** argv, QTextStream& err) {
    const QStringList candidates = moduleCandidates();
    QString reason = QStringLiteral("файл не найден");
    for (const QString& path : candidates) {
        if (!QFile::exists(path))
            continue;
        // Kept loaded until the process ends: the editor's objects live until exit.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            reason = QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (auto entry = reinterpret_cast<GuiEntry>(dlsym(module, kEntryName)))
            return entry(argc, argv);
        reason = QStringLiteral("%1: нет функции %2").arg(path, QLatin1String(kEntryName));
    }
    err << "quillora-qr: не удалось загрузить графическую часть программы ("
        << candidates.join(QStringLiteral(", ")) << "): " << reason << '\n';
    err.flush();
    return 1;
}
