#include "merge/core/mergecommandline.h"

#include "sheet/core/projectexport.h"
#include "storage/core/projectstream.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

std::optional<QPageSize> pageFromName(const QString& name) {
    const struct {
        const char* name;
        QPageSize::PageSizeId id;
    } pages[] = {{"A3", QPageSize::A3},
                 {"A4", QPageSize::A4},
                 {"A5", QPageSize::A5},
                 {"Letter", QPageSize::Letter},
                 {"Legal", QPageSize::Legal}};
    for (const auto& page : pages)
        if (name.compare(QLatin1String(page.name), Qt::CaseInsensitive) == 0)
            return QPageSize(page.id);
    return std::nullopt;
}

// "T,L,R,B" in centimetres, as the print panel's margins.
std::optional<PrintMarginsCm> marginsFromText(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || v[i] < 0 || v[i] > 1000)
            return std::nullopt;
    }
    return PrintMarginsCm{v[0], v[1], v[2], v[3]};
}

// Applies one option with its value to `c`; an empty result means it was understood.
QString applyOption(MergeCommand& c, const QString& option, const QString& value) {
    bool ok = false;
    if (option == u"--merge")
        c.data = value;
    else if (option == u"--export")
        c.out = value;
    else if (option == u"--layout") {
        const int mode = value.toInt(&ok);
        if (!ok || mode < 0 || mode > 3)
            return u"--layout: ожидается 0, 1, 2 или 3, а не «%1»"_s.arg(value);
        c.page.mode = FillMode(mode);
    } else if (option == u"--page") {
        const auto page = pageFromName(value);
        if (!page)
            return u"--page: ожидается A3, A4, A5, Letter или Legal, а не «%1»"_s.arg(value);
        c.page.size = *page;
    } else if (option == u"--margins") {
        const auto margins = marginsFromText(value);
        if (!margins)
            return u"--margins: ожидаются четыре поля в см через запятую (верх,лево,право,низ), а "
                   "не «%1»"_s.arg(value);
        c.page.margins = *margins;
    } else if (option == u"--delimiter") {
        const auto d = csvDelimiterFromName(value);
        if (!d)
            return u"--delimiter: ожидается «,», «;» или tab, а не «%1»"_s.arg(value);
        c.dialect.delimiter = *d;
    } else if (option == u"--encoding") {
        const auto e = csvEncodingFromName(value);
        if (!e)
            return u"--encoding: ожидается utf-8 или windows-1251, а не «%1»"_s.arg(value);
        c.dialect.encoding = *e;
    } else {
        return u"неизвестный параметр «%1»"_s.arg(option);
    }
    return {};
}

class StderrMonitor : public MergeMonitor {
  public:
    explicit StderrMonitor(QTextStream& err) : err_(err) {}
    void rowFailed(qint64 row, const QString& reason) override {
        err_ << u"quillora-qr: строка данных %1: %2"_s.arg(row).arg(reason) << Qt::endl;
    }

  private:
    QTextStream& err_;
};

void warnUnknownFields(const MergeDesign& design, const CsvRowSource& source, QTextStream& err) {
    const QStringList unknown = unknownDesignFields(design, FieldColumns(source.columns()));
    for (const QString& name : unknown)
        err << u"quillora-qr: предупреждение: поля {%1} нет среди столбцов файла данных «%2»; оно "
               "останется в карточках как написано."_s.arg(name, shown(source.path()))
            << Qt::endl;
}

} // namespace

bool isMergeCommandLine(const QStringList& args) {
    return args.contains(u"--merge"_s);
}

std::variant<MergeCommand, QString> parseMergeCommandLine(const QStringList& args) {
    MergeCommand c;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--landscape") {
            c.page.orientation = QPageLayout::Landscape;
        } else if (arg.startsWith(u"--")) {
            if (i + 1 >= args.size())
                return u"%1: нет значения"_s.arg(arg);
            if (const QString problem = applyOption(c, arg, args[++i]); !problem.isEmpty())
                return problem;
        } else {
            positional << arg;
        }
    }
    if (c.data.isEmpty() || c.out.isEmpty() || positional.size() != 1)
        return u"ожидается: --merge ДАННЫЕ.csv --export ВЫХОД ПРОЕКТ.qlrdoc"_s;
    c.project = positional.front();
    return c;
}

int runMergeCommand(const MergeCommand& c, QTextStream& out, QTextStream& err) {
    const bool perRow = isRowFilePattern(c.out);
    if (!perRow && QFileInfo(c.out).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) != 0) {
        err << u"quillora-qr: «%1»: для файла на каждую строку добавьте в имя поле, например "
               "{#} или {Фамилия}; все строки в один файл выводятся только в PDF."_s.arg(
                   shown(c.out))
            << Qt::endl;
        return MergeBadArguments;
    }
    QString error;
    const std::optional<storage::ProjectStream> project =
        readProjectForOutput(c.project, c.key, &error);
    std::unique_ptr<CsvRowSource> source;
    if (project)
        source = CsvRowSource::open(c.data, c.dialect, &error);
    if (!source) {
        err << u"quillora-qr: "_s << error << Qt::endl;
        return MergeUnreadable;
    }
    const MergeDesign design = designFromProject(*project);
    warnUnknownFields(design, *source, err);
    StderrMonitor monitor(err);
    const MergeRunResult result = perRow ? mergeToRowFiles(design, *source, c.out, monitor)
                                         : mergeToPdf(design, *source, c.out, c.page, monitor);
    if (result.end != RowStreamEnd::Finished) {
        err << u"quillora-qr: "_s << result.error << Qt::endl;
        return MergeUnreadable;
    }
    out << u"Карточек записано: %1"_s.arg(result.rowsWritten);
    if (result.rowsFailed)
        out << u", строк пропущено: %1"_s.arg(result.rowsFailed);
    out << Qt::endl;
    return result.rowsFailed ? MergeRowsFailed : MergeDone;
}
