// Pictures read from project streams: decoded at the size their controls show them, within the
// picture budget, in the format their class declares, and refused when damaged anywhere.
#include "sample.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"
#include "support/craftedfiles.h"

#include <gtest/gtest.h>

using namespace storage;

namespace {

const TPicture& pictureOf(const ControlRecord& control) {
    if (const auto* qr = std::get_if<QrImageProps>(&control.Props))
        return qr->Image.Picture;
    return std::get<ImageProps>(control.Props).Picture;
}

ProjectFileRead readCrafted(QSize sheet, const std::vector<crafted::Picture>& pictures) {
    return decodeProjectFile(crafted::projectFile(sheet, pictures), DefaultProjectKey(),
                             QStringLiteral("crafted.qlrdoc"));
}

} // namespace

TEST(ProjectPictures, DecodedAtTheSizeTheirControlsShowThem) {
    ProjectStream p = sample::project();
    const TPicture photo = sample::picture("png", Qt::cyan, QSize(800, 600));
    ControlRecord shown = sample::imageControl("Image3", photo);
    shown.Bounds = {0, 0, 80, 80, true}; // proportional: 80 x 60 of it shows
    p.elements.push_back({1, 3, QStringLiteral("Фото"), shown});
    ControlRecord symbol = sample::qr();
    std::get<QrImageProps>(symbol.Props).Image.Picture =
        sample::picture("png", Qt::black, QSize(210, 210));
    symbol.Bounds = {0, 0, 42, 42, true};
    p.elements.push_back({1, 133, QStringLiteral("QR"), symbol});
    p.background = sample::imageControl("Image1", photo);
    p.background.Bounds = {0, 0, 270, 150, true};

    const ProjectStreamResult r = decodeProjectStream(encodeProjectStream(p));
    ASSERT_TRUE(r.project) << r.error.toStdString();
    const TPicture& photoRead = pictureOf(*r.project->elements[8].control);
    EXPECT_EQ(photoRead.size(), QSize(800, 600));
    EXPECT_EQ(photoRead.image().size(), QSize(80, 60));
    EXPECT_EQ(photoRead.bytes(), photo.bytes()); // the stored bytes, not re-encoded
    // A QR symbol keeps every module: it is decoded at its own size.
    EXPECT_EQ(pictureOf(*r.project->elements[9].control).image().size(), QSize(210, 210));
    EXPECT_EQ(pictureOf(r.project->background).image().size(), QSize(200, 150));
}

TEST(ProjectPictures, FourHugePicturesInATinyFileShareTheBudget) {
    const QByteArray huge = crafted::uniformPng(QSize(12000, 12000));
    const std::vector<crafted::Picture> four(
        4, {"TPortableNetworkGraphic", huge, QSize(12000, 12000)});
    const QByteArray file = crafted::projectFile(QSize(800, 600), four);
    EXPECT_LT(file.size(), 200'000);
    const ProjectFileRead r = readCrafted(QSize(800, 600), four);
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.error.toStdString();
    qint64 decoded = 0;
    for (const ElementRecord& e : r.project->elements)
        if (e.control) {
            EXPECT_EQ(pictureOf(*e.control).size(), QSize(12000, 12000));
            decoded += pictureOf(*e.control).decodedPixels();
        }
    EXPECT_LE(decoded, kPicturePixelBudget);
    EXPECT_GT(decoded, kPicturePixelBudget / 2);

    // Every pixel of a picture passes through its decoder: five of them are more than reading a
    // project may go through, and are refused before any is decoded.
    const std::vector<crafted::Picture> five(5, four.front());
    const ProjectFileRead tooMany = readCrafted(QSize(800, 600), five);
    EXPECT_EQ(tooMany.status, ReadStatus::Damaged);
    EXPECT_TRUE(tooMany.error.contains(QStringLiteral("720 Мпикс"))) << tooMany.error.toStdString();
}

TEST(ProjectPictures, ABadPictureFailsTheReadAndIsNamed) {
    struct Case {
        const char* what;
        crafted::Picture picture;
        const char* mentions;
    };
    const Case cases[] = {
        // Damaged on row 3, found when the picture is decoded scaled as well as whole.
        {"bad row, scaled",
         {"TPortableNetworkGraphic", crafted::pngWithBadFilter(QSize(64, 64), 3), QSize(8, 8)},
         "Изображение_1"},
        {"bad row, whole",
         {"TPortableNetworkGraphic", crafted::pngWithBadFilter(QSize(64, 64), 3), QSize(64, 64)},
         "Picture.Data"},
        // Another format under the PNG class, and a class the files do not know.
        {"MNG as PNG",
         {"TPortableNetworkGraphic", crafted::mng(QSize(30000, 30000)), QSize(100, 100)},
         "PNG"},
        {"MNG class",
         {"TMNGImage", crafted::mng(QSize(30000, 30000)), QSize(100, 100)},
         "TMNGImage"},
        // A header claiming more pixels than any picture may have (its rows are never read).
        {"huge claim",
         {"TPortableNetworkGraphic", crafted::png(QSize(100000, 100000), 1, 3, QByteArray(9, 0)),
          QSize(9, 9)},
         "100000"},
    };
    for (const Case& c : cases) {
        const ProjectFileRead r = readCrafted(QSize(300, 200), {c.picture});
        EXPECT_EQ(r.status, ReadStatus::Damaged) << c.what;
        EXPECT_FALSE(r.project) << c.what;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.mentions)))
            << c.what << ": " << r.error.toStdString();
    }
    // Pictures decode side by side; of several bad ones, the first in the file is named.
    const crafted::Picture good{"TPortableNetworkGraphic",
                                crafted::uniformPng(QSize(64, 64), crafted::Pixels::Rgb),
                                QSize(8, 8)};
    const crafted::Picture badRow{"TPortableNetworkGraphic",
                                  crafted::pngWithBadFilter(QSize(64, 64), 3), QSize(8, 8)};
    const ProjectFileRead several = readCrafted(QSize(300, 200), {good, badRow, good, badRow});
    EXPECT_FALSE(several.project);
    EXPECT_TRUE(several.error.contains(u"Изображение_2")) << several.error.toStdString();
    EXPECT_FALSE(several.error.contains(u"Изображение_4")) << several.error.toStdString();

    // The element clipboard's record sets are checked the same way.
    QByteArray set;
    ByteWriter w(set);
    w.i32(1);
    w.i32(0);
    w.i32(3);
    w.string(QStringLiteral("Изображение_1"));
    const crafted::Picture bad{"TPortableNetworkGraphic",
                               crafted::pngWithBadFilter(QSize(64, 64), 3), QSize(8, 8)};
    w.bytes(crafted::imageRecord(QStringLiteral("ID1"), &bad));
    EXPECT_FALSE(decodeElementRecordSet(set).records);
}
