/*
 * Builds the parameter panel of the auxiliary window and places that window over the work area.
 * One helper makes each slider box from a range, a start value and a function that turns a value
 * into its text. The widgets go into TForm2's members, through which QrKind connects and reads
 * them; only the texts beside the sliders are kept up to date here.
 */
#include "qr/qrparameterpanel.h"

#include "app/tform2.h"
#include "qr/core/qrparameters.h"
#include "qr/core/qrsymbol.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

// A slider with its value written beside it, kept up to date as the slider moves.
QGroupBox* trackBox(QWidget* parent, const char* name, const QString& title, QSlider*& bar,
                    const char* barName, int minimum, int maximum, int value,
                    std::function<QString(int)> shown) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout(box);
    bar = new QSlider(Qt::Horizontal, box);
    bar->setObjectName(QLatin1String(barName));
    // The range goes first: setValue limits the value to the range in force, which for a new
    // slider is 0 to 99.
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->setTickPosition(QSlider::TicksBothSides);
    bar->setTickInterval(1);
    bar->setPageStep(1);
    row->addWidget(bar, 1);
    auto* label = new QLabel(box);
    label->setObjectName(QLatin1String(barName) + QStringLiteral("Value"));
    // As wide as the widest value, so that the slider keeps its length while it moves.
    int widest = 0;
    // Every value is measured, because the last one need not be the widest: of the letters L, M, Q
    // and H it is not H in many fonts.
    for (int v = minimum; v <= maximum; ++v)
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(shown(v)));
    label->setMinimumWidth(widest + 4);
    label->setText(shown(value));
    row->addWidget(label);
    // The label is the context, so the connection ends with it; the lambda keeps its own copy of
    // `shown`.
    QObject::connect(bar, &QSlider::valueChanged, label,
                     [label, shown](int v) { label->setText(shown(v)); });
    return box;
}

QLabel* valueLabel(QGroupBox* box) {
    // Relies on the box holding a single QLabel; with a second one the wrong label could be
    // returned.
    return box->findChild<QLabel*>();
}

QString moduleText(int pixels) {
    return QCoreApplication::translate("QrParameterPanel", "%1 пикс.").arg(pixels);
}

QString marginText(int modules) {
    return QCoreApplication::translate("QrParameterPanel", "%1 мод.").arg(modules);
}

// The error-correction level's letter; the box's title names the level in words.
QString qualityText(int tb3) {
    // The index has to stay within 0 to 3 for every value from kQrQualityMin to kQrQualityMax.
    static constexpr char kLevels[] = {'L', 'M', 'Q', 'H'};
    return QString(QLatin1Char(kLevels[qrLevelIndex(tb3)]));
}

} // namespace

QLabel* buildQrParameterPanel(TForm2& f2) {
    // Created without a parent and passed to the window by addPanel once it is complete.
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
        f2.TrackBar1, "TrackBar1", kQrModuleMin, kQrModuleMax, kQrDefaultModule, moduleText);
    f2.GroupBox14 = trackBox(
        panel, "GroupBox14",
        QCoreApplication::translate("QrParameterPanel", "Размер внешнего поля"), f2.TrackBar2,
        "TrackBar2", kQrMarginMin, kQrMarginMax, kQrDefaultMargin, marginText);
    f2.GroupBox15 = trackBox(
        panel, "GroupBox15", QCoreApplication::translate("QrParameterPanel", "Качество кода"),
        f2.TrackBar3, "TrackBar3", kQrQualityMin, kQrQualityMax, kQrDefaultQuality, qualityText);
    // The three values take one width, so that the three sliders are as long as each other.
    int valueWidth = 0;
    for (QGroupBox* box : {f2.GroupBox13, f2.GroupBox14, f2.GroupBox15}) {
        col->addWidget(box);
        // With minimum widths of 60, 48 and 16 all three labels get 60.
        valueWidth = std::max(valueWidth, valueLabel(box)->minimumWidth());
    }
    for (QGroupBox* box : {f2.GroupBox13, f2.GroupBox14, f2.GroupBox15})
        valueLabel(box)->setMinimumWidth(valueWidth);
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

void placeQrParameterWindow(TForm2& f2, const QWidget& workArea) {
    const QRect area(workArea.mapToGlobal(QPoint(0, 0)), workArea.size());
    const QRect frame = f2.frameGeometry();
    // QRect::right() is the last column inside, hence the + 1. An area from 100 with width 800 has
    // right() 899, so a window 300 wide goes to 900 - 300 = 600. One 900 wide would start at 0,
    // and max moves it to the area's left edge at 100.
    f2.move(std::max(area.left(), area.right() + 1 - frame.width()), area.top());
}
