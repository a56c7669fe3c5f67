#pragma once
// Facts about the product that several places show or open.
#include <QString>

// The maker's web site: the one address that "Web-сайт Quillora_QR" opens.
inline const QString kMakerWebSite = QStringLiteral("https://quillora-qr.example.org/");

// The help page: its name inside the resources, in the installed data and in the data folder.
inline const QString kHelpResource = QStringLiteral(":/help/quillora_qr.html");
inline const QString kHelpInstalledPath = QStringLiteral("quillora-qr/help/quillora_qr.html");
inline const QString kHelpFileName = QStringLiteral("quillora_qr.html");

inline const QString kProductVersion = QStringLiteral(QLR_VERSION);
