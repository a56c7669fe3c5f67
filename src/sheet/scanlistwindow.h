#pragma once
// The list of a sheet check: one line per visible QR element, "✔" or "⚠" with the reason, in a
// window of its own that never blocks the editor. A click on a line selects that element.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

struct ScanListLine {
    QString text;
    bool readable = false;
    QPointer<QWidget> element;
};

class ScanListWindow : public QWidget {
  public:
    // `select` is called with the element of a clicked line (still on the sheet).
    ScanListWindow(QWidget* owner, std::function<void(QWidget*)> select);

    // Fills the list, captions the window with what was checked and shows it beside the editor.
    // `note` follows the summary when a symbol fails.
    void showLines(const QString& checked, const std::vector<ScanListLine>& lines,
                   const QString& note = {});
    // The list opens beside `window` (when shown) instead of over it.
    void keepClearOf(QWidget* window);

    QLabel* Summary = nullptr;    // how many symbols read
    QListWidget* Lines = nullptr; // one line per QR element
    QPushButton* Close = nullptr; // "Закрыть"

  private:
    void place();

    std::function<void(QWidget*)> select_;
    QPointer<QWidget> clearOf_;
    std::vector<QPointer<QWidget>> elements_;
    bool placed_ = false; // moved beside the editor once; later the user's place is kept
};
