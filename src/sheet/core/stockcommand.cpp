/*
 * Handles the label product options of the command line: it lists matching products, resolves one
 * product by name and reads the first label position. Registry warnings go to the error stream,
 * apart from the list itself. A bad product choice leaves as a CommandLineError with a translated
 * message, while a search without a match still returns 0.
 */
#include "sheet/core/stockcommand.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

void reportLabelWarnings(const LabelRegistry& registry, QTextStream& err) {
    for (const QString& warning : registry.warnings())
        err << QCoreApplication::translate("CommandLine",
                                           "quillora-qr: предупреждение: файл изделий пропущен: %1")
                   .arg(warning)
            << '\n';
    err.flush();
}

int runListStockCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err) {
    const LabelRegistry& registry = labelRegistry();
    reportLabelWarnings(registry, err);
    const std::vector<const LabelProduct*> found = registry.search(line.positional.value(0));
    for (const LabelProduct* p : found)
        out << labelProductLine(registry, *p) << '\n';
    return 0;
}

const LabelProduct& stockProductOf(const CommandLine& line, const LabelRegistry& registry) {
    // Checked before the name is looked up, so a conflicting page option is reported even when the
    // product does not exist. The first one found in this order is named.
    for (const char* pageOption : {"--layout", "--page", "--margins", "--landscape"})
        if (line.has(QLatin1String(pageOption)))
            throw CommandLineError{
                QCoreApplication::translate("CommandLine",
                                            "«--stock» и «%1» несовместимы: бумагу, поля и "
                                            "расположение копий задаёт изделие")
                    .arg(QLatin1String(pageOption))};
    const QString name = line.value(u"--stock"_s);
    if (const LabelProduct* product = registry.find(name))
        return *product;
    const QStringList closest = registry.closestNames(name);
    // An empty list of near names is reported as having no product files at all.
    throw CommandLineError{
        closest.isEmpty()
            ? QCoreApplication::translate("CommandLine",
                                          "--stock: изделие «%1» не найдено: файлов изделий нет")
                  .arg(name)
            : QCoreApplication::translate("CommandLine",
                                          "--stock: изделие «%1» не найдено; ближайшие: %2")
                  .arg(name, closest.join(u", "_s))};
}

int startPositionOf(const CommandLine& line, int positions) {
    if (!line.has(u"--start"_s))
        return 1;
    // With 0 positions the upper bound becomes 1, so the range is 1 to 1 instead of running from 1
    // down to 0.
    return cliNumber(u"--start"_s, line.value(u"--start"_s), 1, std::max(positions, 1));
}
