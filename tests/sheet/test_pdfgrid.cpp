// QR modules of a PDF page on the pixel grid of the renderers that print it. A PDF's coordinates
// start at the bottom-left corner of its page and Ghostscript (as printers do) counts its pixels
// from there, while the page is written in whole points (A4: 842 for 841.89), so a grid counted
// from the page's top is off by a fraction of a pixel.
#include "sheet/core/sheetdocuments.h"
#include "support/pdftools.h"
#include "support/qrscene.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first page rasterised by Ghostscript at `dpi` without anti-aliasing, or a null image.
QImage rasteriseWithGhostscript(const QString& pdfPath, int dpi) {
    QTemporaryDir dir;
    const QString png = dir.filePath(u"page.png"_s);
    const ToolRun run = runTool(
        u"gs"_s, {u"-q"_s, u"-dSAFER"_s, u"-dBATCH"_s, u"-dNOPAUSE"_s, u"-sDEVICE=pnggray"_s,
                  u"-r%1"_s.arg(dpi), u"-dGraphicsAlphaBits=1"_s, u"-dTextAlphaBits=1"_s,
                  u"-dFirstPage=1"_s, u"-dLastPage=1"_s, u"-sOutputFile="_s + png, pdfPath});
    if (run.exitCode != 0)
        return {};
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

bool isDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The smallest rectangle of `within` holding every dark pixel.
QRect darkBounds(const QImage& image, const QRect& within) {
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (isDark(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Lengths of the runs of equal pixels along every row (or every column) of `area`, the runs cut
// by the area's edges left out.
std::set<int> runLengths(const QImage& image, const QRect& area, bool columns) {
    std::set<int> lengths;
    const int lines = columns ? area.width() : area.height();
    const int length = columns ? area.height() : area.width();
    for (int line = 0; line < lines; ++line) {
        const auto darkAt = [&](int i) {
            return columns ? isDark(image, area.left() + line, area.top() + i)
                           : isDark(image, area.left() + i, area.top() + line);
        };
        int start = 0;
        bool first = true;
        for (int i = 1; i <= length; ++i) {
            if (i < length && darkAt(i) == darkAt(i - 1))
                continue;
            if (!first && i < length)
                lengths.insert(i - start);
            first = false;
            start = i;
        }
    }
    return lengths;
}

// Runs that are not a whole number of modules of `module` pixels.
std::set<int> brokenRuns(const std::set<int>& runs, int module) {
    std::set<int> broken;
    for (int run : runs)
        if (run % module != 0)
            broken.insert(run);
    return broken;
}

std::string listed(const std::set<int>& runs) {
    std::string text;
    for (int run : runs)
        text += std::to_string(run) + ' ';
    return text;
}

struct Document {
    const char* name;
    QByteArray pdf;
    QRect firstCopy; // where the first copy's symbol is looked for, at 300 dpi
};

// Writes `pdf` and rasterises it at 300 dpi with `rasterise`; its first symbol's modules must be
// a whole number of pixels along rows, and along columns when `columns`.
void expectWholeModules(const Document& d, QImage (*rasterise)(const QString&, int),
                        const char* renderer, bool columns) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.pdf"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(d.pdf);
    file.close();
    SCOPED_TRACE(testing::Message() << d.name << ", " << renderer);
    const QImage page = rasterise(path, 300);
    ASSERT_FALSE(page.isNull());
    const QRect symbol = darkBounds(page, d.firstCopy & page.rect());
    ASSERT_FALSE(symbol.isEmpty());
    // One module is 1 mm: 12 units of the document, 12 pixels at 300 dpi.
    const int module = 12;
    EXPECT_EQ(symbol.width() % module, 0) << symbol.width();
    const std::set<int> rows = runLengths(page, symbol, false);
    EXPECT_EQ(brokenRuns(rows, module), std::set<int>{}) << "along rows: " << listed(rows);
    if (!columns)
        return;
    EXPECT_EQ(symbol.height() % module, 0) << symbol.height();
    const std::set<int> cols = runLengths(page, symbol, true);
    EXPECT_EQ(brokenRuns(cols, module), std::set<int>{}) << "along columns: " << listed(cols);
}

std::vector<Document> a4Documents() {
    SheetScene sheet = a4Sheet();
    sheet.Elements = {qrRecord(u"QR: Ссылка_1"_s, u"https://example.org/"_s, 100, 100)};
    // A 9 x 5 cm card, imposed on A4 as often as it fits inside 1 cm margins.
    SheetScene card = sheet;
    card.Size = QSize(270, 150);
    card.Elements = {qrRecord(u"QR: Ссылка_1"_s, u"https://example.org/"_s, 20, 20)};
    const PageImposition page{QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                              {1, 1, 1, 1},
                              FillMode::Maximal};
    return {{"A4 sheet", sheetPdf(sheet), QRect(0, 0, 2480, 1500)},
            {"cards imposed on A4", imposedPdf(card, page), QRect(0, 0, 1240, 700)}};
}

} // namespace

// Ghostscript counts from the bottom: modules must be whole pixels in both directions.
TEST(PdfGrid, ModulesAreWholePixelsCountedFromTheCornerPdfCoordinatesStartAt) {
    for (const Document& d : a4Documents()) {
        ASSERT_FALSE(d.pdf.isEmpty()) << d.name;
        expectWholeModules(d, rasteriseWithGhostscript, "Ghostscript", true);
        // poppler counts rows from the page's top edge, a fraction of a pixel away from the
        // bottom's grid; along rows both renderers count from the left edge.
        expectWholeModules(d, rasterisePdf, "pdftoppm", false);
    }
}

namespace {

// A paint device that counts the fills covering the whole of `sheet` (painter coordinates).
class FillCounter : public QPaintDevice {
  public:
    explicit FillCounter(QSize size) : engine_(QRectF(QPointF(0, 0), QSizeF(size))), size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    int wholeFills() const { return engine_.wholeFills; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 300;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

  private:
    struct Engine : QPaintEngine {
        explicit Engine(QRectF sheet) : QPaintEngine(AllFeatures), sheet(sheet) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawRects(const QRectF* rects, int count) override {
            for (int i = 0; i < count; ++i)
                wholeFills += rects[i].contains(sheet);
        }
        void drawRects(const QRect* rects, int count) override {
            for (int i = 0; i < count; ++i)
                wholeFills += QRectF(rects[i]).contains(sheet);
        }
        void drawPath(const QPainterPath& path) override {
            wholeFills += path.boundingRect().contains(sheet);
        }
        Type type() const override { return User; }
        QRectF sheet;
        int wholeFills = 0;
    };
    mutable Engine engine_;
    QSize size_;
};

} // namespace

TEST(PdfGrid, EachCopyFillsItsBackgroundOnce) {
    for (TColor colour : {clWhite, TColor(0x00E0F0FF)}) {
        SheetScene card;
        card.Size = QSize(270, 150);
        card.Color = colour;
        FillCounter device(card.Size);
        QPainter p(&device);
        drawSheet(p, card, QRectF(QPointF(0, 0), QSizeF(card.Size)));
        p.end();
        EXPECT_EQ(device.wholeFills(), 1) << std::hex << colour;
    }
}
