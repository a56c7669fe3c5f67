/*
 * Checks exporting a project from the command line, end to end. A test builds or takes the
 * fixture's project in the editor, saves it to a temporary file, runs the real program on that
 * file and inspects the exit code, the messages and the files written. Exit code 1 stands for
 * input, key or output format that cannot be used, and 2 for a wrong command line. Pixels are
 * compared with the editor's own output, and PDF files are read back with the poppler tools.
 */
#include "app/project.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "qr/tqrimage.h"
#include "sheet/core/projectexport.h"
#include "sheet/output.h"
#include "sheet/sheet.h"
#include "storage/ciphercommand.h"
#include "support/editorfixture.h"
#include "support/pdftools.h"
#include "support/programrun.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the real program's command-line export.
ProgramRun exportWithProgram(const QString& out, const QString& project,
                             const QByteArray& key = {}) {
    // The output path comes straight after the option and the project follows as a plain argument;
    // `key` reaches the program apart from these.
    return runProgram({u"--export"_s, out, project}, key);
}

// A plain colour with a black dot on alternate rows, running diagonally, so a mirrored picture
// differs from the right one. The remainder keeps x inside an image that is taller than wide.
QImage filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 0; y < h; y += 2)
        image.setPixel(y % w, y, qRgb(0, 0, 0));
    return image;
}

} // namespace

class ExportTest : public EditorFixture {
  protected:
    // Adds a control as the kinds' create code does: node under the project, control on the sheet.
    template <class Control>
    Control* add(int kind, const QString& name, const ElementProps& props, const QRect& bounds) {
        Tree& t = x().tree();
        // The project node is selected first so that the new node goes beneath it, whatever the
        // call before left selected.
        t.selectNode(t.projectNode());
        auto* control = new Control();
        control->applyRecord(
            {{}, {}, {bounds.x(), bounds.y(), bounds.width(), bounds.height()}, props});
        // Kind, name and control are handed over through the tree's fields, so they must be set
        // before TreeCommand(8), which receives nothing but its number.
        t.CurrentKind = kind;
        t.NewElementName = name;
        t.CurrentElement = control;
        t.adoptControl(control);
        x().TreeCommand(8);
        return control;
    }
    void buildEveryKind() {
        // At 30 pixels to the centimetre this is 10 x 6.67 cm; the page sizes, pixel sizes and
        // copy counts expected further down follow from it.
        f().setSheetSize(300, 200);
        x().sheet().setSheetColor(0xE0FFE0);
        LabelProps label;
        label.Caption = u"Визитка Quillora"_s;
        label.Font.Height = -16;
        label.Font.Color = clNavy;
        add<TLabel>(kindText, u"Текст"_s, label, {10, 10, 200, 24});
        ImageProps picture;
        picture.Picture = TPicture::fromImage(filled(40, 30, qRgb(200, 80, 40)));
        picture.Stretch = true;
        add<TImage>(kindPicture, u"Изображение"_s, picture, {10, 50, 80, 60});
        ShapeProps shape;
        shape.Shape = TShapeType::stEllipse;
        shape.BrushColor = clYellow;
        add<TShape>(61, u"Фигура"_s, shape, {100, 50, 70, 50});
        add<TBevel>(91, u"Рамка"_s, BevelProps{TBevelShape::bsFrame, TBevelStyle::bsRaised},
                    {180, 50, 60, 40});
        QrImageProps qr;
        qr.Qr.tx1 = u"https://example.org"_s;
        qr.Qr.bcl = clWhite;
        qr.Image.Picture = TPicture::fromImage(filled(58, 58, qRgb(255, 255, 255)));
        add<Tqrimage>(128, u"QR"_s, qr, {200, 110, 80, 80});
        // Hidden after it is added, so it is in the saved project too. If the program and the
        // editor treated hidden controls differently, the pixel comparison would show it.
        auto* hidden = add<TShape>(62, u"Скрытая"_s, ShapeProps{}, {20, 150, 40, 40});
        hidden->hide();
        QImage background = filled(10, 10, qRgb(220, 220, 255));
        f().Image1->setProps({TPicture::fromImage(background), false, true, true});
        f().Image1->show();
    }
    QString save(const QString& name) {
        const QString path = platform->tempPath(name);
        x().tree().selectNode(x().tree().projectNode());
        x().StorageCommand(11, path);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A failed save therefore lets the test go on with a path to no file.
        EXPECT_TRUE(QFile::exists(path));
        return path;
    }
};

TEST_F(ExportTest, CommandLineExportGivesTheSamePixelsAsOutput) {
    buildEveryKind();
    const QString project = save(u"every.qlrdoc"_s);
    // Triggered before OutputPicture() is read, so that the comparison uses the editor's output of
    // the project just saved.
    f().action(u"Action39"_s)->trigger();
    const QImage shown = x().output().OutputPicture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(300, 200));

    const QString out = platform->tempPath(u"every.png"_s);
    const ProgramRun run = exportWithProgram(out, project);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // PNG loses nothing, so the pixels can be compared exactly. Both sides are brought to one
    // format first, which keeps a difference in storage from counting as a difference in the
    // picture.
    EXPECT_EQ(QImage(out).convertToFormat(QImage::Format_RGB32), shown);

    const ProgramRun page = exportWithProgram(platform->tempPath(u"every.html"_s), project);
    ASSERT_EQ(page.exitCode, 0) << page.err.toStdString();
    // The page's pictures go into a folder beside it, named after the page with `_files` added.
    EXPECT_TRUE(QFile::exists(platform->tempPath(u"every_files/image1.jpg"_s)));
}

TEST_F(ExportTest, BadInputFailsClearlyAndLeavesTheOutputAlone) {
    const QString out = platform->tempPath(u"keep.png"_s);
    QFile existing(out);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("previous");
    existing.close();

    const ProgramRun missing = exportWithProgram(out, platform->tempPath(u"nothing.qlrdoc"_s));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(u"nothing.qlrdoc"_s)) << missing.err.toStdString();

    const QString damaged = platform->tempPath(u"damaged.qlrdoc"_s);
    QFile bad(damaged);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The file exists and can be opened but holds no project, unlike the missing one above.
    bad.write(QByteArray(300, '\x5a'));
    bad.close();
    EXPECT_EQ(exportWithProgram(out, damaged).exitCode, 1);

    const QString project = save(u"plain.qlrdoc"_s);
    // The command line is well formed here, so an unknown picture format gives 1 and not 2, and
    // the message names the file.
    const ProgramRun format = exportWithProgram(platform->tempPath(u"out.gif"_s), project);
    EXPECT_EQ(format.exitCode, 1);
    EXPECT_TRUE(format.err.contains(u"out.gif"_s));
    EXPECT_EQ(exportWithProgram(out, project, "").exitCode, 0); // a good run replaces it

    QFile after(out);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_NE(after.readAll(), QByteArray("previous"));
    // The failing run now meets a finished picture at the output path, so the size check that
    // follows would notice if it were emptied or removed.
    EXPECT_EQ(exportWithProgram(out, u"a"_s).exitCode, 1);
    EXPECT_EQ(QImage(out).size(), f().sheetSize()); // still the good picture
    // An output without a project is a mistake in the command line itself, hence 2.
    EXPECT_EQ(runProgram({u"--export"_s, out}).exitCode, 2);
}

// A wrong command line never starts the editor (there is no display here to start it on): the
// program names the problem and exits with 2, whatever the order of the options.
TEST_F(ExportTest, WrongCommandLinesExitWithTwo) {
    const QString project = save(u"plain.qlrdoc"_s);
    const QString out = platform->tempPath(u"never.png"_s);
    // The message must quote the exact argument at fault: an unknown option, an option that does
    // not go with --export, and a second project file.
    const struct {
        QStringList args;
        const char* mentions;
    } cases[] = {
        {{u"--frobnicate"_s, project}, "«--frobnicate»"},
        {{project, u"--export"_s, out, u"--qr"_s, u"text"_s}, "«--qr»"},
        {{u"--export"_s, out, project, u"extra.qlrdoc"_s}, "«extra.qlrdoc»"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runProgram(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.mentions))) << run.err.toStdString();
    }
    // The three runs share or leave unused this path, so one check after the loop covers them; it
    // has to come before the good run that creates the file.
    EXPECT_FALSE(QFile::exists(out));
    // Options in another order than the usage line shows.
    EXPECT_EQ(runProgram({project, u"--export"_s, out}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(out));
}

TEST_F(ExportTest, ProjectWithAUserKeyNeedsItInTheEnvironment) {
    // Set before saving, because the saved file has to carry the key's protection.
    x().cipher().ProjectKey = QByteArray("секрет-42");
    const QString project = save(u"secret.qlrdoc"_s);
    const QString out = platform->tempPath(u"secret.jpg"_s);
    const ProgramRun without = exportWithProgram(out, project);
    EXPECT_EQ(without.exitCode, 1);
    // Without a key the message names the variable to set, so a user can tell this from a damaged
    // file.
    EXPECT_TRUE(without.err.contains(u"QUILLORA_KEY"_s));
    EXPECT_FALSE(QFile::exists(out));
    // A wrong key fails like a missing one and likewise leaves no output behind.
    EXPECT_EQ(exportWithProgram(out, project, "другой").exitCode, 1);
    EXPECT_FALSE(QFile::exists(out));
    const ProgramRun with = exportWithProgram(out, project, "секрет-42");
    ASSERT_EQ(with.exitCode, 0) << with.err.toStdString();
    // JPEG changes pixel values, so the size is compared and not the content.
    EXPECT_EQ(QImage(out).size(), f().sheetSize());
}

TEST_F(ExportTest, DocumentsPicturesAtAResolutionAndImposedPages) {
    buildEveryKind(); // 10 x 6,67 cm
    const QString project = save(u"every.qlrdoc"_s);
    const QString pdf = platform->tempPath(u"sheet.pdf"_s);
    ASSERT_EQ(runProgram({u"--export"_s, pdf, project}).exitCode, 0);
    const ToolRun info = runTool(u"pdfinfo"_s, {pdf});
    // 10 cm is 283.46 points and 6.67 cm is 188.98, shown as whole points. The run of spaces is
    // part of pdfinfo's own layout.
    EXPECT_TRUE(info.out.contains("Page size:       283 x 189 pts")) << info.out.constData();
    // The dash sends the text to standard output. Finding the caption there shows that it was
    // written as text and not as a picture.
    EXPECT_TRUE(runTool(u"pdftotext"_s, {pdf, u"-"_s}).out.contains("Визитка Quillora"));

    const QString svg = platform->tempPath(u"sheet.svg"_s);
    ASSERT_EQ(runProgram({u"--export"_s, svg, project}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(svg));
    // Vectors are not read back as a picture: a document's symbols are checked as the sheet
    // check does, with its lines and exit code.
    const ProgramRun sheetCheck = runProgram({u"--verify"_s, project});
    // Asserted first, because two empty outputs would compare equal below and prove nothing.
    ASSERT_FALSE(sheetCheck.out.isEmpty()) << sheetCheck.err.toStdString();
    for (const QString& document : {pdf, svg}) {
        const ProgramRun checked = runProgram({u"--export"_s, document, project, u"--verify"_s});
        // Compared with the sheet check and not with 0: the QR element of this project holds a
        // filled picture with dots, not a symbol drawn from its text.
        EXPECT_EQ(checked.exitCode, sheetCheck.exitCode) << checked.err.toStdString();
        EXPECT_EQ(checked.out, sheetCheck.out);
    }

    const QString png = platform->tempPath(u"fine.png"_s);
    const ProgramRun fine = runProgram({u"--dpi"_s, u"300"_s, u"--export"_s, png, project});
    ASSERT_EQ(fine.exitCode, 0) << fine.err.toStdString();
    const QImage picture(png);
    // 10 cm at 300 dpi is 1181.1 pixels and 6.67 cm is 787.4. The file also records the
    // resolution: 300 / 0.0254 is 11811 dots per metre.
    EXPECT_EQ(picture.size(), QSize(1181, 787));
    EXPECT_EQ(picture.dotsPerMeterX(), 11811);

    // A landscape A4 page with 1 cm margins holds 2 x 2 copies of a 10 x 6,67 cm sheet.
    const QString page = platform->tempPath(u"page.pdf"_s);
    const ProgramRun imposed =
        runProgram({u"--export"_s, page, project, u"--layout"_s, u"1"_s, u"--page"_s, u"a4"_s,
                    u"--landscape"_s, u"--margins"_s, u"1,1,1,1"_s});
    ASSERT_EQ(imposed.exitCode, 0) << imposed.err.toStdString();
    EXPECT_TRUE(runTool(u"pdfinfo"_s, {page}).out.contains("842 x 595 pts (A4)"));
    // The margins leave 27.7 x 19 cm. Two sheets of 10 cm fit across and two of 6.67 cm down,
    // since three would need 30 and 20 cm. Counting the caption in the page's text counts the
    // copies.
    EXPECT_EQ(
        QString::fromUtf8(runTool(u"pdftotext"_s, {page, u"-"_s}).out).count(u"Визитка Quillora"_s),
        4);
}

TEST_F(ExportTest, WrongResolutionOrPageOptionsExitWithTwo) {
    const QString project = save(u"plain.qlrdoc"_s);
    const QString png = platform->tempPath(u"x.png"_s), pdf = platform->tempPath(u"x.pdf"_s);
    // These options follow a PNG export that is correct without them, so the added option alone
    // causes the failure. The first three give a resolution out of range or not a number; the rest
    // are page options, which need a PDF and --layout.
    const struct {
        QStringList args;
        const char* mentions;
    } cases[] = {
        {{u"--dpi"_s, u"75"_s}, "--dpi"},      {{u"--dpi"_s, u"1201"_s}, "--dpi"},
        {{u"--dpi"_s, u"high"_s}, "--dpi"},    {{u"--layout"_s, u"1"_s}, "--layout"}, // into a PNG
        {{u"--page"_s, u"A4"_s}, "«--page»"}, // without --layout
        {{u"--landscape"_s}, "«--landscape»"}, {{u"--margins"_s, u"1,1,1,1"_s}, "«--margins»"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runProgram(QStringList{u"--export"_s, png, project} + c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.mentions))) << run.err.toStdString();
    }
    // The same for a PDF, where --dpi itself is refused. The others fail on a value: an unknown
    // layout or page name, two margins in place of four, and a negative margin.
    const struct {
        QStringList args;
        const char* mentions;
    } pdfCases[] = {
        {{u"--dpi"_s, u"300"_s}, "--dpi"},
        {{u"--layout"_s, u"4"_s}, "--layout"},
        {{u"--layout"_s, u"1"_s, u"--page"_s, u"B5"_s}, "B5"},
        {{u"--layout"_s, u"1"_s, u"--margins"_s, u"1,2"_s}, "1,2"},
        {{u"--layout"_s, u"1"_s, u"--margins"_s, u"1,1,1,-1"_s}, "--margins"},
    };
    for (const auto& c : pdfCases) {
        const ProgramRun run = runProgram(QStringList{u"--export"_s, pdf, project} + c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.mentions))) << run.err.toStdString();
    }
    // Options are refused before the output is written, so after all these runs neither file may
    // exist.
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_FALSE(QFile::exists(pdf));
}
