// Feeds arbitrary bytes to the project file reader: as a file (the seal's header and
// decryption, decipher, unpack, trailer check, project stream), as a plain project stream, and
// as a bare element record set (the element clipboard's form). Every path decodes into plain
// structures, pictures included. A project that decodes is then turned into the sheet scene that
// output draws, and a small sheet is drawn, so the arithmetic on stored sizes and positions is
// fuzzed too.
#include "sheet/core/projectexport.h"
#include "storage/core/elementrecords.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Drawing text needs a GUI application; an offscreen one needs no display.
void ensureApplication() {
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_projectfile";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

// Builds the scene of a decoded project and draws it when the sheet is small; a large sheet
// is only built (drawing it is the job of the output budget, not of the reader).
void drawScene(const storage::ProjectStream& project) {
    const SheetScene scene = sceneFromProject(project);
    if (qint64(scene.Size.width()) * scene.Size.height() <= 128 * 128)
        renderSheet(scene);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ensureApplication();
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const storage::ProjectFileRead file =
        storage::decodeProjectFile(bytes, DefaultProjectKey(), QStringLiteral("fuzz.qlrdoc"));
    if (file.project)
        drawScene(*file.project);
    const storage::ProjectStreamResult stream = storage::decodeProjectStream(bytes);
    if (stream.project)
        drawScene(*stream.project);
    storage::decodeElementRecordSet(bytes);
    return 0;
}
