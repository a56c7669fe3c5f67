// Save, open and checkpoint commit of a project with 50 elements and one 12-megapixel JPEG
// (the sheet background), through the real commands of the editor, and undo and redo in it; and a
// full decode of that JPEG, which opening is compared with. Save and open also in the sealed form,
// where each derives its key from the user key once (Argon2id, interactive limits).
#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "platform/core/picturebudget.h"
#include "platform/qtplatform.h"
#include "storage/ciphercommand.h"
#include "storage/core/classcodec.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"
#include "storage/history.h"
#include "storage/storage.h"
#include "support/photo.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray twelveMegapixelJpeg(quint32 seed = 5) {
    return noisyJpeg(QSize(4000, 3000), seed);
}

storage::ProjectStream fiftyElements(quint32 photoSeed) {
    storage::ProjectStream p;
    p.title = QStringLiteral("Quillora_QR");
    p.startText = QStringLiteral("Проект");
    p.thumbnail = *storage::defaultControl(QStringLiteral("TImage"));
    p.elements.push_back({0, 0, QStringLiteral("Проект"), std::nullopt});
    for (int g = 0; g < 5; ++g) {
        p.elements.push_back({1, 169, QStringLiteral("Группа_%1").arg(g), std::nullopt});
        for (int j = 0; j < 10; ++j) {
            const int i = g * 10 + j;
            LabelProps label;
            label.Caption = QStringLiteral("Текст %1").arg(i);
            label.Font.Height = -14;
            ControlRecord c{QStringLiteral("TLabel"),
                            QStringLiteral("L"),
                            {10 + (i % 5) * 150, 10 + (i / 5) * 55, 100, 20, true},
                            label};
            p.elements.push_back({2, 2, QStringLiteral("Текст_%1").arg(i), c});
        }
    }
    p.rightEdge = 25 + 800;
    p.bottomEdge = 25 + 600;
    ImageProps bg;
    bg.Picture =
        *TPicture::fromStored(twelveMegapixelJpeg(photoSeed), QStringLiteral("TJPEGImage"));
    bg.Stretch = true;
    p.background = {QStringLiteral("TImage"), QStringLiteral("Image1"), {0, 0, 800, 600, true}, bg};
    p.backgroundShown = true;
    return p;
}

const QByteArray kUserKey = "a key of the user's";

struct Editor {
    QTemporaryDir dir;
    QtPlatform platform;
    TForm1 form{platform};
    // Two projects alike but for their photos, in the classic and in the sealed form.
    QString file = dir.filePath(QStringLiteral("big.qlrdoc"));
    QString other = dir.filePath(QStringLiteral("other.qlrdoc"));
    QString sealedFile = dir.filePath(QStringLiteral("big-sealed.qlrdoc"));
    QString sealedOther = dir.filePath(QStringLiteral("other-sealed.qlrdoc"));
    Editor() {
        form.x().ProjectCommand(0);
        for (const auto& [path, seed] : {std::pair{file, 5u}, std::pair{other, 6u}})
            storage::writeProjectFile(
                path, storage::encodeProjectFile(storage::encodeProjectStream(fiftyElements(seed)),
                                                 DefaultProjectKey(), 1));
        const auto key = storage::SealKey::derive(kUserKey, storage::interactiveSealLimits());
        for (const auto& [path, seed] : {std::pair{sealedFile, 5u}, std::pair{sealedOther, 6u}})
            storage::writeProjectFile(
                path, storage::sealBytes(
                          storage::encodeProjectFile(
                              storage::encodeProjectStream(fiftyElements(seed)), kUserKey, 1),
                          *key));
        form.x().StorageCommand(12, file);
    }
    // The editor with the user key in force, saving sealed, while it lives.
    struct Sealed {
        CipherProc& cipher;
        explicit Sealed(Editor& e) : cipher(e.form.x().cipher()) {
            cipher.ProjectKey = kUserKey;
            cipher.UserKeyInForce = cipher.Sealed = true;
        }
        ~Sealed() {
            cipher.ProjectKey = DefaultProjectKey();
            cipher.UserKeyInForce = cipher.Sealed = false;
        }
    };
};

void BM_SaveProject(benchmark::State& state, Editor& e) {
    Tree& t = e.form.x().tree();
    const QString out = e.dir.filePath(QStringLiteral("saved.qlrdoc"));
    for (auto _ : state) {
        t.selectNode(t.projectNode());
        e.form.x().StorageCommand(11, out);
    }
}

// Opening a project whose photo is not on the sheet yet: the two projects are opened in turn
// (opening the one that is open again would share the photo it shows).
void BM_OpenProject(benchmark::State& state, Editor& e) {
    bool first = false;
    for (auto _ : state) {
        e.form.x().StorageCommand(12, first ? e.file : e.other);
        first = !first;
    }
}

// Undo and redo of a change in the photo project: each reads the neighbouring checkpoint back.
void BM_UndoRedo(benchmark::State& state, Editor& e) {
    e.form.x().StorageCommand(12, e.file);
    e.form.x().CheckpointCommand(0);
    e.form.x().CheckpointCommand(1);
    bool undo = true;
    for (auto _ : state) {
        e.form.x().CheckpointCommand(undo ? 2 : 3);
        undo = !undo;
    }
}

// The yardstick of opening: the background photo decoded whole, as a picture viewer would.
void BM_DecodeJpegFull(benchmark::State& state, Editor& e) {
    Q_UNUSED(e);
    const QByteArray jpeg = twelveMegapixelJpeg();
    for (auto _ : state) {
        QImage image = QImage::fromData(jpeg, "jpeg");
        benchmark::DoNotOptimize(image.bits());
    }
}

// What opening decodes of it: the photo at the size the 800 x 600 sheet shows it. A photo of
// its own, since the pixels of one that the open project shows would be shared, not decoded.
void BM_DecodeJpegShown(benchmark::State& state, Editor& e) {
    Q_UNUSED(e);
    const auto stored = TPicture::fromStored(twelveMegapixelJpeg(7), QStringLiteral("TJPEGImage"));
    for (auto _ : state) {
        auto shown = stored->decodedFor(QSize(800, 600), kPicturePixelBudget);
        benchmark::DoNotOptimize(shown->image().bits());
    }
}

void BM_SaveProjectSealed(benchmark::State& state, Editor& e) {
    const Editor::Sealed sealed(e);
    BM_SaveProject(state, e);
}

void BM_OpenProjectSealed(benchmark::State& state, Editor& e) {
    const Editor::Sealed sealed(e);
    bool first = false;
    for (auto _ : state) {
        e.form.x().StorageCommand(12, first ? e.sealedFile : e.sealedOther);
        first = !first;
    }
    if (!e.form.x().storage().LastSucceeded)
        state.SkipWithError("the sealed project did not open");
}

void BM_CheckpointCommit(benchmark::State& state, Editor& e) {
    for (auto _ : state) {
        e.form.x().CheckpointCommand(0);
        e.form.x().CheckpointCommand(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QApplication app(argc, argv);
    Editor editor;
    for (auto [name, fn] : {std::pair{"BM_SaveProject", &BM_SaveProject},
                            std::pair{"BM_SaveProjectSealed", &BM_SaveProjectSealed},
                            std::pair{"BM_OpenProject", &BM_OpenProject},
                            std::pair{"BM_OpenProjectSealed", &BM_OpenProjectSealed},
                            std::pair{"BM_UndoRedo", &BM_UndoRedo},
                            std::pair{"BM_DecodeJpegFull", &BM_DecodeJpegFull},
                            std::pair{"BM_DecodeJpegShown", &BM_DecodeJpegShown},
                            std::pair{"BM_CheckpointCommit", &BM_CheckpointCommit}})
        benchmark::RegisterBenchmark(name, fn, std::ref(editor))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
