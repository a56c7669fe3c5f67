// Exporting crafted projects: what cannot be put out safely is refused with a message, and no
// output file appears.
#include "sheet/core/projectexport.h"
#include "support/craftedfiles.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString writeProject(const QTemporaryDir& dir, const QString& name, QSize sheet,
                     const std::vector<crafted::Picture>& pictures) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(crafted::projectFile(sheet, pictures));
    return path;
}

} // namespace

TEST(ProjectExport, HostileProjectsAreRefusedWithoutAnOutputFile) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QSize sheet;
        std::vector<crafted::Picture> pictures;
        double dpi;
        const char* mentions;
    };
    const crafted::Picture badRow{"TPortableNetworkGraphic",
                                  crafted::pngWithBadFilter(QSize(40, 40), 3), QSize(40, 40)};
    const crafted::Picture mng{"TPortableNetworkGraphic", crafted::mng(QSize(30000, 30000)),
                               QSize(50, 50)};
    const Case cases[] = {
        // 100 000 pixels a side is read as the largest sheet, 30 000 x 30 000: 3.6 GB as a
        // picture, above the output budget.
        {"huge sheet", QSize(100000, 100000), {}, SheetDpi, "30000×30000"},
        // An ordinary sheet as a 1200 dpi picture: 3.9 GB.
        {"picture file at 1200 dpi", QSize(2000, 2000), {}, 1200, "31496×31496"},
        {"picture damaged on row 3", QSize(100, 100), {badRow}, SheetDpi, "Изображение_1"},
        {"MNG stored as PNG", QSize(100, 100), {mng}, SheetDpi, "PNG"},
    };
    for (const Case& c : cases) {
        const QString project = writeProject(dir, QStringLiteral("p.qlrdoc"), c.sheet, c.pictures);
        const QString out = dir.filePath(QStringLiteral("out.png"));
        ExportRequest request{project, out};
        request.Dpi = c.dpi;
        const QString error = exportProject(request);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.mentions)))
            << c.what << ": " << error.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.what;
    }
    // The sheet too large for a picture still goes out as a document.
    const QString project =
        writeProject(dir, QStringLiteral("p.qlrdoc"), QSize(100000, 100000), {});
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const QString error = exportProject({project, pdf});
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST(ProjectExport, ALargePictureIsPutOutAtTheSheetSize) {
    QTemporaryDir dir;
    const crafted::Picture huge{"TPortableNetworkGraphic", crafted::uniformPng(QSize(12000, 12000)),
                                QSize(200, 100)};
    const QString project =
        writeProject(dir, QStringLiteral("big.qlrdoc"), QSize(300, 150), {huge, huge});
    const QString out = dir.filePath(QStringLiteral("big.png"));
    const QString error = exportProject({project, out});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QImage picture = QImageReader(out).read();
    ASSERT_EQ(picture.size(), QSize(300, 150));
    EXPECT_EQ(picture.pixel(100, 50), qRgb(0x20, 0x60, 0xc0)); // the picture's one colour
    EXPECT_EQ(picture.pixel(250, 120), qRgb(255, 255, 255));   // the sheet beside it
}
