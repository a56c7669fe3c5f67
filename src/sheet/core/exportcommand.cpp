#include "sheet/core/exportcommand.h"

#include "sheet/core/projectexport.h"
#include "sheet/core/projectverify.h"

using namespace Qt::Literals::StringLiterals;

int runExportCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err) {
    const QString project = line.positional.at(0);
    const QString target = line.value(u"--export"_s);
    const QByteArray key = qgetenv("QUILLORA_KEY");
    const QString error = exportProject(project, target, key);
    if (!error.isEmpty()) {
        err << "quillora-qr: " << error << '\n';
        return 1;
    }
    return line.has(u"--verify"_s) ? verifyExport(project, target, key, out, err) : 0;
}
