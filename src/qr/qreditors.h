#pragma once
// The payload editors: six panels stacked in Panel3 of the main window, one per group of QR
// kinds, each filling the host. Which control shows which field is the binding table of
// qr/core/qrkinds.h; this class builds the controls and moves texts between them and the fields.
#include "platform/core/controlprops.h"

#include <QObject>
#include <functional>
#include <map>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QStackedLayout;
class QTabWidget;
class QToolButton;
class QAction;
class QrDateEdit;

class QrEditors : public QObject {
    Q_OBJECT
  public:
    // Builds the panels into `host`; `check` is the action of the check button on Panel4.
    QrEditors(QWidget* host, QAction* check);

    // Called for every change of an editor (LabeledEdit1Change and Memo2Change).
    std::function<void()> OnChange;

    // Brings the kind's panel to the front; hidden and non-QR kinds leave the host as it is.
    void showPanelOf(int kind);
    // Puts the kind's fields into its controls without reporting changes.
    void fill(int kind, const QrFields& fields);
    // Copies the kind's controls into the fields (the prefix and suffix of services stay).
    void read(int kind, QrFields& fields) const;
    // Item of the network type list that the combo box's text names, -1 when none.
    int wifiTypeIndex() const;
    // The editor control with this objectName (nullptr when there is none).
    QWidget* control(const QString& name) const;
    QWidget* panelOf(int kind) const;

    QWidget *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr, *Panel8 = nullptr,
            *Panel9 = nullptr, *Panel10 = nullptr;
    QLabel* Label1 = nullptr; // title of the memo panel, set per kind
    QPlainTextEdit *Memo2 = nullptr, *Memo4 = nullptr, *Memo5 = nullptr, *Memo6 = nullptr;
    QToolButton* SpeedButton2 = nullptr; // "Проверка"
    QComboBox* ComboBox1 = nullptr;      // Wi-Fi network type
    QTabWidget *ExtendedNotebook1 = nullptr, *ExtendedNotebook2 = nullptr;
    QrDateEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr, *DateEdit3 = nullptr;
    QSpinBox *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr, *SpinEdit4 = nullptr;

  protected:
    // Entering an editor whose text is a placeholder ("<...") selects the whole text.
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QWidget* newPanel(const char* name);
    void buildMemoPanel(QAction* check);
    void buildEmailPanel();
    void buildSmsPanel();
    void buildWifiPanel();
    void buildBusinessCardPanel();
    void buildEventPanel();
    QLineEdit* labeledEdit(QWidget* parent, const char* name, const QString& caption);
    QSpinBox* spinEdit(const char* name, int maximum);
    QrDateEdit* dateEdit(const char* name);
    QPlainTextEdit* memo(QWidget* parent, const char* name);
    void connectChange(QWidget* control);
    void selectOnEnter(QWidget* control);

    QWidget* host_;
    QStackedLayout* stack_ = nullptr;
    std::map<QString, QWidget*> controls_;
};
