/*
 * Builds the main window region by region, makes its actions from the command table and runs the
 * start-up command once. A triggered action calls its table effect on the Exsystem, which is
 * created after the controls and menus it works with; the handlers are connected after that. The
 * project decides whether the window may close. On destruction the Exsystem goes before the
 * controls.
 */
#include "app/tform1.h"

#include "app/commandtable.h"
#include "app/exsystem.h"
#include "app/imagelist.h"
#include "app/project.h"
#include "app/tform2.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
const QSize kDefaultSize(1350, 700);
const QSize kWindowFrame(16, 40); // title bar and borders the window manager adds
} // namespace

TForm1::TForm1(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillora_QR"));
    // Room for the band, the tree and a business card at one pixel per pixel, within a
    // 1366 x 768 screen with its window frame and task bar.
    resize(kDefaultSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // An available area of 1280 x 720 less the frame allows 1264 x 680, which the window
        // takes; on 1920 x 1080 it stays 1350 x 700.
        resize(kDefaultSize.boundedTo(available.size() - kWindowFrame));
        move(available.center() - rect().center());
    }
    form2_ = std::make_unique<TForm2>(this);
    // The actions come first, because addButton() looks them up by name when it fills a bar.
    buildActions();
    buildTopBand();
    buildLeftPanel();
    buildWorkArea();
    buildStatusBar();
    buildMainMenu();
    buildPopupMenus();
    // x_ is null up to here, and eventFilter() allows for that; connectHandlers() dereferences it
    // and must come later.
    x_ = std::make_unique<Exsystem>(*this, *form2_, platform_);
    scrollDockContents();
    connectHandlers();
    connectSheetEvents();
    buildKeys();
}

TForm1::~TForm1() {
    // The document logic refers to the controls; it goes first.
    x_.reset();
}

void TForm1::buildActions() {
    for (const CommandRow& row : commandTable()) {
        auto* a = new QAction(actionIcon(row.image), tableText(row.caption), this);
        const QString name = QString::fromLatin1(row.name);
        a->setObjectName(name);
        a->setToolTip(tableText(row.hint));
        a->setStatusTip(tableText(row.hint));
        a->setProperty("category", QString::fromLatin1(row.category));
        // An empty string means no shortcut; the pointer itself must not be null.
        if (*row.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        a->setCheckable(row.flags & cfCheckable);
        a->setChecked(row.flags & cfChecked);
        a->setEnabled(!(row.flags & cfDisabled));
        auto effect = row.effect;
        // The lambda reads x_ when the action fires, because the Exsystem does not exist yet while
        // the actions are built.
        connect(a, &QAction::triggered, this, [this, effect] { effect(*x_); });
        addAction(a); // shortcuts work wherever the focus is in the window
        actions_[name] = a;
    }
    // Grouped check buttons: one of each group is down.
    auto group = [this](std::initializer_list<const char*> names) {
        auto* g = new QActionGroup(this);
        for (const char* n : names)
            g->addAction(action(QLatin1String(n)));
    };
    group({"Action21", "Action22", "Action23"});
    group({"Action35", "Action36"});
    group({"Action89", "Action44", "Action90"});
    group({"LanguageSystem1", "LanguageRussian1", "LanguageEnglish1"});
}

QAction* TForm1::action(const QString& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QAction* TForm1::menuItem(const QString& name) const {
    const auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

QToolButton* TForm1::addButton(QToolBar* bar, const char* name, const char* actionName) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    // The button takes its text, icon, hint and enabled and checked state from the action and
    // follows later changes.
    b->setDefaultAction(action(QLatin1String(actionName)));
    b->setToolButtonStyle(bar->toolButtonStyle());
    bar->addWidget(b);
    return b;
}

QToolButton* TForm1::addPlainButton(QToolBar* bar, const char* name, const QString& caption,
                                    const QString& hint, int image) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setIcon(imageListIcon(image));
    b->setProperty("imageIndex", image);
    b->setToolButtonStyle(bar->toolButtonStyle());
    bar->addWidget(b);
    return b;
}

QAction* TForm1::addMenuItem(QMenu* menu, const char* name, const QString& caption, int image) {
    QAction* item = menu->addAction(imageListIcon(image), caption);
    item->setObjectName(QLatin1String(name));
    menuItems_[QLatin1String(name)] = item;
    return item;
}

void TForm1::setStatusText(int panel, const QString& text) {
    // Panel 2 is the label named StatusPanel2; a number without a label is ignored here and reads
    // as empty text in statusText().
    if (auto* label = StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel)))
        label->setText(text);
}

QString TForm1::statusText(int panel) const {
    const auto* label = StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel));
    return label ? label->text() : QString();
}

// With unsaved changes FormClose() shows the save panel and returns false, so the window stays.
// Action73Execute() clears the modified mark before it calls close() again, and that second close
// passes.
void TForm1::closeEvent(QCloseEvent* e) {
    if (x_->project().FormClose()) {
        form2_->hide();
        e->accept();
    } else {
        e->ignore();
    }
}

// The start-up sequence runs at the first activation of the window. Without a window manager
// no window is ever activated, so it also runs once right after the first show.
bool TForm1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        runStartupOnce();
    return QMainWindow::event(e);
}

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!startupScheduled_) {
        startupScheduled_ = true;
        // A zero timer fires once control is back in the event loop, after this show has finished.
        QTimer::singleShot(0, this, [this] { runStartupOnce(); });
    }
}

void TForm1::runStartupOnce() {
    // startUp() sets StartupDone in its first statement, so the activation and the timer cannot
    // both run it, nor can an activation during start-up.
    if (!x_->project().StartupDone)
        x_->ProjectCommand(0);
}
