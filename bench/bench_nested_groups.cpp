// Opening projects whose groups are nested one inside the other (a chain of N groups with a
// text at the bottom) against the same number of groups side by side, through the editor's
// own open command with the window shown.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "platform/qtplatform.h"
#include "storage/core/classcodec.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// N groups, each one level deeper than the one before when `nested`, else all at level 1.
QByteArray groupsFile(int count, bool nested) {
    storage::ProjectStream p;
    p.title = QStringLiteral("Quillora_QR");
    p.startText = QStringLiteral("Проект");
    p.thumbnail = *storage::defaultControl(QStringLiteral("TImage"));
    p.background = *storage::defaultControl(QStringLiteral("TImage"));
    p.elements.push_back({0, 0, QStringLiteral("Проект"), std::nullopt});
    for (int i = 1; i <= count; ++i)
        p.elements.push_back({nested ? i : 1, 169, QStringLiteral("Группа"), std::nullopt});
    LabelProps label;
    label.Caption = QStringLiteral("дно");
    p.elements.push_back(
        {nested ? count + 1 : 1, 2, QStringLiteral("Текст"),
         ControlRecord{
             QStringLiteral("TLabel"), QStringLiteral("L"), {10, 10, 60, 20, true}, label}});
    p.rightEdge = 25 + 300;
    p.bottomEdge = 25 + 200;
    return storage::encodeProjectFile(storage::encodeProjectStream(p), DefaultProjectKey(), 1);
}

struct Editor {
    QTemporaryDir dir;
    QtPlatform platform;
    TForm1 form{platform};
    Editor() {
        form.show();
        form.x().ProjectCommand(0);
    }
};

void BM_OpenGroups(benchmark::State& state, Editor& e, bool nested) {
    const QString file = e.dir.filePath(QStringLiteral("groups.qlrdoc"));
    storage::writeProjectFile(file, groupsFile(int(state.range(0)), nested));
    for (auto _ : state)
        e.form.x().StorageCommand(12, file);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QApplication app(argc, argv);
    Editor editor;
    for (const bool nested : {true, false})
        benchmark::RegisterBenchmark(nested ? "BM_OpenNestedGroups" : "BM_OpenSideBySideGroups",
                                     &BM_OpenGroups, std::ref(editor), nested)
            ->Arg(2000)
            ->Arg(4000)
            ->Arg(100000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
