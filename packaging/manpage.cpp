/*
 * Turns the option table and the manual's own texts into one roff string. programManPage fixes the
 * order of the sections and appends them one after another; the helpers fetch a text in the
 * current language, join its lines, escape it and only then wrap it in fonts and macros. That
 * order matters throughout, since roffText escapes every backslash it is given, markup included.
 */
#include "manpage.h"

#include "app/core/programcommandline.h"
#include "app/core/programmanual.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The table's texts break their lines for a terminal; the page is filled by the formatter.
QString oneLine(const QString& text) {
    // A line break with its indent becomes one space: "a", newline, "   b" gives "a b". Left in,
    // the leading spaces would make roff break the line there.
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(u' ');
}

QString bold(const QString& text) {
    // The font codes are added outside roffText, which would turn their backslashes into \e and
    // print them as text.
    return u"\\fB"_s + roffText(text) + u"\\fR"_s;
}

QString italic(const QString& text) {
    return u"\\fI"_s + roffText(text) + u"\\fR"_s;
}

QString manualText(const char* text) {
    return oneLine(programManualText(text));
}

QString optionTerm(const CliOption& o) {
    QString term = o.alias ? bold(QLatin1String(o.alias)) + u", "_s : QString();
    term += bold(QLatin1String(o.name));
    if (o.argument)
        term += u' ' + italic(cliText(o.argument));
    return term;
}

// Each form of a mode on a line of its own: in the table's synopses a line starting with "| "
// begins another form of the same mode, other lines continue the one before.
QStringList synopsisForms(const QString& synopsis) {
    QStringList forms;
    for (const QString& line : synopsis.split(u'\n')) {
        const QString part = line.trimmed();
        // The first line opens a form with or without a bar: the lines "a", "  b", "| c" give the
        // two forms "a b" and "c".
        if (forms.isEmpty() || part.startsWith(u"| "_s))
            forms << part.mid(part.startsWith(u"| "_s) ? 2 : 0);
        else
            forms.back() += u' ' + part;
    }
    return forms;
}

QString synopsis(const CliTable& table) {
    QString text;
    for (const CliMode& m : table.modes) {
        if (!m.synopsis)
            continue;
        for (const QString& form : synopsisForms(cliText(m.synopsis)))
            text += u".PP\n"_s + bold(u"quillora-qr"_s) + u' ' + roffText(form) + u'\n';
    }
    return text;
}

QString options(const CliTable& table) {
    QString text;
    for (const CliMode& m : table.modes) {
        // A mode without a title adds no heading, so its options continue the subsection before
        // it.
        if (m.title)
            text += u".SS "_s + roffText(cliText(m.title)) + u'\n';
        for (const CliOption* o : cliSectionOptions(table, m))
            text += u".TP\n"_s + optionTerm(*o) + u'\n' + roffText(oneLine(cliText(o->help))) +
                    u'\n';
    }
    return text;
}

QString section(const ManualSection& s, const ManPageFacts& facts) {
    QString text = u".SH "_s + roffText(manualText(s.heading)) + u'\n';
    for (const ManualEntry& e : s.entries) {
        // The folders go in before escaping, so that hyphens and backslashes in a path are escaped
        // too. The term keeps its line breaks, which the .nf block below prints as they stand.
        const QString term = programManualText(e.term)
                                 .replace(u"@DATADIR@"_s, facts.dataDir)
                                 .replace(u"@LIBDIR@"_s, facts.libDir);
        if (s.literalTerms)
            text += u".PP\n"_s + roffText(manualText(e.text)) + u"\n.PP\n.RS 4\n.nf\n"_s +
                    roffText(term) + u"\n.fi\n.RE\n"_s;
        else
            text += u".TP\n"_s + bold(term) + u'\n' + roffText(manualText(e.text)) + u'\n';
    }
    return text;
}

} // namespace

QString roffText(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\')
            out += u"\\e"_s;
        else if (c == u'-')
            out += u"\\-"_s;
        else
            out += c;
    }
    // roff takes a line that starts with a dot or quote for a request; \& prints nothing but
    // prevents that. It is added after the loop so its own backslash is not escaped. Only the
    // start of the whole text is checked, not each line.
    if (out.startsWith(u'.') || out.startsWith(u'\''))
        out.prepend(u"\\&"_s);
    return out;
}

// Each piece appended here ends with a newline, because roff recognises a request only at the
// start of a line.
QString programManPage(const CliTable& table, const ManPageFacts& facts) {
    const ProgramManual& manual = programManual();
    QString page = u".\\\" -*- coding: UTF-8 -*-\n"_s
                   u".\\\" Written by qlr-clidoc from the program's option table.\n"_s;
    // Both values are filled in by one arg() call, so a percent sequence inside the date is not
    // replaced by the version.
    page += u".TH QUILLORA\\-QR 1 \"%1\" \"quillora\\-qr %2\" \"Quillora QR\"\n"_s.arg(
        facts.date, roffText(facts.version));
    // Option names stay whole: no hyphenation, lines filled without stretching.
    page += u".nh\n.ad l\n"_s;
    page += u".SH "_s + roffText(manualText(manual.nameHeading)) + u'\n';
    // Tools that index manual pages, such as whatis, expect this line as name, escaped dash,
    // summary.
    page += u"quillora\\-qr \\- "_s + roffText(manualText(manual.summary)) + u'\n';
    page += u".SH "_s + roffText(manualText(manual.synopsisHeading)) + u'\n' + synopsis(table);
    page += u".SH "_s + roffText(manualText(manual.descriptionHeading)) + u'\n';
    page += roffText(oneLine(programDescription())) + u"\n.PP\n"_s +
            roffText(manualText(manual.usage)) + u'\n';
    page += u".SH "_s + roffText(manualText(manual.optionsHeading)) + u'\n' + options(table);
    for (const ManualSection& s : manual.sections)
        page += section(s, facts);
    return page;
}
