/*
 * Drives the sheet's size, orientation, margins, background and drag handles through the editor's
 * own actions, menu and mouse events, then reads back the sheet, its fields and the status bar.
 * The sheet is measured in pixels and the fields in centimetres, 30 pixels to the centimetre, so
 * 21 x 29,7 cm is 630 x 891. A test that asks whether a step marks the project first gives
 * checkpoint command 9, which leaves it unmarked. Answers to colour and file dialogs are handed to
 * the test platform before the action that asks for them.
 */
#include "app/tform2.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "sheet/sheet.h"
#include "storage/history.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

class SheetTest : public EditorFixture {
  protected:
    Sheet& sheet() { return x().sheet(); }
    QSize size() { return f().sheetSize(); }
    // Chooses a size item of PopupMenu9 (or of one of its sub-menus) by its caption.
    void chooseSize(const QString& caption) {
        // A std::function held by name, so that the lambda can call itself for sub-menus. The
        // search is depth first and stops at the first match, so only one item is triggered.
        std::function<bool(QMenu*)> find = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                // The whole caption must match, trailing line breaks included. An item that opens
                // a sub-menu is only searched, and its own caption is not compared.
                if (a->menu() ? find(a->menu()) : a->text() == caption) {
                    if (!a->menu())
                        a->trigger();
                    return true;
                }
            }
            return false;
        };
        // A failed assertion here leaves only this helper; the calling test goes on with the old
        // size.
        ASSERT_TRUE(find(f().PopupMenu9)) << caption.toStdString();
    }
    TLabel* placeText(int px, int py) {
        placeWith(f().ToolButton68, px, py);
        // Null when the element just placed is not a TLabel, or when there is no current element.
        return qobject_cast<TLabel*>(x().tree().CurrentElement.data());
    }
    bool modified() { return x().history().ModifiedFlag; }
};

TEST_F(SheetTest, StandardSizesSetTheSheetFieldsAndOrientation) {
    x().CheckpointCommand(9);
    chooseSize(u"A4 портрет (21x29,7)"_s);
    EXPECT_EQ(size(), QSize(630, 891));
    EXPECT_DOUBLE_EQ(sheet().FloatSpinEdit1->value(), 21.0);
    EXPECT_DOUBLE_EQ(sheet().FloatSpinEdit2->value(), 29.7);
    EXPECT_TRUE(f().action(u"Action36"_s)->isChecked());
    EXPECT_EQ(f().statusText(2), u"21,00x29,70см."_s);
    EXPECT_EQ(f().statusText(1), u"*"_s);

    // The first letter of this caption is Cyrillic, while the portrait caption begins with a Latin
    // A, so the two cannot be typed alike.
    chooseSize(u"А4 альбом (29,7x21)"_s);
    EXPECT_EQ(size(), QSize(891, 630));
    EXPECT_TRUE(f().action(u"Action35"_s)->isChecked());

    chooseSize(u"DVD Вох 9мм.(27,0x18,5)"_s);
    EXPECT_EQ(size(), QSize(810, 555));
    chooseSize(u"CD Простая коробка (12,15x12,05)"_s);
    // Both sides fall on half a pixel and go to the even neighbour: 12,15 cm is 364.5 and becomes
    // 364, 12,05 cm is 361.5 and becomes 362.
    EXPECT_EQ(size(), QSize(364, 362));
}

TEST_F(SheetTest, SameSizeTwiceStillMarksTheProject) {
    chooseSize(u"Стандартный бейдж (8,6x5,6)"_s);
    // Cleared between the two choices, because the first one may mark the project as well. Both
    // captions mean 258 x 168, so the mark below cannot come from a change of size.
    x().CheckpointCommand(9);
    chooseSize(u"Горизонтальный К-1H (8,6x5,6)"_s);
    EXPECT_EQ(size(), QSize(258, 168));
    EXPECT_TRUE(modified());
}

TEST_F(SheetTest, UnreadableCaptionKeepsTheSizeAndSaysWhy) {
    const QSize before = size();
    // Given directly, since the caption belongs to no menu item. The message has to name the part
    // that could not be read as a number.
    x().SheetCommand(20, u"Лист (abc x 10)"_s);
    EXPECT_EQ(size(), before);
    EXPECT_EQ(f().form2().currentPanel(), f().form2().GroupBox11);
    EXPECT_TRUE(f().form2().Label2->text().contains(u"abc"_s));
}

// The checked action follows the shape that results, not the button pressed: the second press of
// Action35 ends with Action36 checked.
TEST_F(SheetTest, OrientationButtonsExchangeWidthAndHeight) {
    chooseSize(u"A4 портрет (21x29,7)"_s);
    f().action(u"Action35"_s)->trigger();
    EXPECT_EQ(size(), QSize(891, 630));
    EXPECT_TRUE(f().action(u"Action35"_s)->isChecked());
    // Pressing the orientation the sheet already has turns it too.
    f().action(u"Action35"_s)->trigger();
    EXPECT_EQ(size(), QSize(630, 891));
    EXPECT_TRUE(f().action(u"Action36"_s)->isChecked());

    // A square sheet counts as landscape and stays as it is.
    chooseSize(u"CD Вкладыш в Slib Вох 2 полосы (12,0x12,0)\n\n\n"_s);
    EXPECT_EQ(size(), QSize(360, 360));
    EXPECT_TRUE(f().action(u"Action35"_s)->isChecked());
    f().action(u"Action36"_s)->trigger();
    EXPECT_EQ(size(), QSize(360, 360));
}

TEST_F(SheetTest, SizeFieldsResizeTheSheetWithinItsRange) {
    f().action(u"Action34"_s)->trigger();
    EXPECT_TRUE(f().GroupBox9->isVisible());
    EXPECT_TRUE(f().GroupBox10->isVisible());
    EXPECT_EQ(f().GroupBox9->title(), u"Лист"_s);
    sheet().FloatSpinEdit1->setValue(10);
    EXPECT_EQ(size(), QSize(300, 344));
    // Zero is accepted and gives a sheet without height, while the width set before stays.
    sheet().FloatSpinEdit2->setValue(0);
    EXPECT_EQ(size(), QSize(300, 0));
    // The spin box cuts 5000 down to 1000, and 1000 x 30 gives 30000 pixels.
    sheet().FloatSpinEdit2->setValue(5000); // the field's maximum is 1000 cm
    EXPECT_EQ(size(), QSize(300, 30000));
    // The corner handle follows the sheet's bottom-right corner.
    EXPECT_EQ(f().SpeedButton1->pos(), f().Panel1->geometry().bottomRight() + QPoint(1, 1));
}

TEST_F(SheetTest, TrimmingAndMarginsOnAnEmptyProject) {
    const QSize before = size();
    f().action(u"Action37"_s)->trigger();
    EXPECT_EQ(size(), before);
    sheet().FloatSpinEdit4->setValue(1); // right margin of the whole-sheet content box
    EXPECT_EQ(size(), before + QSize(30, 0));
    // With no elements the content box is the sheet as it is now, so margins add up: 30 pixels
    // from the first step and 60 from this one make 90.
    sheet().FloatSpinEdit4->setValue(2);
    EXPECT_EQ(size(), before + QSize(90, 0));
}

TEST_F(SheetTest, TrimmingAndMarginsMoveEveryElementHiddenOnesToo) {
    TLabel* a = placeText(40, 50);
    TLabel* b = placeText(200, 120);
    ASSERT_TRUE(a && b);
    // Copied before trimming, as the places and the size expected below are all worked out from
    // the old geometry.
    const QRect ra = a->geometry(), rb = b->geometry();
    b->hide();
    f().action(u"Action37"_s)->trigger();
    EXPECT_EQ(a->pos(), QPoint(0, 0));
    EXPECT_EQ(b->pos(), rb.topLeft() - ra.topLeft());
    // QRect::right() and bottom() are the last pixels inside, hence the + 1. The hidden label sets
    // the far edges here, so leaving it out would make the sheet too small.
    EXPECT_EQ(size(), QSize(rb.right() + 1 - ra.left(), rb.bottom() + 1 - ra.top()));
    EXPECT_TRUE(f().Shape1->isHidden()); // editing ended first

    // A left margin of 1 cm shifts the content; the fields show the distances that result.
    sheet().FloatSpinEdit3->setValue(1);
    EXPECT_EQ(a->pos(), QPoint(30, 0));
    EXPECT_EQ(size().width(), rb.right() + 1 - ra.left() + 30);
    EXPECT_DOUBLE_EQ(sheet().FloatSpinEdit3->value(), 1.0);
    // The sheet grew by the same 30 pixels as the content moved, so the rightmost element still
    // touches the right edge.
    EXPECT_DOUBLE_EQ(sheet().FloatSpinEdit4->value(), 0.0);
}

TEST_F(SheetTest, BackgroundColourMarksTheProjectOnlyWhenItChanges) {
    x().CheckpointCommand(9);
    f().action(u"Action40"_s)->trigger(); // cancelled
    EXPECT_EQ(x().sheet().sheetColor(), clWhite);
    EXPECT_EQ(f().statusText(1), QString());
    platform->colorAnswers.push_back(0x00FF00);
    f().action(u"Action40"_s)->trigger();
    // The dialog is offered the present colour, here still white because the cancelled request
    // changed nothing.
    EXPECT_EQ(platform->colorRequests.back(), clWhite);
    // Pure green has the same value in RGB and BGR order, so this check does not depend on the
    // byte order of the colour.
    EXPECT_EQ(x().sheet().sheetColor(), 0x00FF00);
    EXPECT_EQ(f().statusText(1), u"*"_s);
    EXPECT_EQ(f().Panel1->palette().color(QPalette::Window), QColor(0, 255, 0));
}

TEST_F(SheetTest, BackgroundPictureFromFileClipboardAndDefault) {
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString path = platform->tempPath(u"bg.png"_s);
    ASSERT_TRUE(picture.save(path));
    platform->answerFile(path);
    f().action(u"Action41"_s)->trigger();
    EXPECT_FALSE(f().Image1->isHidden());
    EXPECT_EQ(f().Image1->picture().image().size(), QSize(8, 6));
    EXPECT_EQ(f().Image1->geometry(), f().Panel1->rect());

    f().action(u"Action43"_s)->trigger();
    EXPECT_TRUE(f().Image1->isHidden());
    EXPECT_FALSE(f().Image1->picture().isEmpty()); // kept for the project file
    EXPECT_EQ(x().sheet().sheetColor(), clWhite);

    f().action(u"Action42"_s)->trigger(); // empty clipboard: nothing happens
    EXPECT_TRUE(f().Image1->isHidden());
    // A size other than the file's 8 x 6 shows that the picture was replaced and not just made
    // visible again.
    platform->clipboard = QImage(3, 2, QImage::Format_RGB32);
    f().action(u"Action42"_s)->trigger();
    EXPECT_FALSE(f().Image1->isHidden());
    EXPECT_EQ(f().Image1->picture().image().size(), QSize(3, 2));
}

TEST_F(SheetTest, UndecodablePictureLeavesTheBackgroundAsItWas) {
    const QString path = platform->tempPath(u"broken.png"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closed by hand because the file object outlives the action that reads the file, and buffered
    // text might not be written yet.
    file.close();
    platform->answerFile(path);
    f().action(u"Action41"_s)->trigger();
    EXPECT_TRUE(f().Image1->isHidden());
    EXPECT_TRUE(f().Image1->picture().isEmpty());
    EXPECT_EQ(f().form2().currentPanel(), f().form2().GroupBox11);
    EXPECT_TRUE(f().form2().Label2->text().contains(u"broken.png"_s));
}

TEST_F(SheetTest, LoadingASizeIsNoChangeButDraggingIs) {
    x().CheckpointCommand(9);
    f().setSheetSize(200, 100); // as a project or checkpoint being read sets it
    EXPECT_FALSE(modified());
    // The fields follow a loaded size even though the project stays unmarked: 200 / 30 is shown as
    // 6.67.
    EXPECT_DOUBLE_EQ(sheet().FloatSpinEdit1->value(), 6.67);
    QTest::mousePress(f().SpeedButton1, Qt::LeftButton, {}, QPoint(5, 5));
    // Built by hand so that the event carries the held left button. From 5 to 35 is 30 pixels,
    // which takes the width from 200 to 230; the release adds nothing more.
    QMouseEvent move(QEvent::MouseMove, QPointF(35, 5),
                     f().SpeedButton1->mapToGlobal(QPointF(35, 5)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(f().SpeedButton1, &move);
    QTest::mouseRelease(f().SpeedButton1, Qt::LeftButton, {}, QPoint(35, 5));
    EXPECT_EQ(size(), QSize(230, 100));
    EXPECT_TRUE(modified());
}

TEST_F(SheetTest, DraggingAnEdgeSplitterResizesTheSheet) {
    x().CheckpointCommand(9);
    const QSize before = size();
    QWidget* edge = f().Splitter2;
    QTest::mousePress(edge, Qt::LeftButton, {}, QPoint(3, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(43, 60), edge->mapToGlobal(QPointF(43, 60)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edge, &move);
    QTest::mouseRelease(edge, Qt::LeftButton, {}, QPoint(43, 60));
    // The pointer also moved 50 pixels down, but this edge changes the width alone.
    EXPECT_EQ(size(), before + QSize(40, 0));
    EXPECT_DOUBLE_EQ(sheet().FloatSpinEdit1->value(), 15.67); // 470 pixels
    EXPECT_TRUE(modified());
}

TEST_F(SheetTest, RulersShowTheirPictures) {
    EXPECT_EQ(f().Image3->picture().image().size(), QSize(4535, 22));
    EXPECT_EQ(f().Image5->picture().image().size(), QSize(22, 4535));
}

TEST_F(SheetTest, ShrinkingTheSheetSaysHowManyVisibleElementsLieOutside) {
    placeText(10, 10);                   // stays on a 9 x 5 cm sheet (270 x 150)
    // Only partly outside, yet it counts like the text that lies wholly below the sheet.
    placeText(250, 140);                 // reaches past the right and bottom edges
    TLabel* hidden = placeText(300, 10); // outside, but hidden: not counted
    hidden->hide();
    placeWith(f().ToolButton68, 10, 300); // below the bottom edge
    chooseSize(u"Стандартная визитка (9x5)"_s);
    EXPECT_EQ(size(), QSize(270, 150));
    EXPECT_EQ(f().statusText(5), u"Вне листа: 2"_s);
    EXPECT_TRUE(f().Label18->text().startsWith(u"Объектов за краями листа: 2."_s));
    // Every element keeps its place: nothing is moved or removed.
    EXPECT_EQ(nodeTexts().size(), 5);
    // A sheet large enough again clears the count.
    chooseSize(u"A4 портрет (21x29,7)"_s);
    EXPECT_TRUE(f().statusText(5).isEmpty());
}

// Once shown, the count follows what is done to the elements: a deleted one and one dragged back
// onto the sheet leave it.
TEST_F(SheetTest, TheCountOfElementsOutsideFollowsTheElements) {
    placeText(10, 10);
    placeText(250, 140);
    placeText(10, 300);
    chooseSize(u"Стандартная визитка (9x5)"_s);
    ASSERT_EQ(f().statusText(5), u"Вне листа: 2"_s);
    x().tree().SelectClickedElement(nodeControl(node(u"Текст_3"_s)));
    f().action(u"Action69"_s)->trigger(); // delete
    // Lets queued events run before the status text is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(f().statusText(5), u"Вне листа: 1"_s);
    x().tree().SelectClickedElement(nodeControl(node(u"Текст_2"_s)));
    // The frame moves the element selected just before. From 5 to -145 and from 5 to -95 is a
    // shift of -150 and -100, which brings the text from 250, 140 to 100, 40, inside the 270 x 150
    // sheet.
    drag(f().Shape1, QPoint(5, 5), QPoint(-145, -95));
    QCoreApplication::processEvents();
    // With nothing left outside, the text is empty and does not show a zero.
    EXPECT_TRUE(f().statusText(5).isEmpty()) << f().statusText(5).toStdString();
}
