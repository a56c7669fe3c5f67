/*
 * Decides whether a payload can be opened and builds its address, rebuilding Skype names part by
 * part and parsing web addresses strictly.
 */
#include "qr/core/qrcheck.h"

namespace {

std::optional<QUrl> skypeTarget(const QString& payload) {
    QString rest = payload.mid(6); // after "skype:"
    if (rest.startsWith(QLatin1String("//")))
        rest = rest.mid(2);
    // Without a "?" the index is -1, and left(-1) keeps the whole text as the name.
    const qsizetype query = rest.indexOf(u'?');
    const QString name = rest.left(query);
    if (name.isEmpty())
        return std::nullopt;
    for (const QChar c : rest)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("skype"));
    // Decoded mode takes a "%" in the name literally.
    url.setPath(name, QUrl::DecodedMode);
    if (query >= 0)
        url.setQuery(rest.mid(query + 1));
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace

std::optional<QUrl> qrCheckTarget(const QString& payload) {
    if (payload.startsWith(QLatin1String("skype:"), Qt::CaseInsensitive))
        return skypeTarget(payload);
    // A payload without a scheme, such as "example.com", is refused here.
    const QUrl url(payload, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!url.isValid() || !web || url.host().isEmpty())
        return std::nullopt;
    return url;
}
