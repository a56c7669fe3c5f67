// Small project files that describe huge values: the command-line export refuses them with a
// message naming the file (and the element, where one is at fault) and stays within a gigabyte,
// instead of crashing or taking gigabytes as it unpacks and copies them.
#include "support/craftedfiles.h"
#include "support/programrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using crafted::LongValue;

TEST(HostileProjects, ExportRefusesHugeValuesOfSmallFilesWithinAGigabyte) {
    QTemporaryDir dir;
    const struct {
        const char* file;
        LongValue which;
        qint64 count;
        const char* out;
        const char* words; // besides the file's name
    } cases[] = {
        // 0.6 MB: 150 million letters, which crashed the text layout of the picture and the PDF.
        {"caption150m.qlrdoc", LongValue::Caption, 150'000'000, "card.png", "«Текст_1»"},
        {"caption150m.qlrdoc", LongValue::Caption, 150'000'000, "card.pdf", "«Текст_1»"},
        // 3.5 MB: 900 million letters, and 900 MB of picture bytes.
        {"caption900m.qlrdoc", LongValue::Caption, 900'000'000, "card.png", "слишком велики"},
        {"picture900m.qlrdoc", LongValue::PictureBytes, 900'000'000, "card.png", "слишком велики"},
    };
    for (const auto& c : cases) {
        const QString project = dir.filePath(QString::fromUtf8(c.file));
        if (!QFile::exists(project)) {
            QFile f(project);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(crafted::projectFileWithLongValue(c.which, c.count));
            ASSERT_LT(f.size(), 4 << 20);
        }
        const QString out = dir.filePath(QString::fromUtf8(c.out));
        const MeasuredRun run = runProgramMeasured({u"--export"_s, out, project});
        SCOPED_TRACE(std::string(c.file) + " -> " + c.out);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(project)) &&
                    run.err.contains(QString::fromUtf8(c.words)))
            << run.err.toStdString();
        EXPECT_LT(run.peakMegabytes, 1024);
        EXPECT_FALSE(QFile::exists(out));
    }
}
