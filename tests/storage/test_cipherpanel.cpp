#include "storage/ciphercommand.h"
#include "storagefixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class CipherFixture : public StorageFixture {
  protected:
    void switchKey(const QString& key, bool on) {
        f().action("Action96")->trigger();
        TForm2& f2 = x().f2;
        f2.LabeledEdit3->setText(key);
        f2.LabeledEdit4->setText(key);
        f2.CheckBox1->setChecked(on);
        QTest::mouseClick(f2.BitBtn5, Qt::LeftButton);
    }
};

TEST_F(CipherFixture, OkAndSwitchFollowTheRepeatedKey) {
    f().action("Action96")->trigger();
    TForm2& f2 = x().f2;
    EXPECT_EQ(f2.currentPanel(), f2.GroupBox17);
    EXPECT_TRUE(f2.isVisible());
    EXPECT_FALSE(f().action("Action96")->isChecked());
    const bool okBefore = f2.BitBtn5->isEnabled();
    QTest::keyClicks(f2.LabeledEdit3, "abc");
    EXPECT_EQ(f2.BitBtn5->isEnabled(), okBefore); // only the first field: nothing changes
    QTest::keyClicks(f2.LabeledEdit4, "ab");
    EXPECT_FALSE(f2.BitBtn5->isEnabled());
    EXPECT_FALSE(f2.CheckBox1->isEnabled());
    QTest::keyClicks(f2.LabeledEdit4, "c");
    EXPECT_TRUE(f2.BitBtn5->isEnabled());
    EXPECT_TRUE(f2.CheckBox1->isEnabled());
    EXPECT_EQ(f2.LabeledEdit3->echoMode(), QLineEdit::Password);
}

TEST_F(CipherFixture, EmptyKeyIsRefusedAndTheKeyStays) {
    switchKey("", true);
    EXPECT_TRUE(messageShown("пустой шифр"));
    EXPECT_EQ(x().cipher().ProjectKey, DefaultProjectKey());
    EXPECT_FALSE(f().action("Action96")->isChecked());
}

TEST_F(CipherFixture, FilesOfAUserKeyNeedThatKey) {
    openFile(writeFile("base.qlrdoc", crafted()));
    switchKey("тайна", true);
    EXPECT_TRUE(f().action("Action96")->isChecked());
    EXPECT_EQ(x().cipher().ProjectKey, QString("тайна").toUtf8());
    const QString secret = platform->tempPath("secret.qlrdoc");
    saveAs(secret);
    readFile(secret, QString("тайна").toUtf8());
    // Triggering the action to look at the panel does not change the check mark.
    f().action("Action96")->trigger();
    EXPECT_TRUE(f().action("Action96")->isChecked());
    x().ServiceCommand(0);

    openFile(writeFile("plain.qlrdoc", crafted()));
    const QStringList before = treeView();
    const QString title = f().windowTitle();

    switchKey("тайна", false); // switching off: equal fields, box unticked
    EXPECT_FALSE(f().action("Action96")->isChecked());
    EXPECT_EQ(x().cipher().ProjectKey, DefaultProjectKey());
    openFile(secret);
    EXPECT_TRUE(messageShown("Проект зашифрован. Для доступа включите шифрование проекта"));
    EXPECT_EQ(treeView(), before);
    EXPECT_EQ(f().windowTitle(), title);

    switchKey("другой", true);
    openFile(secret);
    EXPECT_TRUE(messageShown("Шифр проекта не соответствует включенному. Для доступа измените или "
                             "отключите шифрование проекта"));
    EXPECT_EQ(treeView(), before);

    switchKey("тайна", true);
    openFile(secret);
    EXPECT_EQ(f().windowTitle(), "Quillora_QR: " + secret);
}
