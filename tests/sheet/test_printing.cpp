#include "app/tform2.h"
#include "platform/controls.h"
#include "sheet/output.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace {

// Rectangles (printer pixels) into which pictures were drawn on the printed PDF page: the page
// content streams are inflated and each picture's placement read from its transformation.
std::vector<QRect> drawnPictures(const QString& pdfPath) {
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    static const QRegularExpression streamStart(u"\\nstream\\r?\\n"_s);
    static const QRegularExpression placement(
        u"([\\d.]+) 0 0 ([\\d.]+) ([\\d.-]+) ([\\d.-]+) cm\\s+(\\d+) 0 0 -(\\d+) 0 \\d+ cm /Im\\d+\\s+Do"_s);
    std::vector<QRect> rects;
    const QString text = QString::fromLatin1(pdf);
    for (auto it = streamStart.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const qsizetype begin = m.capturedEnd();
        QByteArray data = pdf.mid(begin, pdf.indexOf("endstream", begin) - begin).trimmed();
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(1 << 20, sized.data());
        const QString content = QString::fromLatin1(qUncompress(sized + data));
        for (auto p = placement.globalMatch(content); p.hasNext();) {
            const auto d = p.next();
            rects.emplace_back(qRound(d.captured(3).toDouble()), qRound(d.captured(4).toDouble()),
                               qRound(d.captured(1).toDouble() * d.captured(5).toDouble()),
                               qRound(d.captured(2).toDouble() * d.captured(6).toDouble()));
        }
    }
    return rects;
}

} // namespace

class PrintTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        QPrinter& printer = platform->printer();
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        f().setSheetSize(270, 150); // a 9 x 5 cm business card
        f().action(u"Action39"_s)->trigger();
        f().action(u"Action48"_s)->trigger();
    }
    PrintPanel& panel() { return x().output().print; }
    void setMargins(double cm) {
        for (QDoubleSpinBox* m : {panel().FloatSpinEdit3, panel().FloatSpinEdit5,
                                  panel().FloatSpinEdit6, panel().FloatSpinEdit7})
            m->setValue(cm);
    }
    void chooseFill(int mode) { panel().RadioGroup2Items->button(mode)->click(); }
    std::vector<QRect> printed() {
        f().action(u"Action52"_s)->trigger();
        return drawnPictures(platform->tempPath(u"printed.pdf"_s));
    }
};

TEST_F(PrintTest, BusinessCardFillsTwoColumnsOfFiveRowsOnA4) {
    EXPECT_EQ(f().form2().currentPanel(), panel().GroupBox2);
    setMargins(1);
    chooseFill(1);
    const std::vector<QRect> rects = printed();
    ASSERT_EQ(rects.size(), 10u);
    // 9 x 5 cm at 1200 dpi is 4252 x 2362 printer pixels; 1 cm is 472.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(rects[i * 5 + j], QRect(472 + i * 4252, 472 + j * 2362, 4252, 2362));
    // After printing the output panel is in front again.
    EXPECT_EQ(f().form2().currentPanel(), x().output().panel.GroupBox1);
}

TEST_F(PrintTest, OtherFillModesPrintOneCopy) {
    setMargins(1);
    chooseFill(0);
    EXPECT_EQ(printed(), std::vector<QRect>{QRect(472, 472, 4252, 2362)});
    chooseFill(3);
    const std::vector<QRect> stretched = printed();
    ASSERT_EQ(stretched.size(), 1u);
    EXPECT_EQ(stretched[0].topLeft(), QPoint(472, 472));
    EXPECT_NEAR(stretched[0].width(), 9917 - 2 * 472, 2);
    EXPECT_NEAR(stretched[0].height(), 14033 - 2 * 472, 2);
}

TEST_F(PrintTest, SampleFollowsFillModeMarginsAndOrientation) {
    EXPECT_EQ(panel().Shape1->size(), QSize(120, 170));
    EXPECT_EQ(panel().Shape2->geometry(), panel().Shape1->geometry());
    setMargins(1);
    EXPECT_EQ(panel().Shape2->width(), 120 - 2 * 5);
    chooseFill(1);
    EXPECT_EQ(panel().Image4->picture().image().size(), QSize(98, 135)); // 2 x 5 copies
    EXPECT_EQ(panel().Image4->size(), QSize(98, 135));
    chooseFill(3);
    EXPECT_TRUE(panel().Image4->props().Stretch);
    EXPECT_EQ(panel().Image4->geometry(), panel().Shape2->geometry());

    panel().RadioGroup1Items->button(1)->click();
    EXPECT_EQ(platform->printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(panel().Shape1->size(), QSize(170, 120));
}

TEST_F(PrintTest, CancelAndPrinterSetup) {
    platform->printerSetupAnswers.push_back(false);
    f().action(u"Action54"_s)->trigger();
    EXPECT_EQ(f().form2().currentPanel(), panel().GroupBox2);
    f().action(u"Action53"_s)->trigger();
    EXPECT_EQ(f().form2().currentPanel(), x().output().panel.GroupBox1);
}
