#pragma once
// The address that the QR check command opens for a payload: a web address (http, https with a
// host) or a Skype name. Anything else is refused with the reason shown to the user.
#include <QUrl>
#include <optional>

// The address to open for `payload`, or nullopt when the check cannot open it. A Skype payload
// is given in the form the Skype kind composes ("skype://NAME?ACTION") or as "skype:NAME?ACTION";
// NAME may hold any character but blanks, so "live:abc" and "a.b,c-d_e" are names too. It is
// opened in the "skype:NAME?ACTION" form, which is a valid URI for every such name.
std::optional<QUrl> qrCheckTarget(const QString& payload);
