#include "sheet/core/exportcommand.h"

#include "sheet/core/projectexport.h"

using namespace Qt::Literals::StringLiterals;

int runExportCommandLine(const CommandLine& line, QTextStream&, QTextStream& err) {
    const QString error =
        exportProject(line.positional.at(0), line.value(u"--export"_s), qgetenv("QUILLORA_KEY"));
    if (error.isEmpty())
        return 0;
    err << "quillora-qr: " << error << '\n';
    return 1;
}
