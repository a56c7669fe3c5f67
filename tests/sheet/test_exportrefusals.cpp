// The command-line export refuses what cannot be a project before reading it, and tells a
// damaged file from one enciphered with a user key.
#include "sheet/core/projectexport.h"
#include "storage/core/classcodec.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"
#include "support/programrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

ProgramRun exportProgram(const QString& out, const QString& project) {
    return runProgram({u"--export"_s, out, project});
}

} // namespace

TEST(ExportRefusals, PipesDevicesAndDamagedFilesEndWithAReason) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"pipe.qlrdoc"_s);
    // Opening a pipe for reading waits until something opens it for writing, and nothing here
    // does. An export that tried to read it would hang the test instead of ending with a message.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString empty = dir.filePath(u"empty.qlrdoc"_s);
    // The temporary QFile closes at the end of the statement and leaves a file of zero bytes.
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    const QString cut = dir.filePath(u"cut.qlrdoc"_s);
    {
        storage::ProjectStream p;
        p.title = u"Quillora_QR"_s;
        p.thumbnail = *storage::defaultControl(u"TImage"_s);
        p.background = *storage::defaultControl(u"TImage"_s);
        p.elements = {{0, 0, u"Проект"_s, std::nullopt}};
        const QByteArray bytes =
            storage::encodeProjectFile(storage::encodeProjectStream(p), DefaultProjectKey(), 1);
        // The stream lives only in this block, so its destructor has flushed and closed the half
        // file before the export reads it.
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.left(bytes.size() / 2));
    }
    // /dev/zero never ends, so a reader looking for the end of the data would not finish.
    const struct {
        QString project;
        QString words;
    } cases[] = {{u"/dev/zero"_s, u"не является файлом проекта"_s},
                 {fifo, u"не является файлом проекта"_s},
                 {empty, u"повреждён: файл пуст"_s},
                 {cut, u"повреждён"_s}};
    const QString out = dir.filePath(u"x.png"_s);
    for (const auto& c : cases) {
        const ProgramRun result = exportProgram(out, c.project);
        EXPECT_EQ(result.exitCode, 1) << c.project.toStdString();
        EXPECT_TRUE(result.err.contains(c.words) && result.err.contains(c.project))
            << result.err.toStdString();
        // The cut file was encoded with DefaultProjectKey(), so the key is not what is wrong with
        // it and the message must not send the user there.
        EXPECT_FALSE(result.err.contains(u"QUILLORA_KEY"_s)) << result.err.toStdString();
        // The cases share one output path, so a picture left by one would fail the later ones too.
        EXPECT_FALSE(QFile::exists(out));
    }
}
