/*
 * Answers questions about a kind from constant tables: one row per kind code, and one binding list
 * per editor panel. Most lookups go through qrKindInfo, which scans the rows; isQrKind and
 * isSocialKind test code ranges instead, so a new row has to be matched there by hand. Hidden
 * kinds keep a row, so their captions resolve, but they have no panel and cannot be found by name.
 * The returned spans and row pointers refer to static data that callers never release.
 */
#include "qr/core/qrkinds.h"

#include <QCoreApplication>
#include <array>

namespace {

using enum QrPanel;

// clang-format off
constexpr std::array<QrKindInfo, 28> kKinds = {{
    {128, QT_TRANSLATE_NOOP("QrKinds", "QR: Произвольный текст"), true, Memo, QT_TRANSLATE_NOOP("QrKinds", "Произвольный текст"), "text", "", ""},
    {129, QT_TRANSLATE_NOOP("QrKinds", "QR: Ссылка (адрес в Internet)"), true, Memo, QT_TRANSLATE_NOOP("QrKinds", "Адрес в Internet"), "link", "", ""},
    {130, QT_TRANSLATE_NOOP("QrKinds", "QR: Визитная карточка"), true, BusinessCard, "", "vcard", "", ""},
    {131, QT_TRANSLATE_NOOP("QrKinds", "QR: Электронное письмо (E-mail)"), true, Email, "", "mail", "", ""},
    {132, QT_TRANSLATE_NOOP("QrKinds", "QR: Запись о событии"), true, Event, "", "event", "", ""},
    {133, QT_TRANSLATE_NOOP("QrKinds", "QR: Телефон"), true, Memo, QT_TRANSLATE_NOOP("QrKinds", "Телефонный номер"), "phone", "", ""},
    {134, QT_TRANSLATE_NOOP("QrKinds", "QR: SMS сообщение"), true, Sms, "", "sms", "", ""},
    {135, QT_TRANSLATE_NOOP("QrKinds", "=Место на карте"), false, None, "", "", "", ""},
    {136, QT_TRANSLATE_NOOP("QrKinds", "QR: Параметры Wi Fi"), true, Wifi, "", "wifi", "", ""},
    {137, QT_TRANSLATE_NOOP("QrKinds", "ВКонтакте"), true, Memo, "", "vk", "https://vk.com/", ""},
    {138, "facebook", true, Memo, "", "facebook", "https://www.facebook.com/profile.php?id=", ""},
    {139, "Twitter", true, Memo, "", "twitter", "https://twitter.com/", ""},
    {140, "LiveJournal", true, Memo, "", "livejournal", "https://", ".livejournal.com/"},
    {141, QT_TRANSLATE_NOOP("QrKinds", "Одноклассники"), true, Memo, "", "ok", "https://ok.ru/", ""},
    {142, "Google+", true, Memo, "", "googleplus", "https://plus.google.com/u/0/", "/about"},
    {143, "ICQ", true, Memo, "", "icq", "https://www.icq.com/whitepages/online?icq=", "&img=1"},
    {144, "Skype", true, Memo, "", "skype", "skype://", "?userinfo"},
    {145, "YouTube", true, Memo, "", "youtube", "https://www.youtube.com/", ""},
    {146, "MySpace", true, Memo, "", "myspace", "https://myspace.com/", ""},
    {147, "Linkedin", true, Memo, "", "linkedin", "https://www.linkedin.com/in/", ""},
    {148, QT_TRANSLATE_NOOP("QrKinds", "=Сервис 148"), false, None, "", "", "", ""},
    {149, QT_TRANSLATE_NOOP("QrKinds", "=Сервис 149"), false, None, "", "", "", ""},
    {150, QT_TRANSLATE_NOOP("QrKinds", "=Сервис 150"), false, None, "", "", "", ""},
    {151, QT_TRANSLATE_NOOP("QrKinds", "=Сервис 151"), false, None, "", "", "", ""},
    {152, "Instagram", true, Memo, "", "instagram", "https://www.instagram.com/", ""},
    {153, "Foursquare", true, Memo, "", "foursquare", "https://foursquare.com/venue/", ""},
    {154, QT_TRANSLATE_NOOP("QrKinds", "=Сервис 154"), false, None, "", "", "", ""},
    {176, QT_TRANSLATE_NOOP("QrKinds", "QR: Адрес E-mail"), true, Memo, QT_TRANSLATE_NOOP("QrKinds", "Адрес E-mail"), "email", "", ""},
}};

constexpr QrEditorBinding kMemoFirst[] = {{"Memo2", 0}};
// The typed user name is field 1 (tx02), because tx01 and tx03 hold the address parts before and
// after it.
constexpr QrEditorBinding kMemoSocial[] = {{"Memo2", 1}};
constexpr QrEditorBinding kEmail[] = {{"LabeledEdit1", 0}, {"LabeledEdit2", 1}, {"Memo4", 2}};
constexpr QrEditorBinding kSms[] = {{"LabeledEdit8", 0}, {"Memo5", 1}};
constexpr QrEditorBinding kWifi[] = {{"LabeledEdit16", 0}, {"LabeledEdit18", 1}, {"ComboBox1", 2}};
// Fields run from 0 to 18 without gaps, but control numbers do not follow them: LabeledEdit10 is
// field 5 and LabeledEdit9 is field 6. Pair them by this list, not by name.
constexpr QrEditorBinding kBusinessCard[] = {
    {"LabeledEdit3", 0},   {"LabeledEdit4", 1},   {"LabeledEdit5", 2},   {"LabeledEdit6", 3},
    {"LabeledEdit7", 4},   {"LabeledEdit10", 5},  {"LabeledEdit9", 6},   {"LabeledEdit23", 7},
    {"LabeledEdit11", 8},  {"LabeledEdit12", 9},  {"LabeledEdit13", 10}, {"LabeledEdit14", 11},
    {"LabeledEdit24", 12}, {"LabeledEdit25", 13}, {"LabeledEdit15", 14}, {"LabeledEdit17", 15},
    {"DateEdit1", 16},     {"LabeledEdit19", 17}, {"LabeledEdit21", 18}};
// Fields 2 to 4 and 5 to 7 are two groups of the same shape, a date followed by two spin edits.
constexpr QrEditorBinding kEvent[] = {{"LabeledEdit20", 0}, {"Memo6", 1},     {"DateEdit2", 2},
                                      {"SpinEdit1", 3},     {"SpinEdit2", 4}, {"DateEdit3", 5},
                                      {"SpinEdit3", 6},     {"SpinEdit4", 7}};
// clang-format on

constexpr const char* kWifiTypes[] = {"WEP", "WPA/WPA2", "No encryption"};

} // namespace

std::span<const QrKindInfo> qrKinds() {
    return kKinds;
}

// The table stores source text only; translation happens on each call, so a caption follows the
// translator installed at that moment. The "QrKinds" context must equal the one in the
// QT_TRANSLATE_NOOP marks, or the lookup finds nothing and returns the source text.
QString qrKindCaption(int kind) {
    const QrKindInfo* info = qrKindInfo(kind);
    return info ? QCoreApplication::translate("QrKinds", info->caption) : QString();
}

const QrKindInfo* qrKindInfo(int kind) {
    for (const auto& info : kKinds)
        if (info.kind == kind)
            return &info;
    return nullptr;
}

// Includes the hidden codes, such as 135 and 148, so true does not mean that the kind can be
// composed; isOfferedQrKind decides that.
bool isQrKind(int kind) {
    return (kind >= 128 && kind <= 154) || kind == qrkind::EmailAddress;
}

bool isOfferedQrKind(int kind) {
    const QrKindInfo* info = qrKindInfo(kind);
    return info && info->offered;
}

// The range 137..147 stops before the hidden codes 148..151, which is why 152 and 153 are named
// separately.
bool isSocialKind(int kind) {
    return (kind >= qrkind::Vk && kind <= qrkind::LinkedIn) || kind == qrkind::Instagram ||
           kind == qrkind::Foursquare;
}

bool qrCheckShown(int kind) {
    return kind == qrkind::Link || isSocialKind(kind);
}

int qrKindFromName(const QString& name) {
    bool isNumber = false;
    const int code = name.toInt(&isNumber);
    // Text that parses as a number is settled here and never compared with the names: "136" gives
    // 136, while "135" (hidden) and "155" (no row) give 0.
    if (isNumber)
        return isOfferedQrKind(code) ? code : 0;
    // The offered test must stay: hidden rows have an empty short name, so without it an empty
    // `name` would match kind 135.
    for (const auto& info : kKinds)
        if (info.offered &&
            name.compare(QString::fromUtf8(info.shortName), Qt::CaseInsensitive) == 0)
            return info.kind;
    return 0;
}

std::span<const QrEditorBinding> qrEditorBindings(int kind) {
    // Tested before the panel, since social rows also use the Memo panel and would otherwise bind
    // Memo2 to field 0, where the address prefix belongs.
    if (isSocialKind(kind))
        return kMemoSocial;
    const QrKindInfo* info = qrKindInfo(kind);
    // An unknown kind has no row and is treated like a hidden one, ending in the empty span.
    switch (info ? info->panel : QrPanel::None) {
    case Memo: return kMemoFirst;
    case Email: return kEmail;
    case Sms: return kSms;
    case Wifi: return kWifi;
    case BusinessCard: return kBusinessCard;
    case Event: return kEvent;
    case None: break;
    }
    return {};
}

std::span<const char* const> qrWifiTypes() {
    return kWifiTypes;
}
