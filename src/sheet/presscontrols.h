#pragma once
// The print shop's controls: "Вылет под обрез" and "Метки обреза" on the output and print panels
// (one setting shown on both, kept in the settings folder), and "Оборот…", which chooses a
// second project as the back of the card (on the print panel and the data panel).
#include "sheet/core/pressmarks.h"
#include "sheet/core/sheetrender.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class Exsystem;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QToolButton;

// "Оборот…", the name of the chosen back and a button that drops it.
class BackChooser : public QWidget {
  public:
    BackChooser(Exsystem& x, const QString& objectName, QWidget* parent);
    // The chosen project, empty when the card has no back.
    const QString& path() const { return path_; }
    // The back's sheet for a front of `front` sheet pixels: nothing without a back; false (after
    // showing why) when it cannot be read or is not the front's size.
    bool backScene(QSize front, std::optional<SheetScene>* back) const;
    void setPath(const QString& path);

    QToolButton* ChooseButton = nullptr; // "Оборот…"
    QToolButton* ClearButton = nullptr;  // drops the back
    QLabel* NameLabel = nullptr;

  private:
    void choose();

    Exsystem& x_;
    QString path_;
};

// Bleed and crop marks on the output and print panels, and how a duplex sheet turns over.
class PressControls {
  public:
    PressControls(Exsystem& x, QBoxLayout* outputColumn, int outputRow, QBoxLayout* printColumn,
                  int printRow, QWidget* printPanel);
    // The settings as shown, read from the settings folder the first time.
    PressOptions options();
    // Shows `press` on both panels.
    void show(const PressOptions& press);
    // Called after the user changed a setting.
    void onChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // Per panel: the output panel's first, the print panel's second.
    std::vector<QDoubleSpinBox*> BleedFields;
    std::vector<QCheckBox*> CropMarkBoxes;
    QComboBox* DuplexBox = nullptr; // on the print panel, beside the back
    BackChooser* Back = nullptr;    // the print panel's "Оборот…"

  private:
    PressOptions shown() const;
    void load();
    void adopt(double bleed, bool cropMarks);
    void store() const;

    Exsystem& x_;
    bool loaded_ = false; // the settings are read after the panels are built
    std::function<void()> changed_;
};
