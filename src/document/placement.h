#pragma once
// Placement of new elements: choosing a kind puts a transparent overlay (Shape6) over the sheet
// with a yellow label that follows the mouse; a click on the sheet creates the element there.
// Groups skip the placement. The placement is on exactly while Shape6 is visible.
class Exsystem;
class QAction;
class QMenu;
class QToolButton;

class Placement {
  public:
    explicit Placement(Exsystem& x) : x_(x) {}
    void PlacementCommand(int code);

    bool isOn() const;
    // The text and picture buttons.
    void ToolButton68Click(QToolButton* sender);
    // Every kind item of the shape, line and QR menus.
    void MenuItem2Click(QAction* item);
    // A kind menu opens with `button` as its tool button.
    void kindMenuPopup(QToolButton* button);
    void PopupMenu3Close();
    void PopupMenu4Close();
    void PopupMenu5Close();
    void Shape6MouseMove(int x, int y);
    void Action4Execute();
    void ToolButton17Click(QToolButton* sender);
    // The "Объекты" menu items that open a kind menu at the mouse cursor.
    void popupAtCursor(QMenu* menu);

  private:
    void start();
    void follow();
    void stop();
    Exsystem& x_;
};
