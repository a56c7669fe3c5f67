// The help pages tell what the program offers: the merge, the scan check, and every key of the
// main window, in both languages.
#include "support/editorfixture.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTranslator>

namespace {

QString page(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Keys are written as <kbd>Ctrl</kbd>+<kbd>D</kbd>: compare them as "Ctrl+D".
    return QString::fromUtf8(file.readAll())
        .remove(QStringLiteral("<kbd>"))
        .remove(QStringLiteral("</kbd>"));
}

// A menu caption as the page quotes it: without its mnemonic and its trailing ellipsis.
QString quoted(QString caption) {
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QChar(0x2026)))
        caption.chop(1);
    return caption;
}

} // namespace

using HelpPages = EditorFixture;

TEST_F(HelpPages, NameTheMergeTheScanCheckAndEveryKey) {
    QStringList keys;
    for (const QAction* a : f().findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts())
            keys << k.toString(QKeySequence::PortableText);
    for (const QShortcut* s : f().findChildren<QShortcut*>())
        keys << s->key().toString(QKeySequence::PortableText);
    keys.removeDuplicates();
    ASSERT_TRUE(keys.contains(QStringLiteral("Ctrl+D")));

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/quillora-qr_en.qm")));
    const struct {
        QString resource;
        std::function<QString(const char*)> caption;
    } pages[] = {
        {QStringLiteral(":/help/quillora_qr.html"),
         [&](const char* action) { return f().action(QLatin1String(action))->text(); }},
        {QStringLiteral(":/help/quillora_qr_en.html"),
         [&](const char* action) {
             return english.translate("CommandTable",
                                      f().action(QLatin1String(action))->text().toUtf8());
         }},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.resource.toStdString());
        const QString html = page(p.resource);
        ASSERT_FALSE(html.isEmpty());
        for (const char* action : {"Action98", "Action97"}) { // merge, sheet check
            const QString caption = quoted(p.caption(action));
            ASSERT_FALSE(caption.isEmpty());
            EXPECT_TRUE(html.contains(caption)) << caption.toStdString();
        }
        for (const QString& key : keys)
            EXPECT_TRUE(html.contains(key)) << key.toStdString();
    }
}
