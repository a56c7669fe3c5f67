#pragma once
// The auxiliary tool window: a stack of panels of which one is in front. Showing a panel brings
// its group box to the front and shows the window beside the main window, non-modal.
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QSlider;
class QStackedLayout;
class QToolButton;

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

    // Adds a panel to the stack (panels fill the window).
    void addPanel(QGroupBox* panel);
    void showPanel(QWidget* panel);
    QWidget* currentPanel() const;
    // Makes the window visible over `owner`, centred on it, and brings it to the front.
    void showOver(QWidget* owner);
    // The same, centred over `owner` even when the window was already open elsewhere: a prompt
    // opens in one place every time.
    void showCentredOver(QWidget* owner);

    void setMessage(const QString& text, bool error);

    // The stretched background picture of the interface theme, under every panel.
    QLabel* Image2 = nullptr;

    // "Сохранение проекта": closing with unsaved changes.
    QGroupBox* GroupBox5 = nullptr;
    QLabel* Image5 = nullptr; // picture of the sheet
    QToolButton *ToolButton30 = nullptr, *ToolButton9 = nullptr, *ToolButton7 = nullptr,
                *ToolButton8 = nullptr;
    // "Открытый проект был изменен": unsaved changes before a new project or an open.
    QGroupBox* GroupBox7 = nullptr;
    QLabel* Image6 = nullptr;
    QToolButton *ToolButton31 = nullptr, *ToolButton13 = nullptr, *ToolButton11 = nullptr,
                *ToolButton12 = nullptr;
    // Message panel.
    QGroupBox* GroupBox11 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BitBtn2 = nullptr; // "Ok"
    // "Шифрование проекта": the user's project key (built in storage/cipherpanel.cpp).
    QGroupBox* GroupBox17 = nullptr;
    QLabel* Image10 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* LabeledEdit3 = nullptr; // "Шифр "
    QLineEdit* LabeledEdit4 = nullptr; // "Шифр (повторный ввод)"
    QCheckBox* CheckBox1 = nullptr;    // "Включить шифрование"
    QCheckBox* CheckBox2 = nullptr;    // "Надёжная защита (файл читает только эта программа)"
    QLabel* StaticText2 = nullptr;     // what each form of the file protects against
    QPushButton* BitBtn5 = nullptr;    // "Ok"
    // "Параметры QR кода": the QR parameters (built by the QR subsystem, qr/qrparameterpanel.cpp).
    QGroupBox* GroupBox12 = nullptr;
    QLabel* StaticText5 = nullptr;
    QGroupBox *GroupBox13 = nullptr, *GroupBox14 = nullptr, *GroupBox15 = nullptr;
    QSlider* TrackBar1 = nullptr;   // module size 1..30
    QSlider* TrackBar2 = nullptr;   // quiet zone 0..15
    QSlider* TrackBar3 = nullptr;   // quality 1..4
    QPushButton* BitBtn3 = nullptr; // "Ok"

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    QGroupBox* buildLifeCyclePanel(const char* name, const QString& title, QLabel*& picture,
                                   std::initializer_list<QToolButton**> buttons,
                                   std::initializer_list<const char*> names);
    void buildMessagePanel();
    void keepOnScreen();
    void showOver(QWidget* owner, bool centre);
    void buildCipherPanel();
    QStackedLayout* stack_ = nullptr;
};
