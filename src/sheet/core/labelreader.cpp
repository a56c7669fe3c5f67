/*
 * Parses one XML file of label data into plain values, the root element deciding whether products,
 * papers or categories come out. readLabelFile() hands a LabelFileReader its own contents to fill;
 * read() walks the tree through readChildren(), and the attribute helpers convert and check the
 * values, lengths through labelLength(). A fault at any depth is thrown as a FileFault, which ends
 * the walk; readLabelFile() catches it, empties the contents and leaves just the message. Named
 * papers and aliases stay unresolved here and are matched up by LabelRegistry::load().
 */
#include "sheet/core/labelreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

// Applies to the whole product, all frames and layouts together. A single layout of 1000 by 1000
// passes count() but makes 1000000 labels, so it is refused here.
constexpr int kMaxLabelsPerSheet = 10000;

// A fault of the file: the reader stops at the first one.
struct FileFault {
    // The bare message; readLabelFile() adds the file's name and the line when it catches the
    // fault.
    QString what;
};

class LabelFileReader {
    // Gives tr() the context "LabelFileReader", the same one the free functions below pass to
    // translate(), so all messages of the reader share one set of translations.
    Q_DECLARE_TR_FUNCTIONS(LabelFileReader)

  public:
    LabelFileReader(QIODevice& device, LabelFileContents& out) : xml_(&device), out_(out) {}

    void read() {
        // Also false for an empty device or one that breaks before its first tag; both are
        // reported as a missing root element.
        if (!xml_.readNextStartElement())
            fail(tr("нет корневого элемента"));
        const QStringView root = xml_.name();
        if (root == u"Glabels-templates")
            readChildren([this](QStringView name) {
                if (name == u"Template")
                    readTemplate();
                else
                    xml_.skipCurrentElement();
            });
        else if (root == u"Glabels-paper-sizes")
            readChildren([this](QStringView name) {
                if (name == u"Paper-size")
                    out_.Papers.push_back({required(u"id"), text(u"_name", text(u"name")),
                                           QSizeF(length(u"width"), length(u"height"))});
                // The values sit in attributes, so they must be read before this call moves the
                // parser on to the end tag.
                xml_.skipCurrentElement();
            });
        else if (root == u"Glabels-categories")
            readChildren([this](QStringView name) {
                if (name == u"Category")
                    out_.Categories.push_back({required(u"id"), text(u"_name", text(u"name"))});
                xml_.skipCurrentElement();
            });
        else if (root == u"Glabels-vendors")
            xml_.skipCurrentElement();
        else
            fail(tr("неизвестный корневой элемент <%1>").arg(root));
        // Whatever follows the root must still be well-formed.
        while (!xml_.atEnd())
            xml_.readNext();
        // atEnd() also turns true on a parse error, so the loop's end alone does not show that the
        // file was well-formed.
        if (xml_.hasError())
            fail(xml_.errorString());
    }

    // The line the parser has reached, not always where the bad value stands: a template without
    // labels is only noticed after its children, so the message points to its end tag.
    qint64 line() const { return xml_.lineNumber(); }

  private:
    // Calls `child` for each direct child element. The callback must leave the parser on that
    // child's end tag, by skipCurrentElement() or by a nested readChildren(); otherwise the next
    // readNextStartElement() would descend into the child and take its children for siblings.
    template <class Child> void readChildren(Child child) {
        while (xml_.readNextStartElement())
            child(xml_.name());
        // readNextStartElement() returns false both at the parent's end tag and on broken XML;
        // only this check tells them apart.
        if (xml_.hasError())
            fail(xml_.errorString());
    }

    // Being [[noreturn]], it lets the helpers below end a branch with fail() without returning a
    // value.
    [[noreturn]] void fail(const QString& what) { throw FileFault{what}; }

    // The fallback stands in for a missing attribute only; one that is present but empty gives an
    // empty string. Callers nest two calls to prefer one spelling: text(u"_name", text(u"name"))
    // takes _name when there is one, else name.
    QString text(QStringView attribute, const QString& fallback = {}) const {
        const QXmlStreamAttributes a = xml_.attributes();
        return a.hasAttribute(attribute.toString()) ? a.value(attribute.toString()).toString()
                                                    : fallback;
    }

    // Blank counts as missing: the value is trimmed before the test, and the trimmed form is
    // returned.
    QString required(QStringView attribute) {
        const QString value = text(attribute).trimmed();
        if (value.isEmpty())
            fail(tr("у <%1> нет атрибута %2").arg(xml_.name(), attribute));
        return value;
    }

    // Without a fallback the attribute must be there. The fallback does not cover a bad value: "5
    // feet" or a negative length fails even where the attribute is optional.
    double length(QStringView attribute, std::optional<double> fallback = std::nullopt) {
        if (!xml_.attributes().hasAttribute(attribute.toString())) {
            if (fallback)
                return *fallback;
            fail(tr("у <%1> нет атрибута %2").arg(xml_.name(), attribute));
        }
        const QString value = text(attribute);
        const std::optional<double> points = labelLength(value);
        if (!points || *points < 0)
            fail(tr("%1=\"%2\" у <%3>: ожидается длина (pt, in, mm, cm, pc)")
                     .arg(attribute, value, xml_.name()));
        return *points;
    }

    // Signed lengths: guide lines may start left of or above a label.
    double offset(QStringView attribute) {
        const QString value = text(attribute, u"0"_s);
        const std::optional<double> points = labelLength(value);
        if (!points)
            fail(tr("%1=\"%2\" у <%3>: ожидается длина (pt, in, mm, cm, pc)")
                     .arg(attribute, value, xml_.name()));
        return *points;
    }

    // A missing attribute means 1, so a layout without nx and ny is a single label. 0 and 1001
    // both fail, which keeps a layout's product of columns and rows at 1000000 or less.
    int count(QStringView attribute) {
        bool ok = false;
        const int n = text(attribute, u"1"_s).toInt(&ok);
        if (!ok || n < 1 || n > 1000)
            fail(tr("%1=\"%2\" у <%3>: ожидается число от 1 до 1000")
                     .arg(attribute, text(attribute), xml_.name()));
        return n;
    }

    void readTemplate() {
        LabelProduct p;
        p.Brand = required(u"brand");
        p.Part = required(u"part");
        p.Description = text(u"_description", text(u"description"));
        p.EquivOf = text(u"equiv").trimmed();
        // An alias carries no size or labels of its own, so it is stored before the checks below,
        // which it could not pass; its children are skipped.
        if (p.isAlias()) {
            out_.Products.push_back(std::move(p));
            xml_.skipCurrentElement();
            return;
        }
        p.PaperId = required(u"size");
        // Only "Other" brings its own measures. For a named size Paper stays the default, empty
        // QSizeF, which is how LabelRegistry::load() knows it has to look the paper up.
        if (p.PaperId.compare(u"Other"_s, Qt::CaseInsensitive) == 0)
            p.Paper = QSizeF(length(u"width"), length(u"height"));
        readChildren([&](QStringView name) {
            if (name == u"Meta") {
                if (const QString category = text(u"category"); !category.isEmpty())
                    p.Categories << category;
                xml_.skipCurrentElement();
            } else if (name.startsWith(u"Label-")) {
                // No skipCurrentElement() here: readFrame() has already consumed the element up to
                // its end tag, and a skip would swallow what follows.
                p.Frames.push_back(readFrame(name));
            } else {
                xml_.skipCurrentElement();
            }
        });
        if (p.Frames.empty())
            fail(tr("у изделия «%1» нет этикеток").arg(p.name()));
        // Real sheets hold a few hundred labels at most; a file that claims millions would only
        // make every page slow to lay out.
        if (p.labelsPerSheet() > kMaxLabelsPerSheet)
            fail(tr("у изделия «%1» больше %2 этикеток на листе")
                     .arg(p.name())
                     .arg(kMaxLabelsPerSheet));
        out_.Products.push_back(std::move(p));
    }

    LabelFrame readFrame(QStringView kind) {
        LabelFrame f;
        // One waste value serves both directions; a rectangle may override either one, so
        // waste="9" with x_waste="0" gives WasteX = 0 and WasteY = 9.
        const double waste = length(u"waste", 0.0);
        f.WasteX = f.WasteY = waste;
        if (kind == u"Label-rectangle") {
            f.Width = length(u"width");
            f.Height = length(u"height");
            f.CornerRadius = length(u"round", 0.0);
            f.WasteX = length(u"x_waste", waste);
            f.WasteY = length(u"y_waste", waste);
        } else if (kind == u"Label-round") {
            f.Shape = LabelShape::Round;
            f.Radius = length(u"radius");
            // The file gives a radius, while Width and Height hold the full box: a radius of 36
            // makes a label of 72 by 72 points.
            f.Width = f.Height = 2 * f.Radius;
        } else if (kind == u"Label-ellipse") {
            f.Shape = LabelShape::Ellipse;
            f.Width = length(u"width");
            f.Height = length(u"height");
        } else if (kind == u"Label-cd") {
            f.Shape = LabelShape::Cd;
            f.Radius = length(u"radius");
            f.Hole = length(u"hole");
            // A disc cut short by the clipping width and height (business-card CDs).
            f.Width = length(u"width", 2 * f.Radius);
            f.Height = length(u"height", 2 * f.Radius);
        } else {
            fail(tr("неизвестный вид этикетки <%1>").arg(kind));
        }
        // length() lets zero through, also from an empty attribute, so a label without area has to
        // be caught here.
        if (f.Width <= 0 || f.Height <= 0)
            fail(tr("у <%1> нулевой размер").arg(kind));
        readChildren([&](QStringView name) {
            if (name == u"Layout")
                f.Layouts.push_back({count(u"nx"), count(u"ny"), offset(u"x0"), offset(u"y0"),
                                     length(u"dx", 0.0), length(u"dy", 0.0)});
            else if (name.startsWith(u"Markup-"))
                readMarkup(name, f);
            // Runs for every child, including unknown ones, since the branches above read
            // attributes only.
            xml_.skipCurrentElement();
        });
        if (f.Layouts.empty())
            fail(tr("у <%1> нет ни одного <Layout>").arg(kind));
        return f;
    }

    // Reads attributes only and leaves the parser where it is; readFrame() skips the element
    // afterwards. A kind not listed adds nothing to the frame and is no fault.
    void readMarkup(QStringView name, LabelFrame& f) {
        LabelMarkup m;
        if (name == u"Markup-margin") {
            m.Size = length(u"size", 0.0);
        } else if (name == u"Markup-line") {
            m.Type = LabelMarkup::Line;
            m.X1 = offset(u"x1"), m.Y1 = offset(u"y1"), m.X2 = offset(u"x2"), m.Y2 = offset(u"y2");
        } else if (name == u"Markup-circle") {
            m.Type = LabelMarkup::Circle;
            m.X1 = offset(u"x0"), m.Y1 = offset(u"y0"), m.Radius = length(u"radius");
        } else if (name == u"Markup-rect" || name == u"Markup-ellipse") {
            m.Type = name == u"Markup-rect" ? LabelMarkup::Rect : LabelMarkup::Ellipse;
            m.X1 = offset(u"x1"), m.Y1 = offset(u"y1");
            m.W = length(u"w"), m.H = length(u"h"), m.Radius = length(u"r", 0.0);
        } else {
            return; // a guide of a kind this program does not draw
        }
        f.Markups.push_back(m);
    }

    QXmlStreamReader xml_;
    // Owned by readLabelFile(), which may clear it after a fault because the reader writes nothing
    // more by then.
    LabelFileContents& out_;
};

} // namespace

// Splits the text where the characters of a number end, then converts by unit: "2.5in" gives 180,
// "5e1 pt" gives 50, "1em" is cut back to "1" and refused for its unit "em". Negative values pass;
// length() rejects them, offset() accepts them. Units are matched in lower case only.
std::optional<double> labelLength(QStringView text) {
    text = text.trimmed();
    qsizetype end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.' || text[end] == u'-' ||
                                 text[end] == u'+' || text[end] == u'e' || text[end] == u'E'))
        ++end;
    // "1e" would swallow no exponent: give the letter back to the unit.
    while (end > 0 && (text[end - 1] == u'e' || text[end - 1] == u'E'))
        --end;
    // A unit without a number ("in", or nothing at all) is zero, as the label designers read it:
    // their own files hold a few of those.
    bool ok = end == 0;
    // Stray signs or points, as in "1-2", are collected by the loop too and turn up here as a
    // failed conversion.
    const double value = end == 0 ? 0.0 : text.first(end).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const QStringView unit = text.sliced(end).trimmed();
    if (unit.isEmpty() || unit == u"pt")
        return value;
    if (unit == u"in")
        return value * 72;
    if (unit == u"mm")
        return value * kPointsPerMm;
    if (unit == u"cm")
        return value * kPointsPerMm * 10;
    if (unit == u"pc")
        return value * 12;
    return std::nullopt;
}

LabelFileContents readLabelFile(QIODevice& device, const QString& name) {
    LabelFileContents contents;
    LabelFileReader reader(device, contents);
    try {
        reader.read();
    } catch (const FileFault& fault) {
        // Drops whatever was read before the fault, so Error is never accompanied by some of the
        // file's products.
        contents = {};
        contents.Error = QCoreApplication::translate("LabelFileReader", "«%1», строка %2: %3")
                             .arg(name)
                             .arg(reader.line())
                             .arg(fault.what);
    }
    for (LabelProduct& p : contents.Products)
        p.SourceFile = name;
    return contents;
}

LabelFileContents readLabelFile(const QString& path) {
    QFile file(path);
    const QString name = QDir::toNativeSeparators(path);
    // A file that cannot be opened is reported through Error like a malformed one, but without a
    // line, so callers have one case to test.
    if (!file.open(QIODevice::ReadOnly)) {
        LabelFileContents contents;
        contents.Error = QCoreApplication::translate("LabelFileReader", "«%1»: %2")
                             .arg(name, file.errorString());
        return contents;
    }
    return readLabelFile(file, name);
}
