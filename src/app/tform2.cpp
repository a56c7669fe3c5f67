/*
 * Builds a small translucent tool window that stays on top and holds several panels in one stack,
 * with one panel in front at a time. The constructor fills the stack through the build methods,
 * which hand their boxes to addPanel. Later, showPanel picks the page and sizes the window to it,
 * and the showOver methods place and raise the window. Calling showPanel before showOver matters
 * when the window is to be centred, because centring uses the current width and height.
 */
#include "app/tform2.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kWidth = 465;
constexpr int kHeight = 313;
constexpr double kOpacity = 230.0 / 255.0;
} // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Quillora_QR"));
    resize(kWidth, kHeight);
    setWindowOpacity(kOpacity);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setScaledContents(true);
    Image2->hide();
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    GroupBox5 = buildLifeCyclePanel("GroupBox5", tr("Сохранение проекта"), Image5,
                                    {&ToolButton30, &ToolButton9, &ToolButton7, &ToolButton8},
                                    {"ToolButton30", "ToolButton9", "ToolButton7", "ToolButton8"});
    GroupBox7 =
        buildLifeCyclePanel("GroupBox7", tr("Открытый проект был изменен"), Image6,
                            {&ToolButton31, &ToolButton13, &ToolButton11, &ToolButton12},
                            {"ToolButton31", "ToolButton13", "ToolButton11", "ToolButton12"});
    buildMessagePanel();
    buildCipherPanel();
}

// The stack reparents the box to this form, so boxes can be created without a parent. The first
// one added becomes the current page until showPanel picks another.
void TForm2::addPanel(QGroupBox* panel) {
    stack_->addWidget(panel);
}

// Image2 belongs to no layout, so its size has to follow the window here; lowering it keeps it
// behind the pages.
void TForm2::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Image2->setGeometry(rect());
    Image2->lower();
}

// Each panel opens at its own size (at least the window's first size), whichever panel was in
// front before, so that its fields and buttons are in the same place at every opening. Only
// the panel in front asks for room: the others give up their size while hidden.
void TForm2::showPanel(QWidget* panel) {
    // QStackedLayout takes the largest hint of all its pages but counts an Ignored direction as
    // zero, so only the chosen page decides the size read below.
    for (int i = 0; i < stack_->count(); ++i) {
        QWidget* page = stack_->widget(i);
        page->setSizePolicy(page == panel ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                            page == panel ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    stack_->setCurrentWidget(panel);
    stack_->activate();
    resize(stack_->sizeHint().expandedTo(QSize(kWidth, kHeight)));
    // A hidden window is left where it is, since showOver centres it when it opens over an owner.
    if (isVisible())
        keepOnScreen();
}

// A panel larger than the one before grows the window from its top left corner; it is moved back
// as far as needed for all of it to stay on the screen.
void TForm2::keepOnScreen() {
    if (!screen())
        return;
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // With a screen spanning 0 to 1919, a 500-pixel frame at 1600 moves to 1420. A frame wider
    // than the screen gets the left edge, because the outer max wins.
    const int x =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y =
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != frame.topLeft())
        move(x, y);
}

QWidget* TForm2::currentPanel() const {
    return stack_->currentWidget();
}

void TForm2::showOver(QWidget* owner) {
    // A window already on screen keeps its position; only a hidden one is centred.
    showOver(owner, !isVisible());
}

void TForm2::showCentredOver(QWidget* owner) {
    showOver(owner, true);
}

// Without an owner the window is shown and raised where it stands.
void TForm2::showOver(QWidget* owner, bool centre) {
    if (owner && centre) {
        const QPoint middle = owner->geometry().center();
        move(middle.x() - width() / 2, middle.y() - height() / 2);
    }
    show();
    raise();
}

void TForm2::setMessage(const QString& text, bool error) {
    Label2->setText(text);
    // Red for errors, blue for information.
    Label2->setStyleSheet(error ? QStringLiteral("color: #ff0000;")
                                : QStringLiteral("color: #0000ff;"));
}

// Buttons and names pair up by position, so names needs at least as many entries as buttons. The
// created widgets are written back through picture and the button slots.
QGroupBox* TForm2::buildLifeCyclePanel(const char* name, const QString& title, QLabel*& picture,
                                       std::initializer_list<QToolButton**> buttons,
                                       std::initializer_list<const char*> names) {
    auto* box = new QGroupBox(title);
    box->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout(box);
    picture = new QLabel;
    // Only the last character of the name is used, so "GroupBox5" gives "Image5".
    picture->setObjectName(QStringLiteral("Image") + QString::fromLatin1(name).right(1));
    picture->setMinimumSize(200, 200);
    picture->setAlignment(Qt::AlignCenter);
    row->addWidget(picture, 1);
    auto* bar = new QVBoxLayout;
    auto nameIt = names.begin();
    for (QToolButton** slot : buttons) {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1String(*nameIt++));
        b->setFixedSize(208, 50);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addWidget(b);
        *slot = b;
    }
    bar->addStretch();
    row->addLayout(bar);
    addPanel(box);
    return box;
}

void TForm2::buildMessagePanel() {
    GroupBox11 = new QGroupBox(tr("Сообщение"));
    GroupBox11->setObjectName(QStringLiteral("GroupBox11"));
    auto* col = new QVBoxLayout(GroupBox11);
    Label2 = new QLabel;
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);
    QFont f = Label2->font();
    f.setPointSize(f.pointSize() + 2);
    Label2->setFont(f);
    col->addWidget(Label2, 1);
    BitBtn2 = new QPushButton(QStringLiteral("Ok"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    col->addWidget(BitBtn2, 0, Qt::AlignHCenter);
    addPanel(GroupBox11);
}
