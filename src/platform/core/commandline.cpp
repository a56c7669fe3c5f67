/*
 * Turns an argument list into a CommandLine by the rows of a CliTable, and prints help from the
 * same rows. Parsing is one pass that collects options and free arguments, then the choice of a
 * mode, then a check of everything collected against that mode; the check relies on the mode being
 * set. Options are stored under their canonical names, which the later lookups depend on. The
 * first error ends the parse with a CommandLineError, so the caller gets no partial result.
 */
#include "platform/core/commandline.h"

#include <QCoreApplication>
#include <cstring>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The parser's messages and the help text's own words.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// A text of the table (a synopsis, a heading, a value placeholder, a help line) in the
// interface language; the tables mark their texts with QT_TRANSLATE_NOOP("CommandLine", ...).
QString tableText(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// A null name equals nothing, not even another null. The default mode has no option name, so no
// option row can match it by accident.
bool sameName(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

const CliOption* findOption(const CliTable& table, const QString& name) {
    for (const CliOption& o : table.options)
        if (name == QLatin1String(o.name) || (o.alias && name == QLatin1String(o.alias)))
            return &o;
    return nullptr;
}

const CliOption& optionNamed(const CliTable& table, const QString& name) {
    return *findOption(table, name); // only called with names the parser accepted
}

// Splits "--name=value"; the value is taken only from options of the long form.
std::pair<QString, std::optional<QString>> splitInlineValue(const QString& arg) {
    // The first '=' splits, so "--name=a=b" gives the value "a=b". "--name=" gives an empty value,
    // which is not the same as none: takeOption() then does not reach for the next argument.
    const qsizetype eq = arg.startsWith(u"--"_s) ? arg.indexOf(u'=') : -1;
    if (eq < 0)
        return {arg, std::nullopt};
    return {arg.left(eq), arg.mid(eq + 1)};
}

// Adds the option at args[i] (and its value) to `line`; returns the index of the last
// argument it used.
qsizetype takeOption(const QStringList& args, qsizetype i, const CliTable& table,
                     CommandLine& line) {
    const auto [name, inlineValue] = splitInlineValue(args[i]);
    const CliOption* o = findOption(table, name);
    if (!o)
        throw CommandLineError{Text::tr("неизвестный параметр «%1»").arg(name)};
    QString value;
    if (o->argument) {
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is the value whatever it looks like, even with a leading '-'.
            // Moving `i` on keeps the parser from reading it again as an option.
            value = args[++i];
        } else {
            throw CommandLineError{
                Text::tr("«%1»: не хватает значения %2").arg(name, tableText(o->argument))};
        }
    } else if (inlineValue) {
        throw CommandLineError{Text::tr("«%1» не принимает значения").arg(name)};
    }
    const QString canonical = QLatin1String(o->name);
    // Compared by canonical name, so an alias and its long form count as the same option given
    // twice.
    if (!o->repeatable && line.has(canonical))
        throw CommandLineError{Text::tr("«%1» указан дважды").arg(canonical)};
    line.options.emplace_back(canonical, value);
    return i;
}

bool isModeOption(const CliTable& table, const char* name) {
    for (const CliMode& m : table.modes)
        if (sameName(m.option, name))
            return true;
    return false;
}

// A mode option that is valid in every mode as well (its option row names no mode) selects its
// mode only when no other mode is named; beside another mode it is a switch of that mode.
bool isAlsoASwitch(const CliTable& table, const char* modeOption) {
    const CliOption* o = findOption(table, QLatin1String(modeOption));
    return o && !o->mode;
}

// Modes are tried in table order, so the order of the arguments does not matter. If A is also a
// switch and B is not, "A B" and "B A" both run B with A as its switch, while A alone runs A. With
// no mode option the first row is used, so the table needs at least one mode.
const CliMode* selectMode(const CommandLine& line, const CliTable& table) {
    const CliMode* chosen = nullptr;
    const CliMode* fallback = nullptr;
    for (const CliMode& m : table.modes) {
        if (!m.option || !line.has(QLatin1String(m.option)))
            continue;
        if (isAlsoASwitch(table, m.option)) {
            fallback = &m;
            continue;
        }
        if (chosen)
            throw CommandLineError{
                Text::tr("«%1» и «%2» нельзя указывать вместе")
                    .arg(QLatin1String(chosen->option), QLatin1String(m.option))};
        chosen = &m;
    }
    return chosen ? chosen : fallback ? fallback : &table.modes.front();
}

void checkFitsMode(const CommandLine& line, const CliTable& table) {
    for (const auto& [name, value] : line.options) {
        const CliOption& o = optionNamed(table, name);
        if (!o.mode || sameName(o.mode, line.mode->option))
            continue;
        throw CommandLineError{
            Text::tr("«%1» действует только вместе с «%2»").arg(name, QLatin1String(o.mode))};
    }
    const qsizetype count = line.positional.size();
    if (count > line.mode->maxPositional)
        throw CommandLineError{
            // Names the first argument too many: with a maximum of 1 and "a b c" given, at(1) is
            // "b".
            Text::tr("лишний аргумент «%1»").arg(line.positional.at(line.mode->maxPositional))};
    if (count < line.mode->minPositional)
        throw CommandLineError{
            Text::tr("не хватает аргументов: quillora-qr %1").arg(tableText(line.mode->synopsis))};
}

QString optionLabel(const CliOption& o) {
    QString label = o.alias ? u"%1, %2"_s.arg(QLatin1String(o.alias), QLatin1String(o.name))
                            : QLatin1String(o.name);
    if (o.argument)
        label += u' ' + tableText(o.argument);
    return label;
}

// "  LABEL   help" with the help lines in one column; a long label gets its help below.
QString helpRow(const QString& label, const QString& help) {
    constexpr int kColumn = 26;
    QString row = u"  "_s + label;
    const QStringList lines = help.split(u'\n');
    // Keeps at least two spaces before the help: a label of 22 characters makes a row of 24 and
    // still fits, one of 23 sends the help to the next line.
    if (row.size() + 2 > kColumn)
        row += u'\n' + QString(kColumn, u' ');
    else
        row = row.leftJustified(kColumn);
    return row + lines.join(u'\n' + QString(kColumn, u' ')) + u'\n';
}

} // namespace

bool CommandLine::has(const QString& name) const {
    for (const auto& option : options)
        if (option.first == name)
            return true;
    return false;
}

// For a repeatable option this is the first value given; the others have to be read from
// `options`. A switch that was given returns an empty string, not the fallback, so ask has() about
// switches.
QString CommandLine::value(const QString& name, const QString& fallback) const {
    for (const auto& option : options)
        if (option.first == name)
            return option.second;
    return fallback;
}

CommandLine parseCommandLine(const QStringList& args, const CliTable& table) {
    CommandLine line;
    bool onlyFree = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A lone "-" and an empty argument are free arguments, but "-5" is looked up as an option;
        // it needs "--" before it to pass as a free one.
        if (onlyFree || arg.size() < 2 || !arg.startsWith(u'-')) {
            line.positional << arg;
        } else if (arg == u"--"_s) {
            onlyFree = true;
        } else {
            i = takeOption(args, i, table, line);
        }
    }
    line.mode = selectMode(line, table);
    checkFitsMode(line, table);
    return line;
}

QString commandLineHelp(const QString& program, const QString& about, const CliTable& table) {
    QString text;
    const QString first = Text::tr("Использование: ");
    // Measured on the translated heading, so the further lines of a synopsis start under its first
    // character in any interface language.
    const QString indent(first.size() + program.size() + 1, u' ');
    for (const CliMode& m : table.modes) {
        if (!m.synopsis)
            continue;
        const QString synopsis = tableText(m.synopsis).replace(u'\n', u'\n' + indent);
        text += (text.isEmpty() ? first : QString(first.size(), u' ')) + program + u' ' + synopsis +
                u'\n';
    }
    text += about + u'\n';
    for (const CliMode& m : table.modes) {
        if (m.title)
            text += u"\n"_s + tableText(m.title) + u":\n"_s;
        for (const CliOption* o : cliSectionOptions(table, m))
            text += helpRow(optionLabel(*o), tableText(o->help));
    }
    return text;
}

QString cliText(const char* text) {
    return tableText(text);
}

QString cliOptionLabel(const CliOption& option) {
    return optionLabel(option);
}

std::vector<const CliOption*> cliSectionOptions(const CliTable& table, const CliMode& mode) {
    std::vector<const CliOption*> options;
    for (const CliOption& o : table.options) {
        // A mode option valid in every mode is told in its own mode's section.
        const bool ownSection = !o.mode && isModeOption(table, o.name);
        // The default mode's section takes the options valid everywhere, except those that select
        // a mode; these go to the section of the mode they select. An option tied to a mode is
        // listed under that mode alone.
        const bool belongs = mode.option ? sameName(o.mode, mode.option) ||
                                               (ownSection && sameName(o.name, mode.option))
                                         : !o.mode && !ownSection;
        if (belongs)
            options.push_back(&o);
    }
    return options;
}

QStringList cliOptionValues(const CliOption& option) {
    if (option.values)
        return option.values();
    // The untranslated placeholder is split, so the values do not change with the interface
    // language. "L|M|Q|H" gives four values, "N" gives none.
    const QString placeholder = option.argument ? QString::fromUtf8(option.argument) : QString();
    return placeholder.contains(u'|') ? placeholder.split(u'|') : QStringList();
}

int cliNumber(const QString& option, const QString& text, int first, int last) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // `ok` has to be tested as well as the range: toInt() returns 0 for empty text, letters or a
    // number too big for int, and 0 may lie within first..last.
    if (!ok || value < first || value > last)
        throw CommandLineError{Text::tr("%1: ожидается число от %2 до %3, получено «%4»")
                                   .arg(option)
                                   .arg(first)
                                   .arg(last)
                                   .arg(text)};
    return value;
}
