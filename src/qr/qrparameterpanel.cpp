#include "qr/qrparameterpanel.h"

#include "app/tform2.h"
#include "qr/core/qrsymbol.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QGroupBox* trackBox(QWidget* parent, const char* name, const QString& title, QSlider*& bar,
                    const char* barName, int minimum, int maximum, int value) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    auto* col = new QVBoxLayout(box);
    bar = new QSlider(Qt::Horizontal, box);
    bar->setObjectName(QLatin1String(barName));
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->setTickPosition(QSlider::TicksBothSides);
    bar->setTickInterval(1);
    bar->setPageStep(1);
    col->addWidget(bar);
    return box;
}

} // namespace

QLabel* buildQrParameterPanel(TForm2& f2) {
    auto* panel = new QGroupBox;
    panel->setObjectName(QStringLiteral("GroupBox12"));
    f2.GroupBox12 = panel;
    auto* col = new QVBoxLayout(panel);
    f2.StaticText5 =
        new QLabel(QCoreApplication::translate("QrParameterPanel", "Параметры QR кода"), panel);
    f2.StaticText5->setObjectName(QStringLiteral("StaticText5"));
    f2.StaticText5->setAlignment(Qt::AlignCenter);
    QFont font = f2.StaticText5->font();
    font.setPixelSize(25);
    f2.StaticText5->setFont(font);
    col->addWidget(f2.StaticText5);
    f2.GroupBox13 = trackBox(
        panel, "GroupBox13", QCoreApplication::translate("QrParameterPanel", "Масштаб изображения"),
        f2.TrackBar1, "TrackBar1", kQrModuleMin, kQrModuleMax, kQrDefaultModule);
    f2.GroupBox14 =
        trackBox(panel, "GroupBox14",
                 QCoreApplication::translate("QrParameterPanel", "Размер внешнего поля"),
                 f2.TrackBar2, "TrackBar2", kQrMarginMin, kQrMarginMax, kQrDefaultMargin);
    f2.GroupBox15 = trackBox(
        panel, "GroupBox15", QCoreApplication::translate("QrParameterPanel", "Качество кода"),
        f2.TrackBar3, "TrackBar3", kQrQualityMin, kQrQualityMax, kQrDefaultQuality);
    for (QGroupBox* box : {f2.GroupBox13, f2.GroupBox14, f2.GroupBox15})
        col->addWidget(box);
    auto* verdict = new QLabel(panel);
    verdict->setObjectName(QStringLiteral("LabelScanVerdict"));
    verdict->setWordWrap(true);
    col->addWidget(verdict);
    f2.BitBtn3 = new QPushButton(QStringLiteral("Ok"), panel);
    f2.BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    col->addWidget(f2.BitBtn3, 0, Qt::AlignHCenter);
    f2.addPanel(panel);
    return verdict;
}
