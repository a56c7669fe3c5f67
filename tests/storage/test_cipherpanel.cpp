/*
 * Drives the key panel, the key prompts and the save, open and checkpoint commands together, and
 * checks which key and which file form are in force after each. Tests set the key through the
 * panel with switchKey() or let an opened file ask for it through KeyPrompts. The state then shows
 * in the cipher object, in the check mark of Action96 and in the bytes of the files written. Those
 * three must agree, and a refused or cancelled open must leave them, the tree and the window title
 * alone.
 */
#include "keyprompts.h"
#include "storage/ciphercommand.h"
#include "storagefixture.h"
#include "support/filecontent.h"

#include "storage/core/sealcommand.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class CipherFixture : public StorageFixture {
  protected:
    // The key goes into both fields because the OK button is enabled only when they match, and a
    // click on a disabled button does nothing. `on` puts the user's key in force or goes back to
    // the default one; `sealed` picks the file form.
    void switchKey(const QString& key, bool on, bool sealed = false) {
        f().action("Action96")->trigger();
        TForm2& f2 = x().f2;
        f2.LabeledEdit3->setText(key);
        f2.LabeledEdit4->setText(key);
        f2.CheckBox1->setChecked(on);
        f2.CheckBox2->setChecked(sealed);
        QTest::mouseClick(f2.BitBtn5, Qt::LeftButton);
    }

    // The crafted project sealed under `key` (light derivation limits, as the file stores them).
    QString sealedFile(const QString& name, const QByteArray& key) {
        // Sealing works from a file, so a classic one under the same key is written first and
        // stays beside the result.
        const QString classic = writeFile(name + ".classic", crafted(), key);
        const QString sealed = platform->tempPath(name);
        EXPECT_EQ(storage::sealProjectFile(classic, sealed, key, {key}, {1, 64 * 1024}), QString());
        return sealed;
    }
};

TEST_F(CipherFixture, OkAndSwitchFollowTheRepeatedKey) {
    f().action("Action96")->trigger();
    TForm2& f2 = x().f2;
    EXPECT_EQ(f2.currentPanel(), f2.GroupBox17);
    EXPECT_TRUE(f2.isVisible());
    // trigger() flips a checkable action, so the editor has to set the mark back: it shows whether
    // a user's key is in force, not that the panel was opened.
    EXPECT_FALSE(f().action("Action96")->isChecked());
    // The starting state is recorded instead of assumed; the test only demands that the first
    // field alone leaves it as it is.
    const bool okBefore = f2.BitBtn5->isEnabled();
    QTest::keyClicks(f2.LabeledEdit3, "abc");
    EXPECT_EQ(f2.BitBtn5->isEnabled(), okBefore); // only the first field: nothing changes
    // "abc" against "ab" locks both controls; the "c" typed next makes the fields equal and frees
    // them again.
    QTest::keyClicks(f2.LabeledEdit4, "ab");
    EXPECT_FALSE(f2.BitBtn5->isEnabled());
    EXPECT_FALSE(f2.CheckBox1->isEnabled());
    QTest::keyClicks(f2.LabeledEdit4, "c");
    EXPECT_TRUE(f2.BitBtn5->isEnabled());
    EXPECT_TRUE(f2.CheckBox1->isEnabled());
    EXPECT_EQ(f2.LabeledEdit3->echoMode(), QLineEdit::Password);
}

TEST_F(CipherFixture, EmptyKeyIsRefusedAndTheKeyStays) {
    // Two empty fields are equal, so the click gets through and the refusal has to come from the
    // command itself.
    switchKey("", true);
    EXPECT_TRUE(messageShown("пустой шифр"));
    EXPECT_EQ(x().cipher().ProjectKey, DefaultProjectKey());
    EXPECT_FALSE(f().action("Action96")->isChecked());
}

TEST_F(CipherFixture, FilesOfAUserKeyAskForThatKey) {
    openFile(writeFile("base.qlrdoc", crafted()));
    switchKey("тайна", true);
    EXPECT_TRUE(f().action("Action96")->isChecked());
    EXPECT_EQ(x().cipher().ProjectKey, QString("тайна").toUtf8());
    const QString secret = platform->tempPath("secret.qlrdoc");
    saveAs(secret);
    // Reading with the user's key proves which key the save used, since another key would give a
    // failed status.
    readFile(secret, QString("тайна").toUtf8());
    // Triggering the action to look at the panel does not change the check mark.
    f().action("Action96")->trigger();
    EXPECT_TRUE(f().action("Action96")->isChecked());
    x().ServiceCommand(0);

    switchKey("тайна", false); // switching off: equal fields, box unticked
    EXPECT_FALSE(f().action("Action96")->isChecked());
    EXPECT_EQ(x().cipher().ProjectKey, DefaultProjectKey());
    // Gives the cancelled open below a known tree and title to leave untouched.
    openFile(writeFile("plain.qlrdoc", crafted()));
    const QStringList before = treeView();
    const QString title = f().windowTitle();
    {
        // openFile() does not return while a prompt is up; the timer inside KeyPrompts answers it
        // from the prompt's event loop. It therefore has to exist before the open, and the block
        // ends it before the next step.
        KeyPrompts prompts(&f());
        prompts.keys = {std::nullopt};
        openFile(secret); // cancelled: nothing changes, nothing more is said
        ASSERT_EQ(prompts.texts.size(), 1);
        EXPECT_EQ(prompts.texts[0], "Проект «" + secret + "» зашифрован. Введите его шифр.");
    }
    EXPECT_EQ(treeView(), before);
    EXPECT_EQ(f().windowTitle(), title);
    EXPECT_FALSE(x().f2.isVisible() && x().f2.currentPanel() == x().f2.GroupBox11);
    EXPECT_FALSE(f().action("Action96")->isChecked());

    switchKey("другой", true);
    {
        KeyPrompts prompts(&f());
        // The first key is refused and the second fits, so there are two prompts and only the
        // second carries a note. With a user's key already in force, the text speaks of another
        // cipher.
        prompts.keys = {"не тот", "тайна"};
        openFile(secret);
        ASSERT_EQ(prompts.texts.size(), 2);
        EXPECT_TRUE(prompts.texts[0].contains("зашифрован другим шифром"));
        EXPECT_EQ(prompts.notes, QStringList({"", "Шифр не подходит к этому проекту. Попробуйте "
                                                  "ещё раз."}));
    }
    EXPECT_EQ(f().windowTitle(), "Quillora_QR: " + secret);
    // The key that fitted stays in force for the files that follow.
    EXPECT_EQ(x().cipher().ProjectKey, QString("тайна").toUtf8());
    EXPECT_TRUE(f().action("Action96")->isChecked());
    EXPECT_FALSE(x().cipher().sealsFiles()) << "a classic file stays classic";
    const QString again = platform->tempPath("again.qlrdoc");
    saveAs(again);
    readFile(again, QString("тайна").toUtf8());
}

TEST_F(CipherFixture, TheSealedFormIsOffByDefaultAndItsHintSaysWhatEachFormIs) {
    f().action("Action96")->trigger();
    TForm2& f2 = x().f2;
    EXPECT_EQ(f2.CheckBox2->text(), "Надёжная защита (файл читает только эта программа)");
    EXPECT_FALSE(f2.CheckBox2->isChecked());
    EXPECT_TRUE(f2.StaticText2->text().contains("от случайного взгляда"));
    EXPECT_FALSE(x().cipher().sealsFiles());
    // Ticked without a key of the user's, files stay classic under the default key.
    switchKey("", false, true);
    EXPECT_FALSE(x().cipher().sealsFiles());
    const QString file = platform->tempPath("plain.qlrdoc");
    saveAs(file);
    EXPECT_FALSE(storage::looksSealed(fileContent(file)));
    // With no key given, readFile() uses the default one, so this also proves the key of the saved
    // file.
    readFile(file);
}

TEST_F(CipherFixture, SealedProjectsAndTheirCheckpoints) {
    openFile(writeFile("base.qlrdoc", crafted()));
    switchKey("ключ", true, true);
    ASSERT_TRUE(x().cipher().sealsFiles());
    const QString file = platform->tempPath("sealed.qlrdoc");
    saveAs(file);
    const QByteArray first = fileContent(file);
    ASSERT_TRUE(storage::looksSealed(first));
    const storage::ProjectFileRead read = storage::readProjectFile(file, QString("ключ").toUtf8());
    ASSERT_EQ(read.status, storage::ReadStatus::Ok) << read.error.toStdString();
    EXPECT_TRUE(read.sealed);
    // The same file is saved again with nothing changed, so a difference in the salt can only come
    // from the save.
    saveAs(file);
    EXPECT_NE(fileContent(file).mid(24, 16), first.mid(24, 16)) << "every save derives its own key";

    History& h = x().history();
    node("Первый")->setText(0, "Изменённый");
    x().CheckpointCommand(0);
    x().CheckpointCommand(1);
    node("Второй")->setText(0, "Тоже");
    x().CheckpointCommand(0);
    x().CheckpointCommand(1);
    // Two edits were stored, so the current checkpoint belongs to the second and the one before it
    // to the first.
    const QByteArray one = fileContent(h.checkpointPath(h.CurrentCheckpoint - 1));
    const QByteArray two = fileContent(h.checkpointPath(h.CurrentCheckpoint));
    ASSERT_TRUE(storage::looksSealed(one));
    ASSERT_TRUE(storage::looksSealed(two));
    // Unlike saves, checkpoints share one salt, so the key is derived once for them and not at
    // each step. The nonce is not compared here.
    EXPECT_EQ(one.mid(24, 16), two.mid(24, 16)) << "one key for the checkpoints of the run";
    // Going back undoes only the second edit: "Второй" returns while "Изменённый" from the first
    // stays. Action59 then goes forward to "Тоже". Both steps have to decipher a sealed
    // checkpoint.
    f().action("Action58")->trigger();
    EXPECT_TRUE(node("Второй"));
    EXPECT_TRUE(node("Изменённый"));
    f().action("Action59")->trigger();
    EXPECT_TRUE(node("Тоже"));
    EXPECT_FALSE(node("Второй"));
    // Empty text is contained in any message, so this says that no message is on view at all.
    EXPECT_FALSE(messageShown(""));
}

TEST_F(CipherFixture, OpeningASealedFileAsksForItsKeyAndKeepsIt) {
    const QByteArray key = QString("ключ защиты").toUtf8();
    const QString sealed = sealedFile("sealed.qlrdoc", key);
    openFile(writeFile("plain.qlrdoc", crafted()));
    x().f2.hide();
    {
        KeyPrompts prompts(&f());
        // An empty string is not the same as std::nullopt: it presses "Открыть" with nothing typed
        // and gets its own note, while std::nullopt would press "Отмена". So the script gives
        // three prompts: empty, wrong, right.
        prompts.keys = {"", "не тот", QString::fromUtf8(key)};
        openFile(sealed);
        ASSERT_EQ(prompts.texts.size(), 3);
        EXPECT_EQ(prompts.texts[0],
                  "Проект «" + sealed + "» под надёжной защитой. Введите его шифр.");
        EXPECT_EQ(prompts.notes,
                  QStringList({"", "Введите шифр.",
                               "Шифр не подходит к этому проекту. Попробуйте ещё раз."}));
    }
    EXPECT_EQ(f().windowTitle(), "Quillora_QR: " + sealed);
    EXPECT_FALSE(x().history().ModifiedFlag);
    // The key and the sealed form stay in force: the panel shows them, saves are sealed.
    EXPECT_EQ(x().cipher().ProjectKey, key);
    EXPECT_TRUE(x().cipher().sealsFiles());
    EXPECT_TRUE(f().action("Action96")->isChecked());
    EXPECT_TRUE(x().f2.CheckBox1->isChecked());
    EXPECT_TRUE(x().f2.CheckBox2->isChecked());
    const QString again = platform->tempPath("again.qlrdoc");
    saveAs(again);
    EXPECT_TRUE(storage::looksSealed(fileContent(again)));
    // The crafted project has seven elements; a failed read would give an empty project and a
    // count of 0.
    EXPECT_EQ(readFile(again, key).elements.size(), crafted().elements.size());
}

TEST_F(CipherFixture, AnAlteredOrCutSealedFileChangesNothing) {
    const QByteArray key = "ключ";
    const QByteArray good = fileContent(sealedFile("sealed.qlrdoc", key));
    openFile(writeFile("plain.qlrdoc", crafted()));
    // The fitting key is put in force first, so opening has no reason to ask and what remains to
    // fail is the content.
    switchKey(QString::fromUtf8(key), true, true);
    const QStringList before = treeView();
    const QString title = f().windowTitle();
    QByteArray altered = good;
    // The middle byte lies in the body, and the cut below takes only the last 1000 bytes, so in
    // both cases the header still holds. One message serves both, as a failed tag does not tell a
    // change from a cut.
    altered[altered.size() / 2] = char(altered[altered.size() / 2] ^ 1);
    for (const QByteArray& bad : {altered, good.left(good.size() - 1000)}) {
        const QString file = platform->tempPath("bad.qlrdoc");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bad);
        // QFile buffers its writes, so the file must be closed before the editor reads it.
        out.close();
        KeyPrompts prompts(&f()); // none may be shown: the key fits, the file does not
        openFile(file);
        EXPECT_TRUE(prompts.texts.isEmpty());
        EXPECT_TRUE(messageShown("содержимое защищённого файла повреждено, изменено или "
                                 "обрывается"));
        EXPECT_TRUE(messageShown(file));
        EXPECT_EQ(treeView(), before);
        EXPECT_EQ(f().windowTitle(), title);
        x().ServiceCommand(0);
    }
}

// A marker key is looked for in every file the editor wrote: projects in both forms, checkpoints
// and settings.
TEST_F(CipherFixture, TheKeyIsNeverWritten) {
    // ASCII and Cyrillic are mixed so that the encodings differ: the 18 characters take 22 bytes
    // in UTF-8 and 36 in UTF-16.
    const QString marker = "MARKER-Ключ-9f3c1e";
    openFile(writeFile("base.qlrdoc", crafted()));
    switchKey(marker, true, true);
    saveAs(platform->tempPath("sealed.qlrdoc"));
    node("Первый")->setText(0, "Изменённый");
    x().CheckpointCommand(0);
    x().CheckpointCommand(1);
    // The same key again with sealing off, so that classic projects and checkpoints are searched
    // as well.
    switchKey(marker, true, false);
    saveAs(platform->tempPath("classic.qlrdoc"));
    x().CheckpointCommand(0);
    x().CheckpointCommand(1);
    x().SettingsCommand(2);
    int files = 0;
    // Hidden files and subfolders are included, so the search does not depend on where the editor
    // keeps its checkpoints and settings.
    for (QDirIterator it(platform->tempPath(""), QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QByteArray content = fileContent(it.next());
        ++files;
        // The key is sought as UTF-8, as UTF-16 in the machine's byte order, and by its ASCII
        // start alone, which would still be found if the Cyrillic part had been written in some
        // other 8-bit encoding.
        for (const QByteArray& form :
             {marker.toUtf8(),
              QByteArray(reinterpret_cast<const char*>(marker.utf16()), marker.size() * 2),
              QByteArray("MARKER")})
            EXPECT_FALSE(content.contains(form)) << it.filePath().toStdString();
    }
    // Guards against an empty pass: if the folder were wrong, the loop would find nothing and
    // report no failure.
    EXPECT_GE(files, 5);
}
