#pragma once
// The QR kinds: which payload a QR element carries is the kind code of its tree node. This table
// holds, per kind, the menu caption, whether it is offered, its editor panel, the short name the
// command line accepts, and for the social services the address around the typed user name.
#include <QString>
#include <span>

namespace qrkind {
constexpr int FreeText = 128;
constexpr int Link = 129;
constexpr int BusinessCard = 130;
constexpr int EmailMessage = 131;
constexpr int Event = 132;
constexpr int Phone = 133;
constexpr int Sms = 134;
constexpr int MapPlace = 135; // hidden
constexpr int Wifi = 136;
constexpr int Vk = 137;
constexpr int Facebook = 138;
constexpr int Twitter = 139;
constexpr int LiveJournal = 140;
constexpr int Odnoklassniki = 141;
constexpr int GooglePlus = 142;
constexpr int Icq = 143;
constexpr int Skype = 144;
constexpr int YouTube = 145;
constexpr int MySpace = 146;
constexpr int LinkedIn = 147;
constexpr int Instagram = 152;
constexpr int Foursquare = 153;
constexpr int EmailAddress = 176;
} // namespace qrkind

// The editor panel of Panel3 that edits a kind.
enum class QrPanel { None, Memo, Email, Sms, Wifi, BusinessCard, Event };

struct QrKindInfo {
    int kind;
    const char* caption; // menu caption and title of new nodes; hidden kinds start with "=";
                         // marked QT_TRANSLATE_NOOP("QrKinds", ...), as the memo titles are
    bool offered;        // false: a hidden kind, kept as read, never composed
    QrPanel panel;
    const char* memoTitle; // caption of Label1 above the memo, for the memo kinds
    const char* shortName; // command-line name; empty for hidden kinds
    const char* prefix;    // social services: address before the user name (tx01)
    const char* suffix;    // social services: address after the user name (tx03)
};

// Every QR kind, offered and hidden, in kind-code order.
std::span<const QrKindInfo> qrKinds();
// The menu caption of `kind` in the interface language; empty when `kind` is not a QR kind.
QString qrKindCaption(int kind);
// The row of `kind`, or null when `kind` is not a QR kind.
const QrKindInfo* qrKindInfo(int kind);

// Codes 128..154 and 176: the kinds whose commands go to the QR command procedure.
bool isQrKind(int kind);
// A QR kind that can be created, edited and composed.
bool isOfferedQrKind(int kind);
bool isSocialKind(int kind);
// Kinds that show the "Проверка" button: the link and the social services.
bool qrCheckShown(int kind);
// Kind of a command-line name (case-insensitive) or decimal kind code; 0 if none.
int qrKindFromName(const QString& name);

// The control of the kind's panel that shows one field; `field` counts from 0 (tx01).
struct QrEditorBinding {
    const char* control; // objectName of the editor control
    int field;
};

// Controls of `kind` in the order they are filled and read; empty for hidden and non-QR kinds.
std::span<const QrEditorBinding> qrEditorBindings(int kind);

// Items of the Wi-Fi network type combo box, in order.
std::span<const char* const> qrWifiTypes();
