#pragma once
// Contacts (vCard 2.1, 3.0 and 4.0) as a data table: one row per contact, one column per property
// as the contacts name it, the columns in the order they first appear over all contacts:
//
//   FN; N.family, N.given, N.additional, N.prefix, N.suffix; ORG (and ORG.unit); TITLE;
//   TEL, EMAIL, URL qualified by their type: TEL.cell, TEL.work, TEL.home, TEL.work.fax,
//   EMAIL.home; ADR.<type>.pobox, .extended, .street, .city, .region, .postcode, .country
//   (ADR.street without a type); NOTE and any other property by its name; a second value of the
//   same column in one contact goes to "<column>.2".
//
// An embedded PHOTO becomes "data:image/<type>;base64,<bytes>"; a photo given by address stays
// that address (it is never fetched). Vendor properties (X-…) are left out.
#include "merge/core/rowsource.h"

#include <QByteArray>
#include <QIODevice>
#include <optional>

// Reads contacts from `device` (open for reading); `path` names the file in messages. Nothing,
// with a message naming the contact, when the contacts cannot be read or do not fit `budget`.
std::optional<TableData> readVCard(QIODevice& device, const QString& path, QString* error,
                                   TableBudget budget = {});
std::optional<TableData> readVCardFile(const QString& path, QString* error);

// One property line of a contact after unfolding: its name (upper case, without a group), its
// parameters (names upper case; bare 2.1 parameters as TYPE or ENCODING) and its raw value.
struct VCardProperty {
    QByteArray name;
    QList<std::pair<QByteArray, QByteArray>> params;
    QByteArray value;
    QByteArray param(const char* key) const; // the first value of `key`, empty when absent
    QList<QByteArray> types() const;         // every TYPE value, lower case
};
std::optional<VCardProperty> parseVCardLine(const QByteArray& line);

// Text of a value after the vCard escapes (\, \; \\ \n).
QString unescapeVCardText(QStringView text);
// A structured value (N, ADR, ORG) split at its unescaped semicolons, each part unescaped.
QStringList splitVCardValue(QStringView text);
// Quoted-printable bytes decoded ("=C3=A9", soft line breaks already joined).
QByteArray decodeQuotedPrintable(const QByteArray& bytes);
