/*
 * Fills the raw fields of a QR element with starting values and later turns the edited fields into
 * the text its symbol encodes. setInitialQrFields has to run before typed values are put in, since
 * it overwrites the fields its kind uses; composeQrPayload then picks a composer by kind. Nothing
 * is kept between calls. A kind or Wi-Fi type that cannot be composed gives the default result,
 * Unchanged, rather than an error.
 */
#include "qr/core/payloadbuilder.h"

#include "qr/core/qrkinds.h"

#include <array>

#include <QCoreApplication>

namespace {

// Numbers count from 1 as in tx01, the array from 0: number 1 reads tx[0]. Number 0 would wrap to
// a huge index.
QString tx(const QrFields& f, int number) {
    return f.tx[size_t(number - 1)];
}

QrComposition composed(QString payload) {
    return {QrComposition::Composed, std::move(payload), {}};
}

// Initial values of the kinds with fixed texts, tx01 first. They are stored fields of the
// project (and part of the payload), the same in every interface language.
struct InitialValues {
    int kind;
    // How many of `values` are copied; the slots after them are null pointers and must not be
    // read.
    int count;
    std::array<const char*, 8> values;
};

// An event starts with hours and minutes at "0", so a date typed alone composes as midnight,
// "T000000".
const InitialValues kInitial[] = {
    {qrkind::FreeText, 1, {"<Текст...>"}},
    {qrkind::Link, 1, {"<http://>"}},
    {qrkind::Phone, 1, {"<Телефон...>"}},
    {qrkind::EmailAddress, 1, {"<E-mail>"}},
    {qrkind::EmailMessage, 3, {"<name@...>", "<Тема письма...>", "<Текст письма...>"}},
    {qrkind::Sms, 2, {"<Номер...>", "<Текст SMS...>"}},
    {qrkind::Wifi, 3, {"", "", "WEP"}},
    {qrkind::Event, 8, {"", "", "", "0", "0", "", "0", "0"}},
};

// E-mail message: the separators of the MATMSG form are escaped inside the fields.
QString composeEmailMessage(const QrFields& f) {
    constexpr QStringView special = u"\\;:";
    return QStringLiteral("MATMSG:TO:") + escapeWithBackslash(tx(f, 1), special) +
           QStringLiteral(";SUB:") + escapeWithBackslash(tx(f, 2), special) +
           QStringLiteral(";BODY:") + escapeWithBackslash(tx(f, 3), special) + QStringLiteral(";;");
}

// Indexed by the chosen list item: the order must match that list, and the bound in composeWifi
// the length.
constexpr const char* kWifiPayloadTypes[] = {"WEP", "WPA", "nopass"};

// Wi-Fi login: the network type follows the chosen list item; name and password are escaped
// as the WIFI: convention requires.
QrComposition composeWifi(const QrFields& f, int typeIndex) {
    if (typeIndex < 0 || typeIndex > 2)
        return {};
    // A network named a;b becomes S:a\;b, so its semicolon does not end the field.
    constexpr QStringView special = u"\\;,:\"";
    return composed(QStringLiteral("WIFI:S:") + escapeWithBackslash(tx(f, 1), special) +
                    QStringLiteral(";T:") + QLatin1String(kWifiPayloadTypes[typeIndex]) +
                    QStringLiteral(";P:") + escapeWithBackslash(tx(f, 2), special) +
                    QStringLiteral(";;"));
}

// Social services: a typed whole address (with a "/") stands alone.
QString composeSocial(const QrFields& f) {
    if (tx(f, 2).contains(QLatin1Char('/')))
        return tx(f, 2);
    return tx(f, 1) + tx(f, 2) + tx(f, 3);
}

} // namespace

void setInitialQrFields(int kind, QrFields& fields) {
    const QrKindInfo* info = qrKindInfo(kind);
    if (!info || !info->offered)
        return;
    if (isSocialKind(kind)) {
        fields.tx[0] = QString::fromUtf8(info->prefix);
        fields.tx[1].clear();
        fields.tx[2] = QString::fromUtf8(info->suffix);
        return;
    }
    if (kind == qrkind::BusinessCard) {
        for (QString& field : fields.tx)
            field.clear();
        return;
    }
    for (const auto& initial : kInitial) {
        if (initial.kind != kind)
            continue;
        for (int i = 0; i < initial.count; ++i)
            fields.tx[size_t(i)] = QString::fromUtf8(initial.values[size_t(i)]);
    }
}

QrComposition composeQrPayload(int kind, const QrFields& f, int wifiTypeIndex,
                               const QLocale& locale) {
    if (!isOfferedQrKind(kind))
        return {};
    if (isSocialKind(kind))
        return composed(composeSocial(f));
    switch (kind) {
    case qrkind::FreeText:
    case qrkind::Link: return composed(tx(f, 1));
    case qrkind::Phone: return composed(QStringLiteral("TEL:") + tx(f, 1));
    case qrkind::EmailAddress: return composed(QStringLiteral("mailto:") + tx(f, 1));
    case qrkind::EmailMessage: return composed(composeEmailMessage(f));
    case qrkind::Sms: return composed(QStringLiteral("SMSTO:") + tx(f, 1) + u':' + tx(f, 2));
    case qrkind::Wifi: return composeWifi(f, wifiTypeIndex);
    case qrkind::BusinessCard: return composeBusinessCard(f, locale);
    case qrkind::Event: return composeEvent(f, locale);
    default: return {};
    }
}

QString qrMemoTitle(int kind, const QrFields& fields) {
    if (isSocialKind(kind))
        return QCoreApplication::translate("QrKinds", "Имя в: ") + tx(fields, 1) +
               QStringLiteral(" ... ") + tx(fields, 3);
    const QrKindInfo* info = qrKindInfo(kind);
    // An empty memoTitle in the table means the kind has no caption.
    return info && *info->memoTitle ? QCoreApplication::translate("QrKinds", info->memoTitle)
                                    : QString();
}

QString fieldTextFromMemo(const QString& plainText) {
    QString text = plainText;
    // Existing pairs are reduced to plain line feeds first; otherwise the next step would turn CR
    // LF into CR CR LF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

QString memoTextFromField(const QString& field) {
    QString text = field;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString escapeWithBackslash(const QString& value, QStringView special) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        // One pass over the input, so an added backslash is never escaped again.
        if (special.contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString escapeCardText(const QString& value) {
    // Escaping comes before the line breaks are replaced, or the backslash of each new "\n" would
    // be doubled.
    QString out = escapeWithBackslash(value, u"\\,;");
    // The pair goes first so that CR LF gives one "\n", not two; lone LF and CR follow.
    out.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return out;
}
