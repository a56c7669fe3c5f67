#pragma once
// The payload builder: from the raw editor fields of a QR element to the text its symbol encodes.
// Pure functions of the kind, the fields, the chosen Wi-Fi network type and the user's locale;
// the editor panels (filling and reading controls) use the bindings of qrkinds.h.
#include "platform/core/controlprops.h"

#include <QLocale>
#include <QString>

// Outcome of composing tx1.
struct QrComposition {
    enum Status {
        Composed,  // `payload` is the new tx1
        Unchanged, // nothing to compose: tx1 stays as it was
        Failed     // a field does not convert; `error` says which, tx1 stays as it was
    };
    Status status = Unchanged;
    QString payload;
    QString error;
};

// Step 1: the kind's initial field values. Fields the kind does not use are left as they are;
// hidden and non-QR kinds are not touched.
void setInitialQrFields(int kind, QrFields& fields);

// Step 4: composes tx1 of `kind` from `fields`. `wifiTypeIndex` is the item chosen in the Wi-Fi
// network type list (0 WEP, 1 WPA/WPA2, 2 no encryption, -1 none); dates are read in the short
// date format of `locale`.
QrComposition composeQrPayload(int kind, const QrFields& fields, int wifiTypeIndex,
                               const QLocale& locale);

// Caption of the title label above the memo for the memo and social kinds.
QString qrMemoTitle(int kind, const QrFields& fields);

// Memo texts: fields keep CR LF between lines, the editor works with plain line feeds.
QString fieldTextFromMemo(const QString& plainText);
QString memoTextFromField(const QString& field);

// Escapes for the payload formats: backslash before each character of `special`; line breaks
// are not touched.
QString escapeWithBackslash(const QString& value, QStringView special);
// vCard 3.0 and iCalendar text values: backslash, comma, semicolon escaped, line breaks as "\n".
QString escapeCardText(const QString& value);

// The business card (vCard 3.0) and calendar event (iCalendar) payloads.
QrComposition composeBusinessCard(const QrFields& fields, const QLocale& locale);
QrComposition composeEvent(const QrFields& fields, const QLocale& locale);
