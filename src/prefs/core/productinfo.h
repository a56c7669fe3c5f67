#pragma once
// Facts about the product that several places show or open.
#include <QString>

// The maker's web site: the one address that "Web-сайт Quillora_QR" opens.
inline const QString kMakerWebSite = QStringLiteral("https://quillora-qr.example.org/");

// The help page of an interface language ("ru", "en"): its file name, which is also its name
// inside the resources (":/help/...") and in the installed data ("quillora-qr/help/...").
// The Russian page is "quillora_qr.html", the English one "quillora_qr_en.html".
inline QString helpFileName(const QString& language) {
    return language == QLatin1String("ru") ? QStringLiteral("quillora_qr.html")
                                           : QStringLiteral("quillora_qr_%1.html").arg(language);
}
inline QString helpResource(const QString& language) {
    return QStringLiteral(":/help/") + helpFileName(language);
}
inline QString helpInstalledPath(const QString& language) {
    return QStringLiteral("quillora-qr/help/") + helpFileName(language);
}

inline const QString kProductVersion = QStringLiteral(QLR_VERSION);
