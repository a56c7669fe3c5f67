// The panel "Данные" driven as a user would: the menu item and tool button, choosing the table,
// the record navigator showing a row's card on the sheet and going back to the design, the link
// kept beside the project, outputs of every row, "Отмена", and the command line of the program.
#include "app/commandtable.h"
#include "app/project.h"
#include "core/mergekit.h"
#include "core/tablekit.h"
#include "merge/merge.h"
#include "platform/controls.h"
#include "qr/qrfixture.h"
#include "sheet/output.h"
#include "sheet/presscontrols.h"
#include "sheet/stockchooser.h"
#include "sheet/stockpanel.h"
#include "storage/history.h"
#include "support/pdfboxes.h"
#include "support/pdftools.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class DataPanelTest : public QrFixture {
  protected:
    void SetUp() override {
        QrFixture::SetUp();
        // The design: a caption and a link QR taking their values from the row.
        placeWith(f().ToolButton68, 10, 10);
        f().Memo3->setPlainText(QStringLiteral("{Имя}"));
        placeQr(129, 120, 20);
        editors().Memo2->setPlainText(guestLink(QStringLiteral("{Ссылка}")));
        ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(3)));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    Merge& merge() { return x().merge(); }
    DataPanel& panel() { return merge().panel; }
    void chooseTable(const QString& file) {
        platform->answerFile(file);
        click(panel().ChooseButton);
    }
    // The payload of the QR that the sheet shows now, read from the sheet's pixels.
    QByteArray sheetQr() {
        const QImage sheet = f().Panel1->grab().toImage();
#ifdef QLR_HAVE_ZXING
        return decodeQrBytes(sheet).value_or("<not decoded>");
#else
        return {};
#endif
    }
    QString message() {
        return f2().Label2->text();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(DataPanelTest, MenuItemAndToolButtonOpenThePanel) {
    QAction* action = f().action(QStringLiteral("Action98"));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), QStringLiteral("Слияние с таблицей…"));
    EXPECT_EQ(f().menuItem(QStringLiteral("MenuItem257")), action);
    EXPECT_EQ(f().ToolButton87->defaultAction(), action);
    EXPECT_FALSE(panel().Dock->isVisible());
    click(f().ToolButton87);
    EXPECT_TRUE(panel().Dock->isVisible());
    EXPECT_EQ(panel().Dock->windowTitle(), QStringLiteral("Данные"));
    EXPECT_FALSE(panel().NextButton->isEnabled()) << "no table yet";
}

TEST_F(DataPanelTest, NavigatorShowsRowValuesOnTheSheetAndGoesBackToTheDesign) {
    f().action(QStringLiteral("Action98"))->trigger();
    chooseTable(path("guests.csv"));
    x().CheckpointCommand(9); // clean: looking at records is no change of the project
    EXPECT_EQ(panel().RowsLabel->text(), QStringLiteral("Строк: 3"));
    EXPECT_EQ(panel().ColumnsLabel->text(), QStringLiteral("Столбцы (2): Имя, Ссылка"));
    EXPECT_TRUE(panel().WarningLabel->text().isEmpty())
        << panel().WarningLabel->text().toStdString();
    EXPECT_EQ(sheetQr(), guestLink(QStringLiteral("{Ссылка}")).toUtf8())
        << "the design until asked";

    click(panel().LastButton);
    EXPECT_EQ(panel().RowSpin->value(), 3);
    EXPECT_TRUE(panel().RecordCheck->isChecked());
    EXPECT_EQ(sheetQr(), guestLink(QStringLiteral("guest-3")).toUtf8());
    click(panel().PreviousButton);
    EXPECT_EQ(sheetQr(), guestLink(QStringLiteral("guest-2")).toUtf8());
    panel().RowSpin->setValue(1);
    EXPECT_EQ(sheetQr(), guestLink(QStringLiteral("guest-1")).toUtf8());
    click(panel().PreviousButton); // stays on the first row
    EXPECT_EQ(panel().RowSpin->value(), 1);

    // A click on the record goes back to the design, which kept its fields all along.
    QTest::mouseClick(merge().recordView(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(panel().RecordCheck->isChecked());
    EXPECT_EQ(sheetQr(), guestLink(QStringLiteral("{Ссылка}")).toUtf8());
    EXPECT_EQ(editors().Memo2->toPlainText(), guestLink(QStringLiteral("{Ссылка}")));
    EXPECT_FALSE(x().history().ModifiedFlag);

    // A field that is no column is named in the panel.
    clickNode(node(QStringLiteral("Текст_1")));
    f().Memo3->setPlainText(QStringLiteral("{Имя} {Отчество}"));
    click(panel().NextButton);
    EXPECT_TRUE(panel().WarningLabel->text().contains(QStringLiteral("{Отчество}")))
        << panel().WarningLabel->text().toStdString();
}

// A long name runs off the card or into the symbol's clear space: the record view names the
// text for its row. Shrinking the selected text to its frame, kept in the side file, brings it
// back where the design put it.
TEST_F(DataPanelTest, AMergedTextOutOfPlaceIsNamedAndMayShrinkToItsFrame) {
    QByteArray bytes = guestTable(3);
    bytes.replace("Гость 2", "Константин Константинопольский-Щедринский фон Гогенцоллерн");
    ASSERT_TRUE(writeFile(path("guests.csv"), bytes));
    chooseTable(path("guests.csv"));
    platform->answerFile(path("card.qlrdoc"));
    f().action(QStringLiteral("FileSaveAs1"))->trigger();
    ASSERT_EQ(x().project().CurrentFileName, path("card.qlrdoc"));
    const QString named = QStringLiteral("Запись 2: «Текст_1»: текст ");
    panel().RowSpin->setValue(2);
    EXPECT_TRUE(panel().WarningLabel->text().contains(named))
        << panel().WarningLabel->text().toStdString();
    panel().RowSpin->setValue(1);
    EXPECT_FALSE(panel().WarningLabel->text().contains(QStringLiteral("Текст_1")));

    clickNode(node(QStringLiteral("QR: Ссылка (адрес в Internet)_2")));
    EXPECT_FALSE(panel().ShrinkCheck->isEnabled()) << "only for a text with fields";
    clickNode(node(QStringLiteral("Текст_1")));
    ASSERT_TRUE(panel().ShrinkCheck->isEnabled());
    EXPECT_FALSE(panel().ShrinkCheck->isChecked());
    panel().ShrinkCheck->click();
    QFile link(path("card.qlrdoc.qlrmerge"));
    ASSERT_TRUE(link.open(QIODevice::ReadOnly));
    EXPECT_TRUE(link.readAll().contains("\"shrinkToFit\": [\n        \"Текст_1\"\n    ]"));
    panel().RowSpin->setValue(2);
    EXPECT_FALSE(panel().WarningLabel->text().contains(named))
        << panel().WarningLabel->text().toStdString();

    // The option comes back with the project.
    x().ProjectCommand(5);
    platform->answerFile(path("card.qlrdoc"));
    f().action(QStringLiteral("Action76"))->trigger();
    clickNode(node(QStringLiteral("Текст_1")));
    EXPECT_TRUE(panel().ShrinkCheck->isChecked());
}

TEST_F(DataPanelTest, LinkIsKeptBesideTheProjectAndAMissingTableIsSaid) {
    chooseTable(path("guests.csv"));
    platform->answerFile(path("card.qlrdoc"));
    f().action(QStringLiteral("FileSaveAs1"))->trigger();
    ASSERT_EQ(x().project().CurrentFileName, path("card.qlrdoc"));
    QFile link(path("card.qlrdoc.qlrmerge"));
    ASSERT_TRUE(link.open(QIODevice::ReadOnly));
    EXPECT_TRUE(link.readAll().contains("\"data\": \"guests.csv\""));

    x().ProjectCommand(5); // a new project: no table
    EXPECT_EQ(merge().table(), nullptr);
    EXPECT_TRUE(panel().FileEdit->text().isEmpty());

    platform->answerFile(path("card.qlrdoc"));
    f().action(QStringLiteral("Action76"))->trigger();
    ASSERT_NE(merge().table(), nullptr);
    EXPECT_EQ(merge().rowCount(), 3);

    // The table is gone: the design still opens, and the user is told which file is missing.
    ASSERT_TRUE(QFile::remove(path("guests.csv")));
    x().ProjectCommand(5);
    platform->answerFile(path("card.qlrdoc"));
    f().action(QStringLiteral("Action76"))->trigger();
    EXPECT_EQ(x().project().CurrentFileName, path("card.qlrdoc"));
    EXPECT_TRUE(node(QStringLiteral("Текст_1")) != nullptr) << "the design is open";
    EXPECT_EQ(merge().table(), nullptr);
    EXPECT_TRUE(message().contains(QStringLiteral("guests.csv"))) << message().toStdString();
    EXPECT_TRUE(message().contains(QStringLiteral("не найден")));
    EXPECT_TRUE(panel().WarningLabel->text().contains(QStringLiteral("guests.csv")));
}

// A spreadsheet lists its sheets in the panel; the one chosen gives the rows, is kept in the side
// file and comes back with the project. Contacts and spreadsheets have no delimiter or encoding.
TEST_F(DataPanelTest, SheetOfASpreadsheetIsChosenInThePanel) {
    auto inline_ = [](const char* text) {
        return "<c t=\"inlineStr\"><is><t>" + QByteArray(text) + "</t></is></c>";
    };
    const QByteArray notes = "<row>" + inline_("Заметка") + "</row><row>" + inline_("x") + "</row>";
    const QByteArray guests = "<row>" + inline_("Имя") + inline_("Ссылка") + "</row><row>" +
                              inline_("Анна") + inline_("anna") + "</row><row>" + inline_("Борис") +
                              inline_("boris") + "</row>";
    ASSERT_TRUE(
        writeZip(path("book.xlsx"), xlsxParts({{"Заметки", notes}, {"Гости", guests}}, "")));
    chooseTable(path("book.xlsx"));
    EXPECT_FALSE(panel().DelimiterBox->isEnabled());
    EXPECT_FALSE(panel().EncodingBox->isEnabled());
    ASSERT_TRUE(panel().SheetBox->isEnabled());
    ASSERT_EQ(panel().SheetBox->count(), 2);
    EXPECT_EQ(panel().SheetBox->itemText(1), QStringLiteral("Гости"));
    EXPECT_EQ(panel().ColumnsLabel->text(), QStringLiteral("Столбцы (1): Заметка"));

    panel().SheetBox->setCurrentIndex(1);
    EXPECT_EQ(panel().ColumnsLabel->text(), QStringLiteral("Столбцы (2): Имя, Ссылка"));
    EXPECT_EQ(merge().rowCount(), 2);
    click(panel().LastButton);
    EXPECT_EQ(sheetQr(), guestLink(QStringLiteral("boris")).toUtf8());

    platform->answerFile(path("card.qlrdoc"));
    f().action(QStringLiteral("FileSaveAs1"))->trigger();
    QFile link(path("card.qlrdoc.qlrmerge"));
    ASSERT_TRUE(link.open(QIODevice::ReadOnly));
    EXPECT_TRUE(link.readAll().contains("\"sheet\": \"Гости\""));
    x().ProjectCommand(5);
    platform->answerFile(path("card.qlrdoc"));
    f().action(QStringLiteral("Action76"))->trigger();
    EXPECT_EQ(panel().SheetBox->currentText(), QStringLiteral("Гости"));
    EXPECT_EQ(merge().rowCount(), 2);

    ASSERT_TRUE(writeFile(path("people.vcf"), "BEGIN:VCARD\nFN:Анна\nEND:VCARD\n"));
    chooseTable(path("people.vcf"));
    EXPECT_EQ(panel().ColumnsLabel->text(), QStringLiteral("Столбцы (1): FN"));
    EXPECT_FALSE(panel().SheetBox->isEnabled());
    EXPECT_EQ(panel().SheetBox->count(), 0);
    EXPECT_FALSE(panel().DelimiterBox->isEnabled());
    chooseTable(path("guests.csv"));
    EXPECT_TRUE(panel().DelimiterBox->isEnabled());
}

TEST_F(DataPanelTest, EveryRowToFilesToPdfAndToThePrinter) {
    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(12)));
    chooseTable(path("guests.csv"));
    platform->answerFile(path("cards/{Ссылка}.png"));
    click(panel().FilesButton);
    EXPECT_EQ(QDir(path("cards")).entryList(QDir::Files).size(), 12);
    EXPECT_TRUE(message().startsWith(QStringLiteral("Карточек: 12"))) << message().toStdString();
#ifdef QLR_HAVE_ZXING
    EXPECT_EQ(decodeQrBytes(QImage(path("cards/guest-7.png"))),
              guestLink(QStringLiteral("guest-7")).toUtf8());
#endif

    // The PDF takes the panel's own pages, whatever the print panel says: a 9 x 5 cm card on A4,
    // as many as fit inside 1 cm margins (2 x 5), so 12 rows fill two pages.
    f().setSheetSize(270, 150);
    x().output().print.RadioGroup2Items->button(0)->setChecked(true);
    EXPECT_EQ(panel().FillBox->currentText(), QStringLiteral("Максимальное"));
    for (QDoubleSpinBox* margin :
         {panel().MarginTop, panel().MarginLeft, panel().MarginRight, panel().MarginBottom})
        margin->setValue(1.0);
    platform->answerFile(path("all.pdf"));
    click(panel().PdfButton);
    EXPECT_TRUE(message().startsWith(QStringLiteral("Карточек: 12"))) << message().toStdString();
    EXPECT_EQ(pdfPageCount(path("all.pdf")), 2);

    click(panel().PrintButton);
    EXPECT_TRUE(message().startsWith(QStringLiteral("Карточек: 12"))) << message().toStdString();
    EXPECT_GT(pdfPageCount(platform->tempPath(QStringLiteral("printed.pdf"))), 0);
}

// "Оборот…" on the data panel: the PDF of every row has a page of backs after its fronts, each
// back with its own row's values; a back of another size is refused and nothing is written.
TEST_F(DataPanelTest, TheBackOfEveryRowFollowsItsFronts) {
    f().setSheetSize(270, 150);
    chooseTable(path("guests.csv"));
    MergeDesign back = guestCard();
    auto& qr = std::get<QrImageProps>(back.scene.Elements[1].Props);
    qr.Qr.tx[0] = qr.Qr.tx1 = QStringLiteral("https://example.org/back/{Ссылка}");
    ASSERT_TRUE(writeGuestProject(path("back.qlrdoc"), back));
    auto* chooser = panel().Dock->findChild<BackChooser*>(QStringLiteral("DataBack"));
    ASSERT_NE(chooser, nullptr);
    platform->answerFile(path("back.qlrdoc"));
    click(chooser->ChooseButton);
    platform->answerFile(path("duplex.pdf"));
    click(panel().PdfButton);
    EXPECT_TRUE(message().startsWith(QStringLiteral("Карточек: 3"))) << message().toStdString();
    const std::vector<QImage> pages = rasterisePdfPages(path("duplex.pdf"), 150);
    ASSERT_EQ(pages.size(), 2u);
#ifdef QLR_HAVE_ZXING
    // The first row's card is the top left one; its back, turned over the long edge, the top
    // right one.
    const QSize page = pages[0].size();
    const QRect topLeft(0, 0, page.width() * 3 / 5, page.height() / 5);
    const QRect topRight(page.width() / 2, 0, page.width() / 2, page.height() / 5);
    EXPECT_EQ(decodeQrBytes(pages[0].copy(topLeft)), guestLink(QStringLiteral("guest-1")).toUtf8());
    EXPECT_EQ(decodeQrBytes(pages[1].copy(topRight)), "https://example.org/back/guest-1");
    EXPECT_EQ(decodeQrBytes(pages[1].copy(topLeft)), "https://example.org/back/guest-2");
#endif

    back.scene.Size = QSize(300, 150);
    ASSERT_TRUE(writeGuestProject(path("wide.qlrdoc"), back));
    platform->answerFile(path("wide.qlrdoc"));
    click(chooser->ChooseButton);
    platform->answerFile(path("refused.pdf"));
    click(panel().PdfButton);
    EXPECT_TRUE(message().contains(QStringLiteral("не совпадает с лицом"))) << message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("refused.pdf")));
}

// Out of the box the panel wastes no paper and makes print-worthy pictures: 120 badges of
// 10 x 7 cm take 15 A4 pages (2 x 4 inside 0.5 cm margins) although the print panel's fill mode
// is "Отсутствует", and a row's picture is 300 dpi.
TEST_F(DataPanelTest, PagesAndPicturesOfThePanelByDefault) {
    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(120)));
    chooseTable(path("guests.csv"));
    f().setSheetSize(300, 210);
    x().output().print.RadioGroup2Items->button(0)->setChecked(true);
    EXPECT_EQ(panel().PaperBox->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(panel().FillBox->currentText(), QStringLiteral("Максимальное"));
    EXPECT_EQ(panel().MarginLeft->value(), 0.5);
    EXPECT_TRUE(panel()
                    .Dock->findChild<QLabel*>(QStringLiteral("DataMarginsFrom"))
                    ->text()
                    .contains(QStringLiteral("от края бумаги в PDF")));
    platform->answerFile(path("badges.pdf"));
    click(panel().PdfButton);
    EXPECT_TRUE(message().startsWith(QStringLiteral("Карточек: 120"))) << message().toStdString();
    EXPECT_EQ(pdfPageCount(path("badges.pdf")), 15);

    // Landscape A5 with no margins: 2 x 2 badges of 10 x 7 cm on 21 x 14.8 cm.
    panel().PaperBox->setCurrentIndex(panel().PaperBox->findText(QStringLiteral("A5")));
    panel().OrientationBox->setCurrentIndex(1);
    for (QDoubleSpinBox* margin :
         {panel().MarginTop, panel().MarginLeft, panel().MarginRight, panel().MarginBottom})
        margin->setValue(0);
    platform->answerFile(path("a5.pdf"));
    click(panel().PdfButton);
    EXPECT_EQ(pdfPageCount(path("a5.pdf")), 30);

    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(2)));
    chooseTable(path("guests.csv"));
    EXPECT_EQ(panel().ResolutionBox->currentData().toInt(), 300);
    platform->answerFile(path("cards/{#}.png"));
    click(panel().FilesButton);
    const QImage card(path("cards/1.png"));
    EXPECT_EQ(card.size(), QSize(1181, 827)) << "10 x 7 cm at 300 dpi";
    EXPECT_EQ(qRound(card.dotsPerMeterX() * 0.0254), 300);
}

// "Лист этикеток" on the panel: the chooser opens with the item, the product's paper and labels
// take the cards from the start position on, and the paper and margins are out of use meanwhile.
TEST_F(DataPanelTest, RowsGoIntoTheLabelsOfAChosenProduct) {
    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(25)));
    chooseTable(path("guests.csv"));
    f().setSheetSize(267, 152); // about 8.9 x 5.1 cm, a business card
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<StockChooser*>(QApplication::activeModalWidget());
        ASSERT_TRUE(chooser);
        chooser->Filter->setText(QStringLiteral("avery 5371"));
        for (int i = 0; i < chooser->List->topLevelItemCount(); ++i)
            if (chooser->List->topLevelItem(i)->text(1) == QStringLiteral("5371"))
                chooser->List->setCurrentItem(chooser->List->topLevelItem(i));
        chooser->accept();
    });
    panel().FillBox->setCurrentIndex(StockPanel::kStockItem);
    EXPECT_EQ(panel().StockButton->text(), QStringLiteral("Avery 5371"));
    EXPECT_TRUE(panel().StartAt->isEnabled());
    EXPECT_FALSE(panel().MarginLeft->isEnabled());
    EXPECT_EQ(panel().StartAt->maximum(), 10);

    const struct {
        int start;
        int pages;
    } cases[] = {{1, 3}, {7, 4}}; // 25 rows: 10 + 10 + 5, or 4 + 10 + 10 + 1
    for (const auto& c : cases) {
        panel().StartAt->setValue(c.start);
        const QString pdf = path(c.start == 1 ? "labels1.pdf" : "labels7.pdf");
        platform->answerFile(pdf);
        click(panel().PdfButton);
        EXPECT_TRUE(message().startsWith(QStringLiteral("Карточек: 25"))) << message().toStdString();
        EXPECT_EQ(pdfPageCount(pdf), c.pages) << "start " << c.start;
        // US Letter, 8.5 x 11 in, at 50 dpi.
        EXPECT_EQ(rasterisePdf(pdf, 50).size(), QSize(425, 550)) << "start " << c.start;
    }
}

TEST_F(DataPanelTest, PrintingWithoutAPrinterSaysWhereToChooseOne) {
    chooseTable(path("guests.csv"));
    platform->printer().setOutputFileName({});
    click(panel().PrintButton);
    EXPECT_TRUE(message().contains(QStringLiteral("принтер недоступен")))
        << message().toStdString();
    EXPECT_TRUE(message().contains(QStringLiteral("«Сервис» → «Параметры принтера»")))
        << message().toStdString();
}

TEST_F(DataPanelTest, CancelLeavesNothingBehind) {
    ASSERT_TRUE(writeFile(path("guests.csv"), guestTable(200)));
    chooseTable(path("guests.csv"));
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        if (auto* progress = f().findChild<QProgressDialog*>(QStringLiteral("MergeProgress"))) {
            EXPECT_EQ(progress->findChild<QPushButton*>()->text(), QStringLiteral("Отмена"));
            progress->cancel();
            pressed = true;
        }
    });
    platform->answerFile(path("out/cards/{#}.png"));
    click(panel().FilesButton);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(message(), QStringLiteral("Вывод отменён: ничего не записано."));
    EXPECT_FALSE(QFileInfo::exists(path("out"))) << "no file, no folder of the run";
}

// "Картинки из колонок": a picture element shows each record's photo, covering its frame, the
// choice kept in the side file; taken away, the element shows its own picture again.
TEST_F(DataPanelTest, APictureElementShowsEachRecordsPhotoFromAColumn) {
    QImage own(60, 60, QImage::Format_RGB32);
    own.fill(Qt::gray);
    ASSERT_TRUE(own.save(path("own.png")));
    platform->answerFile(path("own.png"));
    placeWith(f().ToolButton67, 20, 150); // "Изображение_3", 60 x 60, stretched
    QImage red(40, 80, QImage::Format_RGB32), blue(90, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    ASSERT_TRUE(red.save(path("red.png")) && blue.save(path("blue.png")));
    ASSERT_TRUE(writeFile(path("staff.csv"), "Имя;Ссылка;Фото\nАнна;a;red.png\nБорис;b;blue.png\n"));
    platform->answerFile(path("card.qlrdoc"));
    f().action(QStringLiteral("FileSaveAs1"))->trigger();
    chooseTable(path("staff.csv"));
    EXPECT_EQ(panel().PictureElementBox->currentText(), QStringLiteral("Изображение_3"));
    EXPECT_EQ(panel().PictureColumnBox->count(), 3);
    panel().PictureColumnBox->setCurrentText(QStringLiteral("Фото"));
    panel().PictureFitBox->setCurrentIndex(1); // fill, cropped to the frame
    click(panel().PictureAddButton);
    ASSERT_EQ(panel().PicturesList->count(), 1);
    EXPECT_EQ(panel().PicturesList->item(0)->text(),
              QStringLiteral("Изображение_3 ← Фото (заполнить (обрезать по рамке))"));
    QFile link(path("card.qlrdoc.qlrmerge"));
    ASSERT_TRUE(link.open(QIODevice::ReadOnly));
    EXPECT_TRUE(link.readAll().contains("\"fit\": \"fill\""));

    auto frameColours = [&] {
        const QImage sheet = f().Panel1->grab().toImage();
        return QList<QRgb>{sheet.pixel(21, 151), sheet.pixel(50, 180), sheet.pixel(78, 208)};
    };
    click(panel().FirstButton);
    EXPECT_EQ(frameColours(), QList<QRgb>(3, qRgb(255, 0, 0)));
    click(panel().NextButton);
    EXPECT_EQ(frameColours(), QList<QRgb>(3, qRgb(0, 0, 255)));

    panel().PicturesList->setCurrentRow(0);
    click(panel().PictureRemoveButton);
    EXPECT_EQ(panel().PicturesList->count(), 0);
    EXPECT_EQ(frameColours(), QList<QRgb>(3, QColor(Qt::gray).rgb()));
}
