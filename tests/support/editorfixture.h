#pragma once
// Builds the two windows and the document logic with the fake platform, runs the start-up
// sequence, and offers the gestures a user makes: start a placement and click the sheet, pick a
// node in the tree, drag the frame.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "support/fakeplatform.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class QTreeWidgetItem;
class QToolButton;

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Exsystem& x() { return form->x(); }
    TForm1& f() { return *form; }

    // Clicks a tool button as the user does.
    void click(QToolButton* button);
    // Moves the mouse over the placement overlay to (px, py) and clicks there.
    void clickSheetAt(int px, int py);
    // Starts a placement with the text or picture button and clicks the sheet.
    void placeWith(QToolButton* button, int px, int py);
    // Triggers the kind item `kind` of a kind menu and clicks the sheet.
    void placeKind(int kind, int px, int py);
    // The node with this text, or nullptr.
    QTreeWidgetItem* node(const QString& text) const;
    // Clicks a tree node (selection through Action25).
    void clickNode(QTreeWidgetItem* node);
    // Presses at `from` inside a frame shape, moves to `to` (same coordinates), releases.
    void drag(QWidget* shape, QPoint from, QPoint to);
    QStringList nodeTexts() const;

    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<TForm1> form;
};
