/*
 * Carries out numbered commands on the current QR element: creating, selecting and restoring it,
 * and recomposing its payload as the user types. An edit travels from the editors' OnChange
 * through command 30 to payloadChanged, which reads the controls into the element's fields,
 * composes tx1 from them and renders. Slider moves take a parallel way through command 18. Both
 * ways pass only while QrEditorsLive is on, so code that fills the controls itself has to switch
 * it off first.
 */
#include "qr/qrkind.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "document/frame.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrkinds.h"
#include "qr/core/qrsymbol.h"
#include "qr/qreditors.h"
#include "qr/qrparameterpanel.h"
#include "qr/qrscanwatch.h"
#include "qr/tqrimage.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>
#include <algorithm>

namespace {

// Closing the auxiliary window in any way but "Ok" ends the editing of the standard parameters
// without saving them. Owned by the QR subsystem, so it goes (and stops watching) with it.
class Form2HideWatch : public QObject {
  public:
    explicit Form2HideWatch(bool& flag) : flag_(flag) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide)
            flag_ = false;
        // The event is only observed; returning true would keep it from the window.
        return false;
    }

  private:
    // Refers to a member of QrKind that is declared before hideWatch_, so the watch is destroyed
    // first and the reference stays valid.
    bool& flag_;
};

} // namespace

QrKind::QrKind(Exsystem& x) : x_(x) {
    TForm1& f = x_.f1;
    editors_ = std::make_unique<QrEditors>(f.Panel3, f.action(QStringLiteral("Action87")));
    editors_->OnChange = [this] { LabeledEdit1Change(); };
    // Creates the sliders and the "Ok" button that are connected below, so it has to run before
    // those connections.
    scanPanelLine_ = buildQrParameterPanel(x_.f2);
    buildScanDisplay();
    TForm2& f2 = x_.f2;
    // The watch is also the context of the connections: they end with this object.
    hideWatch_ = std::make_unique<Form2HideWatch>(QrEditingStandard);
    for (QSlider* bar : {f2.TrackBar1, f2.TrackBar2, f2.TrackBar3})
        QObject::connect(bar, &QSlider::valueChanged, hideWatch_.get(),
                         [this] { TrackBar1Change(); });
    QObject::connect(f2.BitBtn3, &QPushButton::clicked, hideWatch_.get(),
                     [this] { BitBtn2Click(); });
    f2.installEventFilter(hideWatch_.get());
}

// The scan watch goes first: it waits for a running check, whose verdict needs the lines.
QrKind::~QrKind() {
    scan_.reset();
}

void QrKind::QrCommand(int code) {
    // Selecting, showing the parameter window or the standard parameters and checking the
    // payload change nothing; the colour commands mark the project only when a colour changes.
    constexpr int kNoChangeOfTheirOwn[] = {2, 13, 14, 16, 17, 27, 31};
    // The checkpoint comes before the switch, so before the element changes. Code 30 is not in the
    // list and takes it here; code 14 is, and chooseColour takes it itself once a different colour
    // has been picked.
    if (std::find(std::begin(kNoChangeOfTheirOwn), std::end(kNoChangeOfTheirOwn), code) ==
        std::end(kNoChangeOfTheirOwn))
        x_.CheckpointCommand(0);
    switch (code) {
    case 1: create(); break;
    case 2: select(); break;
    case 4: restore(); break;
    case 13: chooseColour(true); break;
    case 14: chooseColour(false); break;
    case 15: toggleTransparent(); break;
    case 16: standardColours(); break;
    case 17: showParametersForElement(); break;
    case 18: parametersChanged(); break;
    case 27: editStandardParameters(); break;
    case 30: payloadChanged(); break;
    case 31: checkPayload(); break;
    default: break;
    }
}

Tqrimage* QrKind::current() const {
    return qobject_cast<Tqrimage*>(x_.tree().CurrentElement.data());
}

int QrKind::currentKind() const {
    const QTreeWidgetItem* node = x_.tree().selectedNode();
    // The selected node can stand for another control than CurrentElement; its kind must not be
    // applied to this element's fields.
    if (!node || !current() || nodeControl(node) != current())
        return 0;
    return nodeKind(node);
}

void QrKind::LabeledEdit1Change() {
    if (QrEditorsLive)
        QrCommand(30);
}

void QrKind::TrackBar1Change() {
    // While the standard parameters are edited the sliders hold settings values, which must not
    // reach the selected element.
    if (QrEditorsLive && !QrEditingStandard)
        QrCommand(18);
}

// --- Life cycle

void QrKind::create() {
    Tree& t = x_.tree();
    const TForm2& f2 = x_.f2;
    auto* qr = new Tqrimage();
    // Set before the render below, which draws whatever current() returns.
    t.CurrentElement = qr;
    qr->setGeometry(t.PlacementX, t.PlacementY, 90, 90);
    QrFields& fields = qr->fields();
    // The numbers cross over: TrackBar2 holds the quiet zone (tb1) and TrackBar1 the module size
    // (tb2). select and parametersChanged keep the same crossing.
    fields.tb1 = f2.TrackBar2->value();
    fields.tb2 = f2.TrackBar1->value();
    fields.tb3 = f2.TrackBar3->value();
    fields.fcl = clBlack;
    fields.bcl = clWhite;
    ImageProps props = qr->props();
    props.Stretch = true;
    props.Proportional = true;
    qr->setProps(props);
    t.adoptControl(qr);
    x_.TreeCommand(7);
    const int kind = t.CurrentKind;
    setInitialQrFields(kind, fields);
    // The new element's own network type decides, not what the editor last showed.
    const auto types = qrWifiTypes();
    // Finds the position of the name stored in tx[2]: a match with the third name gives 2, no
    // match gives -1.
    const auto type = std::find_if(types.begin(), types.end(), [&](const char* name) {
        return fields.tx[2] == QLatin1String(name);
    });
    compose(*qr, kind, type == types.end() ? -1 : int(type - types.begin()));
    // Off for this one render, so the provisional 90 by 90 gives way to the picture's own size.
    // When nothing can be drawn, 90 by 90 stays.
    QrKeepSize = false;
    QrRender();
    QrKeepSize = true;
}

void QrKind::restore() {
    if (Tqrimage* qr = x_.tree().restoreControl<Tqrimage>()) {
        // Only a damaged file holds a quality outside 1..4.
        qr->fields().tb3 = std::clamp(qr->fields().tb3, kQrQualityMin, kQrQualityMax);
    }
}

void QrKind::select() {
    TForm1& f = x_.f1;
    x_.CheckpointCommand(1);
    x_.HideEditingPanels();
    Tqrimage* qr = current();
    if (!qr)
        return;
    f.GroupBox11->setTitle(QCoreApplication::translate("QrKind", "QR код"));
    f.GroupBox11->show();
    f.Panel3->show();
    // The parameters are size, border, quality, hence tb2 before tb1.
    showTrackBarValues(qr->fields().tb2, qr->fields().tb1, qr->fields().tb3);
    // Selecting a QR element ends the editing of the standard parameters; otherwise slider moves
    // would go on being ignored for it.
    QrEditingStandard = false;
    x_.f2.showPanel(x_.f2.GroupBox12);
    f.action(QStringLiteral("Action82"))->setEnabled(!qr->Transparent());
    f.action(QStringLiteral("Action83"))->setChecked(qr->Transparent());
    f.action(QStringLiteral("Action87"))->setVisible(true);
    x_.frame().Action0Target = QStringLiteral("Action29");
    fillEditors(*qr, currentKind());
    QrRender();
    scan_->watch(qr);
    // Makes the element square by its shorter side: 120 by 90 becomes 90 by 90.
    if (qr->width() >= qr->height())
        qr->resize(qr->height(), qr->height());
    else
        qr->resize(qr->width(), qr->width());
    x_.FrameCommand(1);
    x_.FrameCommand(3);
    x_.frame().QrKeepSquare = true;
}

// Step 2: the kind's panel in front, filled from the element.
void QrKind::fillEditors(const Tqrimage& qr, int kind) {
    if (!isOfferedQrKind(kind))
        return;
    QrEditorsLive = false;
    editors_->showPanelOf(kind);
    if (editors_->panelOf(kind) == editors_->Panel4) {
        // Several kinds share Panel4, so its title and the check button are set anew for each;
        // select has just made the button visible for the other panels.
        editors_->Label1->setText(qrMemoTitle(kind, qr.fields()));
        x_.f1.action(QStringLiteral("Action87"))->setVisible(qrCheckShown(kind));
    }
    editors_->fill(kind, qr.fields());
    QrEditorsLive = true;
}

// --- Payload

bool QrKind::compose(Tqrimage& qr, int kind, int wifiTypeIndex) {
    const QrComposition c = composeQrPayload(kind, qr.fields(), wifiTypeIndex, QLocale());
    if (c.status == QrComposition::Failed) {
        reportProblem(c.error);
        return false;
    }
    // Any status other than Failed and Composed leaves the stored tx1 as it is and still counts as
    // success.
    if (c.status == QrComposition::Composed)
        qr.fields().tx1 = c.payload;
    return true;
}

void QrKind::payloadChanged() {
    Tqrimage* qr = current();
    if (!qr)
        return;
    const int kind = currentKind();
    if (!isOfferedQrKind(kind))
        return;
    // The fields take the typed texts even if composing then fails; in that case tx1 and the
    // picture stay at the last payload that worked.
    editors_->read(kind, qr->fields());
    if (!compose(*qr, kind, editors_->wifiTypeIndex()))
        return;
    QrRender();
    x_.FrameCommand(3);
}
