// What one value of a project may hold: texts at most kMaxTextLength characters (longer ones
// refused when read, naming the element, and cut when written), and a stream that unpacks to
// at most kMaxProjectStream bytes however small the file.
#include "sample.h"
#include "platform/core/textlimit.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"
#include "support/craftedfiles.h"

#include <gtest/gtest.h>

using namespace storage;
using crafted::LongValue;

namespace {

ProjectFileRead readBytes(const QByteArray& file) {
    return decodeProjectFile(file, DefaultProjectKey(), QStringLiteral("hostile.qlrdoc"));
}

const LabelProps& labelOf(const ProjectStream& p) {
    return std::get<LabelProps>(p.elements[1].control->Props);
}

} // namespace

TEST(ProjectLimits, CaptionsUpToTheLimitOpenLongerOnesAreRefusedNamingTheElement) {
    const struct {
        qint64 letters;
        bool opens;
    } cases[] = {{kMaxTextLength, true},
                 {kMaxTextLength + 1, false},
                 {3 * kMaxTextLength + 1, false}, // refused by its byte count alone
                 {150'000'000, false}};           // a file of 0.6 MB
    for (const auto& c : cases) {
        const QByteArray file = crafted::projectFileWithLongValue(LongValue::Caption, c.letters);
        const ProjectFileRead r = readBytes(file);
        SCOPED_TRACE(c.letters);
        if (c.opens) {
            ASSERT_EQ(r.status, ReadStatus::Ok) << r.error.toStdString();
            EXPECT_EQ(labelOf(*r.project).Caption, QString(c.letters, u'a'));
            continue;
        }
        EXPECT_EQ(r.status, ReadStatus::Damaged);
        EXPECT_FALSE(r.project);
        for (const char* words : {"hostile.qlrdoc", "«Текст_1»", "«Caption»", "65536"})
            EXPECT_TRUE(r.error.contains(QString::fromUtf8(words))) << r.error.toStdString();
    }
}

TEST(ProjectLimits, TheLimitCountsCharactersNotBytes) {
    // 65536 Cyrillic letters take twice as many bytes and still open whole.
    ProjectStream p = sample::project();
    std::get<LabelProps>(p.elements[1].control->Props).Caption = QString(kMaxTextLength, u'ж');
    p.elements[1].text = QString(kMaxTextLength, u'я');
    const ProjectStreamResult r = decodeProjectStream(encodeProjectStream(p));
    ASSERT_TRUE(r.project) << r.error.toStdString();
    EXPECT_EQ(labelOf(*r.project).Caption, QString(kMaxTextLength, u'ж'));
    EXPECT_EQ(r.project->elements[1].text, QString(kMaxTextLength, u'я'));
}

TEST(ProjectLimits, TheTextsOfAProjectTogetherAreBounded) {
    // 255 captions at the limit open; 257 pass the bound of the whole project.
    for (const int texts : {255, 257}) {
        ProjectStream p = sample::project();
        p.elements.resize(1);
        for (int i = 0; i < texts; ++i) {
            ControlRecord label = sample::label();
            std::get<LabelProps>(label.Props).Caption = QString(kMaxTextLength, u'a');
            p.elements.push_back({1, 2, QStringLiteral("Текст_%1").arg(i + 1), label});
        }
        const ProjectStreamResult r = decodeProjectStream(encodeProjectStream(p));
        EXPECT_EQ(bool(r.project), texts == 255) << texts;
        if (texts == 257)
            EXPECT_TRUE(r.error.contains(QStringLiteral("«Текст_256»"))) << r.error.toStdString();
    }
}

TEST(ProjectLimits, WritingCutsLongTextsSoThatEveryWrittenFileOpensAgain) {
    ProjectStream p = sample::project();
    // A caption whose character at the limit is the first half of a surrogate pair.
    QString caption(kMaxTextLength - 1, u'x');
    caption += QString::fromUtf8("😀") + QString(100, u'y');
    std::get<LabelProps>(p.elements[1].control->Props).Caption = caption;
    std::get<QrImageProps>(p.elements[3].control->Props).Qr.tx[0] = QString(200'000, u'q');
    p.title = QString(kMaxTextLength + 5, u't');
    const ProjectFileRead r =
        readBytes(encodeProjectFile(encodeProjectStream(p), DefaultProjectKey(), 7));
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.error.toStdString();
    EXPECT_EQ(labelOf(*r.project).Caption, QString(kMaxTextLength - 1, u'x'));
    EXPECT_EQ(std::get<QrImageProps>(r.project->elements[3].control->Props).Qr.tx[0],
              QString(kMaxTextLength, u'q'));
    EXPECT_EQ(r.project->title, QString(kMaxTextLength, u't'));
}

TEST(ProjectLimits, SmallFilesThatUnpackBeyondTheStreamLimitAreRefused) {
    // 3.5 MB files: a caption of 900 million letters, and 900 MB of picture bytes.
    for (const LongValue which : {LongValue::Caption, LongValue::PictureBytes}) {
        const QByteArray file = crafted::projectFileWithLongValue(which, 900'000'000);
        ASSERT_LT(file.size(), 4 << 20);
        QByteArray plain;
        EXPECT_EQ(decipherProject(file, DefaultProjectKey(), plain), DecipherStatus::TooLarge);
        EXPECT_TRUE(plain.isEmpty());
        const ProjectFileRead r = readBytes(file);
        EXPECT_EQ(r.status, ReadStatus::Damaged);
        EXPECT_TRUE(r.error.contains(QStringLiteral("слишком велики"))) << r.error.toStdString();
    }
}

TEST(ProjectLimits, PictureBytesJustBelowTheStreamLimitAreRefusedAsAPicture) {
    // Zero bytes are no bitmap: the picture is refused by name once its header is checked.
    const QByteArray file =
        crafted::projectFileWithLongValue(LongValue::PictureBytes, kMaxProjectStream - 4096);
    const ProjectFileRead r = readBytes(file);
    EXPECT_EQ(r.status, ReadStatus::Damaged);
    EXPECT_TRUE(r.error.contains(QStringLiteral("«Изображение_1»"))) << r.error.toStdString();
}
