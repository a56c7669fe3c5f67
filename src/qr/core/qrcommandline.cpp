/*
 * Runs the QR mode of the command line: options become a QrCliOptions, the kind's initial fields
 * are overlaid with the --set values, and the composed payload is either printed or drawn and
 * written to a file. Malformed options throw CommandLineError before anything is composed.
 * Failures in composing, drawing or writing put their reason on `err` and return 1. The steps
 * share the one options object, whose fields carry both the typed values and the finished payload.
 */
#include "qr/core/qrcommandline.h"

#include "platform/core/filewriter.h"
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrdates.h"
#include "qr/core/qrencoder.h"
#include "qr/core/qrkinds.h"
#include "qr/core/qrparameters.h"

#include <QBuffer>
#include <QCoreApplication>
#include <optional>

namespace {

struct QrCliOptions {
    int kind = 0;
    QrFields fields;
    // Collected while parsing and applied later, because the kind may be named after a --set, and
    // filling its initial fields would overwrite values already put in.
    std::vector<std::pair<int, QString>> sets; // field index (0-based), value
    int combo = 0;
    QString output;
    bool printPayload = false;
    bool verify = false; // the written file is to be read back and checked
};

TColor colourValue(const QString& option, QString text) {
    // The leading "#" is optional; the message below shows the text without it.
    if (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    // The length test refuses short forms such as "FFF", which would otherwise parse as a number.
    if (!ok || text.size() != 6)
        throw CommandLineError{
            QCoreApplication::translate("CommandLine", "%1: ожидается цвет RRGGBB, получено «%2»")
                .arg(option, text)};
    // Red and blue change places, since TColor keeps red in the low byte: FF8000 becomes 0x0080FF.
    return TColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

int levelValue(const QString& text) {
    const int index = QStringLiteral("LMQH").indexOf(text.toUpper());
    // The length test is needed because indexOf also finds "LM" and the empty text, both at 0.
    if (text.size() != 1 || index < 0)
        throw CommandLineError{QCoreApplication::translate(
                                   "CommandLine", "--level: ожидается L, M, Q или H, получено «%1»")
                                   .arg(text)};
    // Levels count from 1: "q" is found at index 2 and gives 3. writeSymbol converts this with
    // qrLevelIndex.
    return index + 1;
}

// QChar::isDigit would also accept the digits of other scripts.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "txNN=VALUE" with NN from 01 to 20. Read by hand rather than with a regular expression: the
// pattern engine would be most of what the QR mode does after start-up.
std::pair<int, QString> fieldAssignment(const QString& text) {
    // The length is tested first, which keeps the indexing within the text. An empty value is
    // allowed: "tx05=" clears the field.
    const bool shaped = text.size() >= 5 && text.startsWith(QLatin1String("tx")) &&
                        isAsciiDigit(text[2]) && isAsciiDigit(text[3]) && text[4] == u'=';
    // A misshapen text yields 0 and so fails the same range test as "tx00".
    const int number = shaped ? text.mid(2, 2).toInt() : 0;
    if (number < 1 || number > 20)
        throw CommandLineError{
            QCoreApplication::translate("CommandLine",
                                        "--set: ожидается txNN=ЗНАЧЕНИЕ (NN от 01 до 20), "
                                        "получено «%1»")
                .arg(text)};
    // Only the first "=" separates: "tx05=a=b" gives index 4 and the value "a=b".
    return {number - 1, text.mid(5)};
}

// Applies one option of the QR mode with its value to `o`.
void applyOption(QrCliOptions& o, const QString& name, const QString& value) {
    if (name == QLatin1String("--qr")) {
        o.kind = qrKindFromName(value);
        // Kind 0 stands for a name that was not recognised.
        if (!o.kind)
            throw CommandLineError{
                QCoreApplication::translate("CommandLine", "--qr: неизвестный вид QR кода «%1»")
                    .arg(value)};
    } else if (name == QLatin1String("--set")) {
        // Repeated assignments add up and are applied in order, so the last one for a field wins;
        // other repeated options simply overwrite.
        o.sets.push_back(fieldAssignment(value));
    } else if (name == QLatin1String("--combo")) {
        o.combo = cliNumber(name, value, 0, 2);
    } else if (name == QLatin1String("--module")) {
        o.fields.tb2 = cliNumber(name, value, kQrModuleMin, kQrModuleMax);
    } else if (name == QLatin1String("--margin")) {
        o.fields.tb1 = cliNumber(name, value, kQrMarginMin, kQrMarginMax);
    } else if (name == QLatin1String("--level")) {
        o.fields.tb3 = levelValue(value);
    } else if (name == QLatin1String("--fg")) {
        o.fields.fcl = colourValue(name, value);
    } else if (name == QLatin1String("--bg")) {
        o.fields.bcl = colourValue(name, value);
    } else if (name == QLatin1String("-o")) {
        o.output = value;
    } else if (name == QLatin1String("--print-payload")) {
        o.printPayload = true;
    } else if (name == QLatin1String("--verify")) {
        o.verify = true;
    }
}

QrCliOptions qrOptions(const CommandLine& line) {
    QrCliOptions o;
    // Positional, so the values must follow the order in which QrFields declares its members.
    o.fields = {kQrDefaultMargin, kQrDefaultModule, kQrDefaultQuality, {}, clBlack, clWhite, {}};
    for (const auto& [name, value] : line.options)
        applyOption(o, name, value);
    // Equal sides mean that both outputs were given or neither; exactly one is required.
    if (o.output.isEmpty() == !o.printPayload)
        throw CommandLineError{QCoreApplication::translate(
            "CommandLine", "укажите либо -o ФАЙЛ, либо --print-payload")};
    // An empty output here implies --print-payload, which leaves no file to check.
    if (o.verify && o.output.isEmpty())
        throw CommandLineError{QCoreApplication::translate(
            "CommandLine", "--verify проверяет записанный файл: укажите -o ФАЙЛ")};
    return o;
}

// Date fields also take ISO dates (yyyy-MM-dd), which scripts write more easily than the
// user's short date format.
QString fieldValue(int kind, int field, const QString& value) {
    for (const QrEditorBinding& b : qrEditorBindings(kind)) {
        if (b.field != field || !QLatin1String(b.control).startsWith(QLatin1String("DateEdit")))
            continue;
        const QDate iso = QDate::fromString(value, Qt::ISODate);
        // The date is rewritten in the short format of the default locale, the same locale
        // composeQrPayload later reads it with. Changing one without the other would break ISO
        // dates. Text that is not an ISO date passes through and is judged there.
        if (iso.isValid())
            return qrDateText(iso, QLocale());
    }
    return value;
}

int writeSymbol(const QrCliOptions& o, QTextStream& err) {
    QrEncoderLibrary encoder;
    // The colours must be set before encoding, as the encoder draws with the ones it holds.
    encoder.SetBackgroundColor(o.fields.bcl);
    encoder.SetForegroundColor(o.fields.fcl);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The picture is built in memory first, so a symbol that cannot be drawn leaves the output
    // file untouched.
    if (!QrEncodeToStream(encoder, buffer, o.fields.tx1, o.fields.tb1, o.fields.tb2,
                          qrLevelIndex(o.fields.tb3))) {
        err << qrUndrawableReason(o.fields) << '\n';
        return 1;
    }
    // The writer returns an empty text on success and the reason otherwise.
    if (const QString failure = systemFileWriter().write(o.output, png); !failure.isEmpty()) {
        err << failure << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int runQrCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err) {
    return writeQrCommandLine(line, out, err, nullptr);
}

// `written` may be null. It is filled only after a file was written; printing or a failure leaves
// it as it was.
int writeQrCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err,
                       QrWrittenSymbol* written) {
    QrCliOptions o = qrOptions(line);
    setInitialQrFields(o.kind, o.fields);
    for (const auto& [field, value] : o.sets)
        o.fields.tx[size_t(field)] = fieldValue(o.kind, field, value);
    const QrComposition c = composeQrPayload(o.kind, o.fields, o.combo, QLocale());
    if (c.status == QrComposition::Failed) {
        err << c.error << '\n';
        return 1;
    }
    o.fields.tx1 = c.payload;
    if (o.printPayload) {
        // No line break is added, so the output is exactly the payload.
        out << o.fields.tx1;
        out.flush();
        return 0;
    }
    const int code = writeSymbol(o, err);
    // The verify flag is handed on to the caller; the file is not read back here.
    if (code == 0 && written)
        *written = {o.fields, o.output, o.verify};
    return code;
}
