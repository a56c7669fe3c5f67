// The interface in English and in Russian: with the English translation installed, no text of
// the two windows, their menus and panels (shown or not) keeps a Cyrillic letter, except what is
// data; without it, the texts are the Russian source texts.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "merge/merge.h"
#include "prefs/core/language.h"
#include "qr/core/qrkinds.h"
#include "support/editorfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <memory>

namespace {

// Removes every translator installed into the application, so that the next test starts with
// the source texts again.
void removeTranslations() {
    QCoreApplication& app = *QCoreApplication::instance();
    for (QTranslator* t : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        std::unique_ptr<QTranslator> owned(t);
    }
}

struct Text {
    QString where;
    QString text;
};

// Data shown in controls rather than interface: the stored fields of the QR payload editors
// (their first values are part of the payload), the text of a text element, and the elements
// on the sheet. Their captions and titles are checked like every other text.
bool holdsData(const QWidget* w, const TForm1& f) {
    const bool editor = qobject_cast<const QLineEdit*>(w) ||
                        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w);
    return (editor && (f.Panel3->isAncestorOf(w) || w == f.Memo3)) || f.Panel1->isAncestorOf(w);
}

void widgetTexts(const QWidget* w, const TForm1& f, std::vector<Text>& out) {
    const QString name = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    auto add = [&](const char* what, const QString& text) {
        if (!text.isEmpty())
            out.push_back({name + u'.' + QLatin1String(what), text});
    };
    add("windowTitle", w->windowTitle());
    add("toolTip", w->toolTip());
    add("statusTip", w->statusTip());
    add("whatsThis", w->whatsThis());
    if (auto* l = qobject_cast<const QLabel*>(w))
        add("text", l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        add("text", b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        add("title", g->title());
    if (auto* m = qobject_cast<const QMenu*>(w))
        add("title", m->title());
    if (auto* t = qobject_cast<const QTabWidget*>(w))
        for (int i = 0; i < t->count(); ++i)
            add("tab", t->tabText(i));
    if (auto* l = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < l->count(); ++i)
            add("item", l->item(i)->text());
    if (auto* t = qobject_cast<const QTreeWidget*>(w))
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(t)); *it; ++it)
            add("node", (*it)->text(0));
    if (holdsData(w, f))
        return;
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        add("text", e->text());
        add("placeholder", e->placeholderText());
    }
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        add("text", e->toPlainText());
    if (auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
            add("item", c->itemText(i));
}

void actionTexts(const QAction* a, std::vector<Text>& out) {
    // The language menu names each language in its own words.
    if (a->objectName() == QLatin1String("LanguageRussian1"))
        return;
    const QString name = a->objectName().isEmpty() ? a->text() : a->objectName();
    for (const auto& [what, text] : {std::pair{"text", a->text()},
                                     {"toolTip", a->toolTip()},
                                     {"statusTip", a->statusTip()},
                                     {"iconText", a->iconText()}})
        if (!text.isEmpty())
            out.push_back({name + u'.' + QLatin1String(what), text});
}

// Every text of a window: its widgets, shown or hidden, and every action it or its menus hold.
std::vector<Text> windowTexts(const QWidget* window, const TForm1& f) {
    std::vector<Text> out;
    widgetTexts(window, f, out);
    for (const QWidget* w : window->findChildren<QWidget*>())
        widgetTexts(w, f, out);
    for (const QAction* a : window->findChildren<QAction*>())
        actionTexts(a, out);
    return out;
}

QStringList cyrillicTexts(const TForm1& f) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList found;
    for (const QWidget* window : {static_cast<const QWidget*>(&f),
                                  static_cast<const QWidget*>(&const_cast<TForm1&>(f).form2())})
        for (const Text& t : windowTexts(window, f))
            if (t.text.contains(cyrillic))
                found << t.where + QStringLiteral(": ") + t.text;
    found.removeDuplicates();
    return found;
}

class EnglishInterface : public EditorFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), QStringLiteral("en")));
        EditorFixture::SetUp();
    }
    void TearDown() override {
        EditorFixture::TearDown();
        removeTranslations();
    }
    void expectNoCyrillic(const char* after) {
        const QStringList found = cyrillicTexts(f());
        EXPECT_TRUE(found.isEmpty()) << after << ":\n" << found.join(u'\n').toStdString();
    }
};

TEST_F(EnglishInterface, NoWindowMenuOrPanelKeepsARussianText) {
    EXPECT_EQ(runningLanguage(), QStringLiteral("en"));
    expectNoCyrillic("start");

    // Texts set as the user works: titles of the editing panels, payload editor captions,
    // status panels, hints, the QR parameter box.
    placeWith(f().ToolButton68, 20, 20);
    expectNoCyrillic("a text element");
    for (int kind : {qrkind::Phone, qrkind::Vk, qrkind::BusinessCard, qrkind::Event, qrkind::Wifi,
                     qrkind::EmailMessage, qrkind::Sms, 64, 96}) {
        placeKind(kind, 60, 60);
        expectNoCyrillic(qPrintable(QStringLiteral("kind %1").arg(kind)));
    }
    // The live scan check of the selected QR code, and the sheet check with its list.
    placeKind(qrkind::Phone, 100, 100);
    const QLabel* verdict = f().findChild<QLabel*>(QStringLiteral("StatusPanelScan"));
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(QTest::qWaitFor([verdict] { return !verdict->text().isEmpty(); }, 10000));
    f().action(QStringLiteral("Action97"))->trigger();
    expectNoCyrillic("the scan checks");
    // The data panel with a table chosen: its columns and rows are told in the panel.
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("guests.csv"));
    QFile csv(table);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Name,Link\nAnn,https://example.org/a\nBob,https://example.org/b\n");
    csv.close();
    f().action(QStringLiteral("Action98"))->trigger();
    platform->answerFile(table);
    click(x().merge().panel.ChooseButton);
    EXPECT_TRUE(x().merge().panel.NextButton->isEnabled()) << "the table was not read";
    expectNoCyrillic("the data panel with a table");
    click(f().ToolButton17);                           // a group
    f().action(QStringLiteral("Action34"))->trigger(); // the sheet parameters
    expectNoCyrillic("a group and the sheet parameters");

    // The tool window's panels in front: output, print, About, cipher, QR parameters, a message.
    f().action(QStringLiteral("Action39"))->trigger();
    f().action(QStringLiteral("Action48"))->trigger();
    x().ServiceCommand(22);
    f().action(QStringLiteral("Action96"))->trigger();
    f().action(QStringLiteral("Action91"))->trigger();
    expectNoCyrillic("the tool window's panels");

    // The project node of a new project.
    x().ProjectCommand(5);
    x().ServiceCommand(4);
    expectNoCyrillic("a new project");
}

TEST_F(EnglishInterface, MenusAndHelpAreEnglish) {
    EXPECT_EQ(f().action(QStringLiteral("Action76"))->text(), QStringLiteral("Open"));
    EXPECT_EQ(f().GroupBox2->title(), QStringLiteral("Create"));
    EXPECT_EQ(f().ToolButton68->text(), QStringLiteral("Text"));
    // The language of each choice is written in its own words.
    EXPECT_EQ(f().action(QStringLiteral("LanguageRussian1"))->text(), QStringLiteral("Русский"));
    EXPECT_EQ(f().action(QStringLiteral("LanguageEnglish1"))->text(), QStringLiteral("English"));

    f().action(QStringLiteral("Action92"))->trigger();
    ASSERT_EQ(platform->openedUrls.size(), 1u);
    QFile page(platform->openedUrls[0].toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"en\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("Quillora_QR — manual")));
}

using RussianInterface = EditorFixture;

// Without a translation the program shows its source texts, letter for letter.
TEST_F(RussianInterface, TextsAreTheSourceTexts) {
    EXPECT_EQ(runningLanguage(), QStringLiteral("ru"));
    EXPECT_EQ(f().action(QStringLiteral("Action76"))->text(), QStringLiteral("Открыть"));
    EXPECT_EQ(f().action(QStringLiteral("FileOpen1"))->text(), QStringLiteral("О&ткрыть  проект"));
    EXPECT_EQ(f().GroupBox2->title(), QStringLiteral("Создание "));
    EXPECT_EQ(f().ToolButton38->text(), QStringLiteral("  Фон   "));
    EXPECT_EQ(f().menuBar()->actions().at(0)->text(), QStringLiteral("Файл"));
    EXPECT_EQ(f().TreeView1->topLevelItem(0)->text(0), QStringLiteral("Проект"));
    EXPECT_EQ(f().MenuQrServices->title(), QStringLiteral("Социальные сети и сервисы"));
    const QMenu* language = f().findChild<QMenu*>(QStringLiteral("MenuLanguage"));
    ASSERT_TRUE(language);
    EXPECT_EQ(language->title(), QStringLiteral("Язык"));
    QStringList choices;
    for (const QAction* a : language->actions())
        choices << a->text();
    EXPECT_EQ(choices, (QStringList{QStringLiteral("Как в системе"), QStringLiteral("Русский"),
                                    QStringLiteral("English")}));
}

} // namespace
