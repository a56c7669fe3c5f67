#include "qr/core/qrcommandline.h"

#include "platform/core/filewriter.h"
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrdates.h"
#include "qr/core/qrkinds.h"
#include "qr/core/qrsymbol.h"

#include <QBuffer>
#include <QRegularExpression>
#include <optional>

namespace {

struct QrCliOptions {
    int kind = 0;
    QrFields fields;
    std::vector<std::pair<int, QString>> sets; // field index (0-based), value
    int combo = 0;
    QString output;
    bool printPayload = false;
};

// Thrown by the argument parser; caught at the command boundary below.
struct UsageError {
    QString message;
};

QString usage() {
    return QStringLiteral(
        "Использование: quillora-qr --qr ВИД [--set txNN=ЗНАЧЕНИЕ]... [--combo N] [--module N]\n"
        "       [--margin N] [--level L|M|Q|H] [--fg RRGGBB] [--bg RRGGBB] "
        "(-o ФАЙЛ.png | --print-payload)\n"
        "ВИД: код вида или text, link, phone, email, mail, sms, wifi, vcard, event, vk, facebook,\n"
        "     twitter, livejournal, ok, googleplus, icq, skype, youtube, myspace, linkedin,\n"
        "     instagram, foursquare\n");
}

int numberIn(const QString& option, const QString& text, int first, int last) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < first || value > last)
        throw UsageError{QStringLiteral("%1: ожидается число от %2 до %3, получено «%4»")
                             .arg(option)
                             .arg(first)
                             .arg(last)
                             .arg(text)};
    return value;
}

TColor colourValue(const QString& option, QString text) {
    if (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    if (!ok || text.size() != 6)
        throw UsageError{
            QStringLiteral("%1: ожидается цвет RRGGBB, получено «%2»").arg(option, text)};
    return TColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

int levelValue(const QString& text) {
    const int index = QStringLiteral("LMQH").indexOf(text.toUpper());
    if (text.size() != 1 || index < 0)
        throw UsageError{
            QStringLiteral("--level: ожидается L, M, Q или H, получено «%1»").arg(text)};
    return index + 1;
}

std::pair<int, QString> fieldAssignment(const QString& text) {
    const QRegularExpression pattern(QStringLiteral("^tx(\\d\\d)=(.*)$"),
                                     QRegularExpression::DotMatchesEverythingOption);
    const auto match = pattern.match(text);
    const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (number < 1 || number > 20)
        throw UsageError{QStringLiteral("--set: ожидается txNN=ЗНАЧЕНИЕ (NN от 01 до 20), "
                                        "получено «%1»")
                             .arg(text)};
    return {number - 1, match.captured(2)};
}

// Applies one option with its value to `o`.
void applyOption(QrCliOptions& o, const QString& name, const QString& value) {
    if (name == QLatin1String("--qr")) {
        o.kind = qrKindFromName(value);
        if (!o.kind)
            throw UsageError{QStringLiteral("--qr: неизвестный вид QR кода «%1»").arg(value)};
    } else if (name == QLatin1String("--set")) {
        o.sets.push_back(fieldAssignment(value));
    } else if (name == QLatin1String("--combo")) {
        o.combo = numberIn(name, value, 0, 2);
    } else if (name == QLatin1String("--module")) {
        o.fields.tb2 = numberIn(name, value, kQrModuleMin, kQrModuleMax);
    } else if (name == QLatin1String("--margin")) {
        o.fields.tb1 = numberIn(name, value, kQrMarginMin, kQrMarginMax);
    } else if (name == QLatin1String("--level")) {
        o.fields.tb3 = levelValue(value);
    } else if (name == QLatin1String("--fg")) {
        o.fields.fcl = colourValue(name, value);
    } else if (name == QLatin1String("--bg")) {
        o.fields.bcl = colourValue(name, value);
    } else if (name == QLatin1String("-o")) {
        o.output = value;
    } else {
        throw UsageError{QStringLiteral("неизвестный параметр «%1»").arg(name)};
    }
}

QrCliOptions parseOptions(const QStringList& args) {
    QrCliOptions o;
    o.fields = {kQrDefaultMargin, kQrDefaultModule, kQrDefaultQuality, {}, clBlack, clWhite, {}};
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--print-payload")) {
            o.printPayload = true;
            continue;
        }
        if (i + 1 >= args.size())
            throw UsageError{QStringLiteral("«%1»: не хватает значения").arg(args[i])};
        applyOption(o, args[i], args[i + 1]);
        ++i;
    }
    if (!o.kind)
        throw UsageError{QStringLiteral("не указан вид QR кода (--qr)")};
    if (o.output.isEmpty() == !o.printPayload)
        throw UsageError{QStringLiteral("укажите либо -o ФАЙЛ, либо --print-payload")};
    return o;
}

// Date fields also take ISO dates (yyyy-MM-dd), which scripts write more easily than the
// user's short date format.
QString fieldValue(int kind, int field, const QString& value) {
    for (const QrEditorBinding& b : qrEditorBindings(kind)) {
        if (b.field != field || !QLatin1String(b.control).startsWith(QLatin1String("DateEdit")))
            continue;
        const QDate iso = QDate::fromString(value, Qt::ISODate);
        if (iso.isValid())
            return qrDateText(iso, QLocale());
    }
    return value;
}

int writeSymbol(const QrCliOptions& o, QTextStream& err) {
    QrEncoderLibrary encoder;
    encoder.SetBackgroundColor(o.fields.bcl);
    encoder.SetForegroundColor(o.fields.fcl);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QrEncodeToStream(encoder, buffer, o.fields.tx1, o.fields.tb1, o.fields.tb2,
                          qrLevelIndex(o.fields.tb3))) {
        err << qrUndrawableReason(o.fields) << '\n';
        return 1;
    }
    if (const QString failure = systemFileWriter().write(o.output, png); !failure.isEmpty()) {
        err << failure << '\n';
        return 1;
    }
    return 0;
}

} // namespace

bool isQrCommandLine(const QStringList& args) {
    return args.contains(QLatin1String("--qr"));
}

int runQrCommandLine(const QStringList& args, QTextStream& out, QTextStream& err) {
    QrCliOptions o;
    try {
        o = parseOptions(args);
    } catch (const UsageError& e) {
        err << e.message << '\n' << usage();
        return 2;
    }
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
        out << o.fields.tx1;
        out.flush();
        return 0;
    }
    return writeSymbol(o, err);
}
