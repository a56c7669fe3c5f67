/*
 * Runs the writer, then decodes the saved file from disk and checks that picture against the
 * fields the writer reported, so the exit code reflects what was really stored.
 */
#include "qr/core/qrverifycommand.h"

#include "qr/core/qrcommandline.h"
#include "qr/core/scancheck.h"
#include "qr/core/scanrules.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

int runQrVerifyCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err) {
    QrWrittenSymbol written;
    const int code = writeQrCommandLine(line, out, err, &written);
    // A failed write keeps its own code; `written` is used further only when the write succeeded
    // and a check was asked for.
    if (code != 0 || !written.verify)
        return code;
    QImageReader reader(written.output);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        err << QCoreApplication::translate("CommandLine",
                                           "Не удалось прочитать записанный файл «%1»: %2\n")
                   .arg(QDir::toNativeSeparators(written.output), reader.errorString());
        return 1;
    }
    const ScanVerdict verdict = checkSymbolPicture(picture, written.fields);
    out << scanReportLine(QDir::toNativeSeparators(written.output), verdict) << '\n';
    out.flush();
    return verdict.readable ? 0 : 3;
}
