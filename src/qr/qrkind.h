#pragma once
// QR elements: creation, selection and restoring, rendering through the encoder, the colour,
// parameter and check commands, and the payload editors that redraw the symbol on every change.
#include "qr/core/qrencoder.h"
#include "qr/core/scanrules.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Exsystem;
class QLabel;
class QObject;
class QrEditors;
class QrScanWatch;
class Tqrimage;
struct QrFields;

class QrKind {
  public:
    explicit QrKind(Exsystem& x);
    ~QrKind();
    void QrCommand(int code);

    // Draws the current element's symbol from its fields. A payload that cannot be drawn keeps
    // the previous picture and says why in the hint box and the status bar; returns whether a
    // new picture was drawn.
    bool QrRender();
    // "Ok" of the parameter panel: saves the standard parameters when they were being edited,
    // then hides the auxiliary window.
    void BitBtn2Click();
    // Sets the three track bars (module size, quiet zone, quality) without acting on any
    // element: the standard parameters read from the settings, or a selected element's.
    void showTrackBarValues(int size, int border, int quality);
    // A parameter track bar moved.
    void TrackBar1Change();
    // A payload editor changed (LabeledEdit1Change and Memo2Change).
    void LabeledEdit1Change();

    QrEditors& editors() { return *editors_; }
    // The live scan check of the selected element.
    QrScanWatch& scanWatch() { return *scan_; }

    // Changes in the payload editors and the track bars act on the current element; off while
    // the system fills those controls itself.
    bool QrEditorsLive = true;
    // A render gives the element back its size; off, the element takes the picture's size.
    bool QrKeepSize = true;
    // The parameter panel is open for the standard parameters (Action91): track bar moves then
    // change no element, and "Ok" saves them.
    bool QrEditingStandard = false;
    // Why the last render or composition drew nothing; empty after a successful one.
    QString LastProblem;
    QString HintBeforeProblem;

  private:
    Tqrimage* current() const;
    // Kind of the selected node when it stands for the current element, else 0.
    int currentKind() const;
    void create();
    void select();
    void restore();
    void payloadChanged();
    // Step 4: composes tx1; false (and the reason shown) when a field does not convert.
    bool compose(Tqrimage& qr, int kind, int wifiTypeIndex);
    void chooseColour(bool foreground);
    void toggleTransparent();
    void standardColours();
    void showParametersForElement();
    void parametersChanged();
    void editStandardParameters();
    void checkPayload();
    void fillEditors(const Tqrimage& qr, int kind);
    void reportProblem(const QString& why);
    void clearProblem();
    // The live scan check: its two display lines, what a check copies, and showing a verdict.
    void buildScanDisplay();
    std::function<ScanVerdict()> scanSnapshot();
    void showScanVerdict(const std::optional<ScanVerdict>& verdict);

    Exsystem& x_;
    QrEncoderLibrary encoder_;
    std::unique_ptr<QrEditors> editors_;
    std::unique_ptr<QObject> hideWatch_;
    std::unique_ptr<QrScanWatch> scan_;
    QLabel* scanPanelLine_ = nullptr;  // on the parameter panel
    QLabel* scanStatusLine_ = nullptr; // in the status bar
    std::unique_ptr<QObject> toolBoxWatch_;
};
