// The side file that links a project with its data table: the data path relative to the
// project's folder, the delimiter and encoding; a damaged file is refused with its name.
#include "merge/core/mergelink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MergeLink, RoundTripKeepsTheDataPathRelativeToTheProject) {
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("cards/визитки.qlrdoc"));
    QDir(dir.path()).mkpath(QStringLiteral("cards"));
    const MergeLink link{dir.filePath(QStringLiteral("data/гости.csv")),
                         {';', CsvEncoding::Windows1251}};
    QString error;
    ASSERT_TRUE(writeMergeLink(project, link, &error)) << error.toStdString();
    EXPECT_EQ(mergeLinkPath(project), project + QStringLiteral(".qlrmerge"));
    QFile file(mergeLinkPath(project));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    EXPECT_TRUE(json.contains("\"data\": \"../data/гости.csv\"")) << json.constData();
    EXPECT_TRUE(json.contains("\"delimiter\": \";\""));
    EXPECT_TRUE(json.contains("\"encoding\": \"windows-1251\""));
    EXPECT_EQ(readMergeLink(project, &error), link);
    EXPECT_FALSE(json.contains("shrinkToFit")) << "written only when a text shrinks";

    // Texts that shrink to fit their frames are kept by their titles.
    MergeLink shrinking = link;
    shrinking.shrinkToFit = QStringList{QStringLiteral("Текст_1"), QStringLiteral("Имя \"2\"")};
    ASSERT_TRUE(writeMergeLink(project, shrinking, &error)) << error.toStdString();
    EXPECT_EQ(readMergeLink(project, &error), shrinking);

    // A spreadsheet's sheet other than the first is kept by its name.
    MergeLink sheet = link;
    sheet.sheet = QStringLiteral("Отдел \"продаж\"");
    ASSERT_TRUE(writeMergeLink(project, sheet, &error)) << error.toStdString();
    EXPECT_EQ(readMergeLink(project, &error), sheet);

    // Picture elements that show each row's picture, by their titles, with their fits.
    MergeLink photos = shrinking;
    photos.pictures = {{QStringLiteral("Рисунок_2"), QStringLiteral("Фото"), PictureFit::Fill},
                       {QStringLiteral("Логотип"), QStringLiteral("Знак"), PictureFit::AsElement}};
    ASSERT_TRUE(writeMergeLink(project, photos, &error)) << error.toStdString();
    EXPECT_EQ(readMergeLink(project, &error), photos);
    EXPECT_FALSE(json.contains("pictures")) << "written only when an element has a column";

    // The project and its table moved together: the link still finds the table.
    const QString moved = dir.filePath(QStringLiteral("elsewhere/deep/визитки.qlrdoc"));
    const auto relinked = decodeMergeLink(json, moved, &error);
    ASSERT_TRUE(relinked);
    EXPECT_EQ(relinked->dataPath, dir.filePath(QStringLiteral("elsewhere/data/гости.csv")));
}

TEST(MergeLink, DamagedSideFilesAreRefusedByName) {
    for (const char* json : {"", "not json", "[1, 2]", "{\"data\": \"\"}",
                             "{\"data\": \"a.csv\", \"delimiter\": \"|\"}",
                             "{\"data\": \"a.csv\", \"encoding\": \"koi8-r\"}",
                             "{\"data\": \"a.csv\", \"shrinkToFit\": \"Текст_1\"}",
                             "{\"data\": \"a.csv\", \"shrinkToFit\": [1]}",
                             "{\"data\": \"a.xlsx\", \"sheet\": 2}",
                             "{\"data\": \"a.csv\", \"pictures\": {}}",
                             "{\"data\": \"a.csv\", \"pictures\": [{\"element\": \"Р\"}]}",
                             "{\"data\": \"a.csv\", \"pictures\": [{\"element\": \"Р\", "
                             "\"column\": \"Ф\", \"fit\": \"zoom\"}]}"}) {
        QString error;
        EXPECT_FALSE(decodeMergeLink(json, QStringLiteral("/p/card.qlrdoc"), &error)) << json;
        EXPECT_TRUE(error.contains(QStringLiteral("card.qlrdoc.qlrmerge"))) << error.toStdString();
    }
    QString error;
    const auto minimal =
        decodeMergeLink("{\"data\": \"a.csv\"}", QStringLiteral("/p/card.qlrdoc"), &error);
    ASSERT_TRUE(minimal) << "delimiter and encoding default to detection";
    EXPECT_EQ(minimal->dialect, CsvDialect{});
    EXPECT_EQ(minimal->dataPath, QStringLiteral("/p/a.csv"));
}
