// The command-line scan check of a project file and of the pictures an export wrote.
#include "sheet/core/projectexport.h"
#include "sheet/core/projectverify.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"
#include "support/qrscene.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kLink = QStringLiteral("https://example.org/");

// The control's own name is passed on as the element's name, so the two can't differ in the stored
// project.
storage::ElementRecord elementRecord(int kind, const ControlRecord& control) {
    return {1, kind, control.Name, control};
}

// A business card sheet with a readable link, a grey-on-grey link and a hidden unreadable one.
storage::ProjectStream cardProject(bool withFailing) {
    storage::ProjectStream p;
    p.title = QStringLiteral("Quillora QR");
    p.thumbnail = {QStringLiteral("TImage"), QStringLiteral("Image7"), {}, ImageProps{}};
    p.background = {QStringLiteral("TImage"), QStringLiteral("Image1"), {}, ImageProps{}};
    // Edges are stored as offsets from SheetOrigin, so these two values make a sheet of 270 by 150
    // pixels.
    p.rightEdge = SheetOrigin + 270;
    p.bottomEdge = SheetOrigin + 150;
    // An entry with no control. It has nothing to draw or scan, and the expected output below
    // holds no line for it.
    p.elements.push_back({0, 0, QStringLiteral("Проект"), std::nullopt});
    p.elements.push_back(
        elementRecord(129, qrRecord(QStringLiteral("QR: Ссылка_1"), kLink, 10, 10)));
    if (withFailing)
        p.elements.push_back(
            elementRecord(129, qrRecord(QStringLiteral("QR: Ссылка_2"), kLink, 140, 10, 0,
                                        {.fcl = 0x777777, .bcl = 0x888888})));
    // White on black at the same place as the first symbol. If it were drawn, it would lie on top
    // of that symbol and spoil its OK line, so the test also shows that hidden elements are left
    // out of the picture.
    ControlRecord hidden = qrRecord(QStringLiteral("QR: Ссылка_3"), kLink, 10, 10, 0,
                                    {.fcl = clWhite, .bcl = clBlack});
    hidden.Bounds.Visible = false;
    p.elements.push_back(elementRecord(129, hidden));
    return p;
}

// The file name is fixed, so a second call with the same directory replaces the earlier project. A
// failed write marks the test as failed, but the path is still returned.
QString writeProject(const QTemporaryDir& dir, const storage::ProjectStream& p) {
    const QString path = dir.filePath(QStringLiteral("card.qlrdoc"));
    const QByteArray file = storage::encodeProjectFile(storage::encodeProjectStream(p),
                                                       DefaultProjectKey(), 0x0123456789ABCDEF);
    EXPECT_TRUE(storage::writeProjectFile(path, file).isEmpty());
    return path;
}

struct VerifyRun {
    int code;
    QString out;
    QString err;
};

// Runs the check once on two in-memory streams. Both are flushed before their strings are copied
// into the result, so the texts compared are complete.
template <class F> VerifyRun capture(F verify) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = verify(o, e);
    o.flush();
    e.flush();
    return {code, out, err};
}

} // namespace

TEST(ProjectVerify, OneLinePerVisibleQrElementAndTheExitCode) {
    // The expected reason has a decimal comma, which depends on the default locale. The loop uses
    // only EXPECT checks, so a mismatch doesn't skip the reset at the end.
    QLocale::setDefault(QLocale(QLocale::Russian));
    QTemporaryDir dir;
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing);
        const QString path = writeProject(dir, cardProject(failing));
        const VerifyRun r =
            capture([&](QTextStream& o, QTextStream& e) { return verifyProject(path, {}, o, e); });
        EXPECT_EQ(r.code, failing ? kVerifyUnreadable : kVerifyAllRead) << r.err.toStdString();
        // The grey pair has relative luminances of about 0.18 and 0.25, and (0.246 + 0.05) /
        // (0.184 + 0.05) is 1.26, shown as 1,3.
        QString expected = QStringLiteral("OK QR: Ссылка_1\n");
        if (failing)
            expected +=
                QStringLiteral("FAIL QR: Ссылка_2: Контраст цветов 1,3:1, нужно не меньше 3:1\n");
        EXPECT_EQ(r.out, expected);
    }
    QLocale::setDefault(QLocale::c());
}

TEST(ProjectVerify, AProjectThatCannotBeReadExitsWithOne) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.qlrdoc"));
    const VerifyRun r =
        capture([&](QTextStream& o, QTextStream& e) { return verifyProject(missing, {}, o, e); });
    EXPECT_EQ(r.code, kVerifyNoInput);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains(QStringLiteral("missing.qlrdoc"))) << r.err.toStdString();
}

// The export's own file is read back: a page's JPEG and a 1-bit PBM both carry the symbols.
TEST(ProjectVerify, TheExportedFileIsReadBack) {
    QTemporaryDir dir;
    // With the failing symbol included, the expected code differs from both a full pass and a
    // missing input.
    const QString project = writeProject(dir, cardProject(true));
    for (const char* name : {"card.png", "card.htm", "card.pbm"}) {
        SCOPED_TRACE(name);
        const QString out = dir.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(exportProject({project, out}).isEmpty());
        const VerifyRun r = capture(
            [&](QTextStream& o, QTextStream& e) { return verifyExport(project, out, {}, o, e); });
        EXPECT_EQ(r.code, kVerifyUnreadable) << r.err.toStdString();
        // Only the start is compared, up to the reason, because this test doesn't set the locale
        // that the reason's number depends on.
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("OK QR: Ссылка_1\nFAIL QR: Ссылка_2: ")))
            << r.out.toStdString();
    }
    // The project itself can be read here, so the exit code comes from the absent picture alone.
    const VerifyRun gone = capture([&](QTextStream& o, QTextStream& e) {
        return verifyExport(project, dir.filePath(QStringLiteral("never.png")), {}, o, e);
    });
    EXPECT_EQ(gone.code, kVerifyNoInput);
    EXPECT_TRUE(gone.err.contains(QStringLiteral("never.png")));
}
