// Rendering the current QR element, and the colour, parameter and check commands.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "document/tree.h"
#include "platform/platform.h"
#include "prefs/settings.h"
#include "qr/core/qrcheck.h"
#include "qr/core/qrkinds.h"
#include "qr/core/qrsymbol.h"
#include "qr/qreditors.h"
#include "qr/qrkind.h"
#include "qr/qrparameterpanel.h"
#include "qr/qrscanwatch.h"
#include "qr/tqrimage.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QStatusBar>
#include <QUrl>

namespace {
// The status bar panel that tells why a symbol was not drawn.
constexpr int kProblemPanel = 5;
} // namespace

bool QrKind::QrRender() {
    Tqrimage* qr = current();
    if (!qr)
        return false;
    const QrFields& fields = qr->fields();
    // Set before drawing, so the title names the chosen quality even when the render fails.
    x_.f2.GroupBox15->setTitle(QCoreApplication::translate("QrKind", "Качество кода ") +
                               qrQualityName(fields.tb3));
    const QrPicture picture = renderQrPicture(encoder_, fields);
    if (picture.image.isNull()) {
        reportProblem(picture.error);
        return false;
    }
    // Read before the picture is replaced, so the element can get exactly this size back. create
    // and parametersChanged switch QrKeepSize off to take the picture's size instead.
    const QSize kept = qr->size();
    qr->setPicture(TPicture::fromImage(picture.image, QStringLiteral("TBitmap")));
    qr->resize(QrKeepSize ? kept : picture.image.size());
    clearProblem();
    return true;
}

void QrKind::reportProblem(const QString& why) {
    TForm1& f = x_.f1;
    // Only the first of several problems in a row saves the hint. With hint A and then problems B
    // and C, A stays saved; otherwise B would come back as the hint. An empty LastProblem means
    // there is no problem, so `why` must not be empty.
    if (LastProblem.isEmpty())
        HintBeforeProblem = f.Label18->text();
    LastProblem = why;
    f.Label18->setText(why);
    f.setStatusText(kProblemPanel, why);
    if (auto* panel =
            f.StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(kProblemPanel)))
        panel->setToolTip(why);
    scan_->redrawn(); // the symbol on the sheet no longer shows the payload
}

void QrKind::clearProblem() {
    if (LastProblem.isEmpty())
        return;
    TForm1& f = x_.f1;
    // The hint and the status text are put back only where they still show the problem; a text
    // written there since then stays.
    if (f.Label18->text() == LastProblem)
        f.Label18->setText(HintBeforeProblem);
    if (f.statusText(kProblemPanel) == LastProblem)
        f.setStatusText(kProblemPanel, QString());
    if (auto* panel =
            f.StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(kProblemPanel)))
        panel->setToolTip(QString());
    // Cleared last, because the comparisons above need the old text.
    LastProblem.clear();
}

// --- Colours

void QrKind::chooseColour(bool foreground) {
    Tqrimage* qr = current();
    if (!qr)
        return;
    // A reference into the element's fields: it gives the dialog its starting colour and later
    // receives the chosen one.
    TColor& colour = foreground ? qr->fields().fcl : qr->fields().bcl;
    const auto chosen = x_.platform.colorDialog(&x_.f1, colour);
    if (!chosen || *chosen == colour)
        return;
    // Taken only now, so that cancelling or picking the same colour leaves the project unmarked,
    // yet still before the field changes.
    x_.CheckpointCommand(0);
    colour = *chosen;
    QrRender();
}

void QrKind::toggleTransparent() {
    Tqrimage* qr = current();
    if (!qr)
        return;
    qr->setTransparent(!qr->Transparent());
    // The same two action states that select sets, so they also hold after a toggle.
    x_.f1.action(QStringLiteral("Action82"))->setEnabled(!qr->Transparent());
    x_.f1.action(QStringLiteral("Action83"))->setChecked(qr->Transparent());
}

void QrKind::standardColours() {
    Tqrimage* qr = current();
    if (!qr)
        return;
    if (qr->fields().fcl == clBlack && qr->fields().bcl == clWhite)
        return;
    x_.CheckpointCommand(0);
    qr->fields().fcl = clBlack;
    qr->fields().bcl = clWhite;
    QrRender();
}

// --- Parameters

void QrKind::showParametersForElement() {
    TForm1& f = x_.f1;
    TForm2& f2 = x_.f2;
    f2.showPanel(f2.GroupBox12);
    f2.show();
    f2.raise();
    placeQrParameterWindow(f2, *f.Panel11);
    x_.FrameCommand(3);
}

void QrKind::parametersChanged() {
    Tqrimage* qr = current();
    if (!qr)
        return;
    const TForm2& f2 = x_.f2;
    qr->fields().tb2 = f2.TrackBar1->value();
    qr->fields().tb1 = f2.TrackBar2->value();
    qr->fields().tb3 = f2.TrackBar3->value();
    // With the size kept, a new module size or quiet zone would leave the element as large as
    // before. The flag goes back on right after the render.
    QrKeepSize = false;
    QrRender();
    QrKeepSize = true;
    x_.FrameCommand(3);
}

void QrKind::showTrackBarValues(int size, int border, int quality) {
    const TForm2& f2 = x_.f2;
    // setValue reports a changed value at once. With the flag on, the first slider would start
    // parametersChanged while the other two still hold old values, and those would be written into
    // the current element.
    QrEditorsLive = false;
    f2.TrackBar1->setValue(size);
    f2.TrackBar2->setValue(border);
    f2.TrackBar3->setValue(quality);
    QrEditorsLive = true;
}

void QrKind::editStandardParameters() {
    TForm2& f2 = x_.f2;
    f2.showPanel(f2.GroupBox12);
    f2.show();
    f2.raise();
    placeQrParameterWindow(f2, *x_.f1.Panel11);
    // From here slider moves stop in TrackBar1Change, until "Ok", hiding the window or selecting a
    // QR element clears the flag.
    QrEditingStandard = true;
}

void QrKind::BitBtn2Click() {
    // When the panel was opened for an element the flag is off: its values are already in the
    // fields, and "Ok" leaves the settings alone.
    if (QrEditingStandard) {
        const TForm2& f2 = x_.f2;
        QrStandardParameters& standard = x_.settings().QrStandard;
        standard.size = f2.TrackBar1->value();
        standard.border = f2.TrackBar2->value();
        standard.quality = f2.TrackBar3->value();
        x_.SettingsCommand(2);
    }
    QrEditingStandard = false;
    QrEditorsLive = true;
    x_.ServiceCommand(10);
}

// --- Check

void QrKind::checkPayload() {
    Tqrimage* qr = current();
    if (!qr)
        return;
    const int kind = currentKind();
    // Composes again from the fields, so that the check uses the current payload. A failure has
    // already shown its reason and opens nothing; a kind that is not offered is checked with its
    // stored tx1.
    if (isOfferedQrKind(kind) && !compose(*qr, kind, editors_->wifiTypeIndex()))
        return;
    const QString& payload = qr->fields().tx1;
    const std::optional<QUrl> target = qrCheckTarget(payload);
    if (!target) {
        // The message quotes at most the first 200 characters of the payload.
        x_.ServiceCommand(21, QCoreApplication::translate(
                                  "QrKind", "Проверка открывает только адреса http, https и "
                                            "skype. Данные QR кода: «%1»")
                                  .arg(payload.left(200)));
        return;
    }
    x_.platform.openUrl(*target);
}
