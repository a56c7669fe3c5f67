/*
 * Checks how a command line is parsed against a table of modes and options, and how the help text
 * is built from that same table. The first three tests share one small table, and the test of a
 * mode option valid everywhere brings its own. Parsing yields the chosen mode, the options with
 * their values and the free arguments, or throws CommandLineError with a message the tests match
 * in part. The remaining tests cover the helpers that read a number within a range and list the
 * values an option offers.
 */
#include "platform/core/commandline.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fills the run field of the modes; the tests only compare modes and never call it themselves.
int runNothing(const CommandLine&, QTextStream&, QTextStream&) {
    return 0;
}

// The first entry has no option and is chosen when the line names no mode. The two numbers bound
// the count of free arguments: --make takes exactly one, so "--make o" is refused as too few and
// "--make o i j" as too many. The tests index this array, so its order matters.
const CliMode kModes[] = {
    {nullptr, "Main", "[FILE]", 0, 1, CliNeeds::Windows, nullptr},
    {"--make", "Making", "--make OUT IN\n[--dpi N]", 1, 1, CliNeeds::Fonts, runNothing},
    {"--list", nullptr, "--list", 0, 0, CliNeeds::Nothing, runNothing},
};

// A null placeholder makes a switch, which refuses a value as in "--flat=yes". The last string
// ties an option to one mode, and null allows it in every mode. The trailing true lets --tag be
// repeated, where a second --dpi is an error.
const CliOption kOptions[] = {
    {"--help", "-h", nullptr, "help", nullptr},
    {"--make", nullptr, "OUT", "output file", "--make"},
    {"--dpi", nullptr, "N", "resolution", "--make"},
    {"--flat", nullptr, nullptr, "a switch", "--make"},
    {"--tag", nullptr, "T", "repeatable\nsecond line", "--make", true},
    {"--list", nullptr, nullptr, "lists", "--list"},
};

// The table has to refer to these arrays, not copy them, because the tests compare the parsed mode
// with addresses inside kModes.
const CliTable kTable{kOptions, kModes};

// Splits at spaces and drops empty parts, so a test line can't hold an empty argument or one with
// a space in it.
QStringList words(const char* text) {
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

TEST(CommandLine, OptionsInAnyOrderSelectTheirMode) {
    // Three spellings of one request: a value as the next word or after "=", the file before,
    // between or after the options, and "--" to end the options.
    for (const char* args :
         {"--make out.pdf in.qlrdoc --dpi 300 --flat", "--dpi=300 in.qlrdoc --flat --make out.pdf",
          "--flat --dpi 300 --make=out.pdf -- in.qlrdoc"}) {
        const CommandLine line = parseCommandLine(words(args), kTable);
        EXPECT_EQ(line.mode, &kModes[1]) << args;
        EXPECT_EQ(line.value(u"--make"_s), u"out.pdf"_s) << args;
        EXPECT_EQ(line.value(u"--dpi"_s), u"300"_s) << args;
        EXPECT_TRUE(line.has(u"--flat"_s)) << args;
        EXPECT_EQ(line.positional, QStringList{u"in.qlrdoc"_s}) << args;
    }
    const CommandLine repeated = parseCommandLine(words("--make o i --tag a --tag b"), kTable);
    // Options are kept in the order given: --make with o, then --tag with a and with b. The i is a
    // free argument and is not counted. The assertion also guards the index below.
    ASSERT_EQ(repeated.options.size(), 3u);
    EXPECT_EQ(repeated.options[2], std::make_pair(u"--tag"_s, u"b"_s));
    // Without a mode option: the first mode; the alias gives the canonical name.
    const CommandLine plain = parseCommandLine(words("-h file"), kTable);
    EXPECT_EQ(plain.mode, &kModes[0]);
    EXPECT_TRUE(plain.has(u"--help"_s));
    // A value may begin with a dash; after "--" even "--make" is a free argument.
    EXPECT_EQ(parseCommandLine(words("--make -x i"), kTable).value(u"--make"_s), u"-x"_s);
    EXPECT_EQ(parseCommandLine(words("-- --make"), kTable).positional, QStringList{u"--make"_s});
}

TEST(CommandLine, WrongLinesAreRefusedWithAReason) {
    // The second field is a part of the expected message, enough to show that the line failed for
    // the intended reason. In "--make o" the o is the value of the option, which leaves nothing
    // for IN. "-5" is read as an unknown option and not as a file name.
    struct Case {
        const char* args;
        const char* mentions;
    } const cases[] = {
        {"--bogus", "«--bogus»"},
        {"--make out in --bogus=1", "«--bogus»"},
        {"--make", "--make"},
        {"--make o i --dpi", "«--dpi»: не хватает значения N"},
        {"--make o i --flat=yes", "«--flat» не принимает"},
        {"--make o i --dpi 1 --dpi 2", "«--dpi» указан дважды"},
        {"--dpi 300 in.qlrdoc", "«--dpi» действует только вместе с «--make»"},
        {"--make o i --list", "«--make» и «--list»"},
        {"--make o", "не хватает аргументов: quillora-qr --make OUT IN"},
        {"--make o i j", "лишний аргумент «j»"},
        {"a b", "лишний аргумент «b»"},
        {"-5", "«-5»"},
    };
    for (const Case& c : cases) {
        try {
            parseCommandLine(words(c.args), kTable);
            // Reached only when nothing was thrown; it records the failure and lets the other
            // cases run.
            ADD_FAILURE() << "accepted: " << c.args;
        } catch (const CommandLineError& e) {
            EXPECT_TRUE(e.message.contains(QString::fromUtf8(c.mentions)))
                << c.args << ": " << e.message.toStdString();
        }
    }
}

TEST(CommandLine, HelpListsEveryModeAndOptionFromTheTable) {
    const QString help = commandLineHelp(u"prog"_s, u"About it."_s, kTable);
    EXPECT_TRUE(help.startsWith(u"Использование: prog [FILE]\n"_s)) << help.toStdString();
    // A synopsis of several lines continues under its first argument.
    EXPECT_TRUE(help.contains(u"               prog --make OUT IN\n"
                              "                    [--dpi N]\n"_s))
        << help.toStdString();
    // --help belongs to no mode and is listed in the first section, with its alias in front.
    EXPECT_TRUE(help.contains(u"\nMain:\n  -h, --help"_s));
    EXPECT_TRUE(help.contains(u"\nMaking:\n  --make OUT"_s));
    EXPECT_TRUE(help.contains(u"  --tag T                 repeatable\n"
                              "                          second line\n"_s))
        << help.toStdString();
    // A mode without a title joins the section before it.
    EXPECT_LT(help.indexOf(u"--tag T"_s), help.indexOf(u"\n  --list"_s));
    // Walks the table itself, so an option added to it is checked here too.
    for (const CliOption& o : kOptions)
        EXPECT_TRUE(help.contains(QLatin1String(o.name))) << o.name;
}

TEST(CommandLine, NumbersInTheirRange) {
    // Both ends of the range are allowed.
    EXPECT_EQ(cliNumber(u"--dpi"_s, u"76"_s, 76, 1200), 76);
    EXPECT_EQ(cliNumber(u"--dpi"_s, u"1200"_s, 76, 1200), 1200);
    // Just outside each end, then malformed text: "3e2" would be 300 as a floating-point number,
    // and "300dpi" starts with a valid one, yet both are refused.
    for (const char* bad : {"75", "1201", "3e2", "", "300dpi"})
        EXPECT_THROW(cliNumber(u"--dpi"_s, QString::fromUtf8(bad), 76, 1200), CommandLineError)
            << bad;
}

// A mode option that is also valid in every mode ("--check"): alone it selects its own mode,
// beside another mode it is a switch of that mode; the help tells it in its mode's section.
TEST(CommandLine, AModeOptionValidEverywhereYieldsToAnotherMode) {
    const CliMode modes[] = {
        {nullptr, nullptr, "[FILE]", 0, 1, CliNeeds::Windows, nullptr},
        {"--make", nullptr, "--make OUT IN", 1, 1, CliNeeds::Fonts, runNothing},
        {"--check", "Checking", "--check IN", 1, 1, CliNeeds::Fonts, runNothing},
    };
    // The null mode of --check is what lets it stand beside --make; in the shared table --list is
    // tied to its own mode, and "--make o i --list" is refused.
    const CliOption options[] = {
        {"--make", nullptr, "OUT", "output file", "--make"},
        {"--check", nullptr, nullptr, "check what is read or made", nullptr},
    };
    const CliTable table{options, modes};
    EXPECT_EQ(parseCommandLine(words("--check in.qlrdoc"), table).mode, &modes[2]);
    const CommandLine make = parseCommandLine(words("in.qlrdoc --check --make out.png"), table);
    EXPECT_EQ(make.mode, &modes[1]);
    EXPECT_TRUE(make.has(u"--check"_s));
    // Alone it selects the checking mode, which needs one file.
    EXPECT_THROW(parseCommandLine(words("--check"), table), CommandLineError);
    // Its help line is in its own mode's section, once.
    const QString help = commandLineHelp(u"prog"_s, u"about"_s, table);
    EXPECT_GT(help.indexOf(u"  --check"_s), help.indexOf(u"Checking:"_s));
    // The two leading spaces keep the synopsis "prog --check IN" out of the count.
    EXPECT_EQ(help.count(u"  --check"_s), 1);
}

// The values an option offers to the shell's completion: its own list when it has one, else the
// alternatives its placeholder spells out, else none.
TEST(CommandLine, OptionValuesFromTheirListOrPlaceholder) {
    const auto images = [] { return QStringList{u"*.png"_s, u"*.jpg"_s}; };
    const CliOption options[] = {
        {"--level", nullptr, "L|M|Q|H", "level", nullptr},
        {"--sep", nullptr, ",|;|tab", "delimiter", nullptr},
        {"--out", nullptr, "A|B", "file", nullptr, false, images},
        {"--dpi", nullptr, "N", "resolution", nullptr},
        {"--flat", nullptr, nullptr, "a switch", nullptr},
    };
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(cliOptionValues(options[0]), (QStringList{u"L"_s, u"M"_s, u"Q"_s, u"H"_s}));
    // Only the bar separates alternatives, so a comma can be one of them.
    EXPECT_EQ(cliOptionValues(options[1]), (QStringList{u","_s, u";"_s, u"tab"_s}));
    // The function's list wins over the "A|B" of the placeholder.
    EXPECT_EQ(cliOptionValues(options[2]), (QStringList{u"*.png"_s, u"*.jpg"_s}));
    // A placeholder without a bar is just a name for the value, so N itself is not offered.
    EXPECT_TRUE(cliOptionValues(options[3]).isEmpty());
    EXPECT_TRUE(cliOptionValues(options[4]).isEmpty());
}
