// Qt's file dialog as the program sets it up: its filters, and its language in a Russian
// interface on an English system.
#include "platform/qtplatform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(FileDialog, EachFilterShowsItsPatternsOnce) {
    const struct {
        QString filter;
        QStringList shown;
    } cases[] = {
        {QStringLiteral("Файлы Quillora (*.qlrdoc)|*.QlrDoc|Все файлы |*.*"),
         {QStringLiteral("Файлы Quillora (*.QlrDoc)"), QStringLiteral("Все файлы (*.*)")}},
        {QStringLiteral("Рисунки PNG (*.png)|*.png|Portable PixMap (*.pbm;*.pgm;*.ppm)|"
                        "*.pbm;*.pgm;*.ppm"),
         {QStringLiteral("Рисунки PNG (*.png)"),
          QStringLiteral("Portable PixMap (*.pbm *.pgm *.ppm)")}},
        // A caption without patterns gets them; one whose patterns differ shows the real ones.
        {QStringLiteral("Текстовые файлы|*.txt|Рисунки (*.jpg)|*.jpg;*.jpeg"),
         {QStringLiteral("Текстовые файлы (*.txt)"), QStringLiteral("Рисунки (*.jpg *.jpeg)")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qtNameFilters(c.filter), c.shown) << c.filter.toStdString();
}

// The test runs in the Russian interface (the source language) with Qt's Russian texts, as the
// program installs them at start; the default locale plays an English system.
TEST(FileDialog, SpeaksTheInterfacesLanguageOnAnEnglishSystem) {
    QTranslator qtTexts;
    ASSERT_TRUE(qtTexts.load(QStringLiteral("qtbase_ru"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qtTexts);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("cards")));
    {
        QFileDialog dlg;
        const FileDialogLanguage language(dlg);
        prepareFileDialog(dlg,
                          {QStringLiteral("О&ткрыть проект"),
                           QStringLiteral("Файлы Quillora (*.qlrdoc)|*.QlrDoc"), {}, {}, 1},
                          QFileDialog::AcceptOpen, false);
        dlg.setDirectory(folder.path());
        dlg.setViewMode(QFileDialog::Detail);
        EXPECT_TRUE(dlg.testOption(QFileDialog::DontUseNativeDialog));
        dlg.show();
        auto* model = dlg.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex cards = model->index(QDir(folder.path()).filePath(QStringLiteral("cards")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model->type(cards).isEmpty(); }, 5000));
        // The kind of a folder is named in the interface's language.
        const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        EXPECT_FALSE(model->type(cards).contains(latin)) << model->type(cards).toStdString();
        for (const QLabel* label : dlg.findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains(latin)) << label->text().toStdString();
        for (const QAbstractButton* button : dlg.findChildren<QAbstractButton*>())
            EXPECT_FALSE((button->text() + button->toolTip()).contains(latin))
                << button->text().toStdString() << button->toolTip().toStdString();
    }
    // The default locale is the system's again once the dialog is done.
    EXPECT_EQ(QLocale().language(), QLocale::English);
    QLocale::setDefault(before);
    QCoreApplication::removeTranslator(&qtTexts);
}
