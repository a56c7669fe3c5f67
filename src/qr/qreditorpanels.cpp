// Building the six payload editor panels with their controls, labels, tabs and ranges.
#include "qr/core/qrkinds.h"
#include "qr/qrdateedit.h"
#include "qr/qreditors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by the host, the stack and the notebook pages, so one change here recolours them
// together.
const QColor kEditorYellow(255, 255, 200);

// Only the Window role changes, so edit fields keep their own base colour. A plain QWidget does
// not fill itself with its palette's Window colour unless autoFillBackground is set.
void paintYellow(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kEditorYellow);
    w->setPalette(pal);
}

// The name is copied into a QString, so it needs to live only for the call; labeledEdit passes a
// temporary.
QLabel* label(QWidget* parent, const char* name, const QString& caption, bool bold = false) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A page of a notebook with its yellow background and a grid for its fields.
QGridLayout* page(QTabWidget* notebook, const QString& title) {
    // The page has no parent until addTab() hands it to the notebook, which then owns it.
    auto* p = new QWidget;
    paintYellow(p);
    // Built on the page, so callers get the page back through grid->parentWidget() and use it as
    // the parent of the fields.
    auto* grid = new QGridLayout(p);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    notebook->addTab(p, title);
    return grid;
}

} // namespace

// Puts a scroll area into the host and a stack of panels into the scroll area, then builds the
// panels. `check` goes only to the memo panel, whose button shows it.
QrEditors::QrEditors(QWidget* host, QAction* check) : host_(host) {
    paintYellow(host_);
    // A widget holds one layout at a time, so a box layout already on the host is reused. A host
    // without a layout gives null here and gets a vertical one.
    auto* box = qobject_cast<QBoxLayout*>(host_->layout());
    if (!box)
        box = new QVBoxLayout(host_);
    // The host keeps the height of the band it lives in; a panel that needs more scrolls inside
    // it rather than growing the band.
    auto* scroll = new QScrollArea(host_);
    scroll->setObjectName(QStringLiteral("Panel3Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Stretches the stack to the visible area. Without this the panels would stay at their size
    // hint and not follow the width of the host.
    scroll->setWidgetResizable(true);
    // With no sideways scrolling, a panel that is too tall is reached by the vertical bar alone.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* stackHost = new QWidget;
    paintYellow(stackHost);
    // Must exist before the first build call, because newPanel() adds each panel to it.
    stack_ = new QStackedLayout(stackHost);
    scroll->setWidget(stackHost);
    box->addWidget(scroll);
    // The first widget added to a stacked layout becomes the current one, so the memo panel shows
    // until showPanelOf() picks another. The order of the other calls does not matter to
    // showPanelOf(), which selects by pointer.
    buildMemoPanel(check);
    buildEmailPanel();
    buildSmsPanel();
    buildWifiPanel();
    buildBusinessCardPanel();
    buildEventPanel();
}

// The panel is created without a parent; adding it to the stack gives it to the widget that
// carries the stack.
QWidget* QrEditors::newPanel(const char* name) {
    auto* panel = new QWidget;
    panel->setObjectName(QLatin1String(name));
    paintYellow(panel);
    stack_->addWidget(panel);
    return panel;
}

// Makes a cell with the caption above the edit and returns the edit. What belongs in a layout is
// the cell, so callers place edit->parentWidget(); placing the edit itself would pull it out from
// under its caption.
QLineEdit* QrEditors::labeledEdit(QWidget* parent, const char* name, const QString& caption) {
    auto* cell = new QWidget(parent);
    auto* col = new QVBoxLayout(cell);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(1);
    // The caption is named after its edit: "LabeledEdit1" gets "LabeledEdit1Label". The temporary
    // byte array lives until the whole statement ends, long enough for label() to copy it.
    col->addWidget(label(cell, (QByteArray(name) + "Label").constData(), caption));
    auto* edit = new QLineEdit(cell);
    edit->setObjectName(QLatin1String(name));
    col->addWidget(edit);
    // Registered under its object name, the key by which fill() and read() find it. Names must be
    // unique over all panels, since a second use would replace the first entry.
    controls_[QLatin1String(name)] = edit;
    connectChange(edit);
    return edit;
}

// Registers the memo but, unlike labeledEdit(), spinEdit() and dateEdit(), does not connect it:
// each caller must call connectChange() itself, or edits go unreported.
QPlainTextEdit* QrEditors::memo(QWidget* parent, const char* name) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    // Tab moves on to the next control instead of putting a tab character into the text.
    m->setTabChangesFocus(true);
    m->setMinimumHeight(40); // room for two lines; the panel gives it the rest of its height
    controls_[QLatin1String(name)] = m;
    return m;
}

// Accepts 0 to `maximum` inclusive; QSpinBox clamps values set from outside, so 75 becomes 59 in a
// minutes box. It has no parent until a page's grid takes it.
QSpinBox* QrEditors::spinEdit(const char* name, int maximum) {
    auto* s = new QSpinBox;
    s->setObjectName(QLatin1String(name));
    s->setRange(0, maximum);
    controls_[QLatin1String(name)] = s;
    connectChange(s);
    return s;
}

// Makes no caption, so callers add their own label. Like the spin boxes, it gets its parent when
// it is added to a grid.
QrDateEdit* QrEditors::dateEdit(const char* name) {
    auto* d = new QrDateEdit;
    d->setObjectName(QLatin1String(name));
    controls_[QLatin1String(name)] = d;
    connectChange(d);
    return d;
}

// Title and check button share the top row; the memo lies below them across both columns.
void QrEditors::buildMemoPanel(QAction* check) {
    Panel4 = newPanel("Panel4");
    auto* grid = new QGridLayout(Panel4);
    grid->setContentsMargins(4, 2, 4, 4);
    // The caption starts empty because panelOf() returns this panel for the social kinds as well
    // as for those marked QrPanel::Memo, so no fixed title would fit.
    Label1 = label(Panel4, "Label1", QString(), true);
    grid->addWidget(Label1, 0, 0);
    SpeedButton2 = new QToolButton(Panel4);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    // The button takes its text, icon and enabled state from the action and triggers it when
    // clicked, so no separate connection is needed.
    SpeedButton2->setDefaultAction(check);
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    grid->addWidget(SpeedButton2, 0, 1, Qt::AlignRight);
    Memo2 = memo(Panel4, "Memo2");
    grid->addWidget(Memo2, 1, 0, 1, 2);
    connectChange(Memo2);
    selectOnEnter(Memo2);
}

// The two address fields share a row, and the memo below them has the only stretch, so it takes
// the spare height.
void QrEditors::buildEmailPanel() {
    Panel5 = newPanel("Panel5");
    auto* col = new QVBoxLayout(Panel5);
    col->setContentsMargins(4, 2, 4, 4);
    col->addWidget(label(Panel5, "Label9", QStringLiteral("E-mail"), true));
    auto* row = new QHBoxLayout;
    QLineEdit* to = labeledEdit(Panel5, "LabeledEdit1", tr("На адрес:"));
    QLineEdit* subject = labeledEdit(Panel5, "LabeledEdit2", tr("Тема:"));
    row->addWidget(to->parentWidget());
    row->addWidget(subject->parentWidget());
    col->addLayout(row);
    col->addWidget(label(Panel5, "Label2", tr("Текст ")));
    Memo4 = memo(Panel5, "Memo4");
    col->addWidget(Memo4, 1);
    connectChange(Memo4);
    // The casts give the braced list a single element type; with mixed pointer types it could not
    // be deduced.
    for (QWidget* w :
         {static_cast<QWidget*>(to), static_cast<QWidget*>(subject), static_cast<QWidget*>(Memo4)})
        selectOnEnter(w);
}

// Same build as the e-mail panel, with one field above the memo.
void QrEditors::buildSmsPanel() {
    Panel8 = newPanel("Panel8");
    auto* col = new QVBoxLayout(Panel8);
    col->setContentsMargins(4, 2, 4, 4);
    col->addWidget(label(Panel8, "Label8", QStringLiteral("SMS"), true));
    QLineEdit* number = labeledEdit(Panel8, "LabeledEdit8", tr("Отправить на номер:"));
    col->addWidget(number->parentWidget());
    col->addWidget(label(Panel8, "Label5", tr("Текст сообщения SMS")));
    Memo5 = memo(Panel8, "Memo5");
    col->addWidget(Memo5, 1);
    connectChange(Memo5);
    selectOnEnter(number);
    selectOnEnter(Memo5);
}

// The network name spans columns 0 and 1, the password takes column 2, and the type stands below
// them. Row 2 holds nothing, and the empty row 4 takes the spare height.
void QrEditors::buildWifiPanel() {
    Panel9 = newPanel("Panel9");
    auto* grid = new QGridLayout(Panel9);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->addWidget(label(Panel9, "Label6", QStringLiteral("Wi-Fi"), true), 0, 0);
    QLineEdit* ssid = labeledEdit(Panel9, "LabeledEdit16", QStringLiteral("SSID"));
    QLineEdit* password = labeledEdit(Panel9, "LabeledEdit18", tr("Пароль"));
    grid->addWidget(ssid->parentWidget(), 1, 0, 1, 2);
    grid->addWidget(password->parentWidget(), 1, 2);
    grid->addWidget(label(Panel9, "Label7", tr("Тип сети")), 3, 0);
    ComboBox1 = new QComboBox(Panel9);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Editable, so that a type missing from the list can still be shown and read back. This also
    // matters to connectChange(), which listens to editTextChanged.
    ComboBox1->setEditable(true);
    // Pressing Enter on a typed type does not add it to the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    for (const char* type : qrWifiTypes())
        ComboBox1->addItem(QString::fromUtf8(type));
    // Chosen before connectChange(), so building the panel does not report a change.
    ComboBox1->setCurrentIndex(0);
    controls_[QStringLiteral("ComboBox1")] = ComboBox1;
    connectChange(ComboBox1);
    grid->addWidget(ComboBox1, 3, 1);
    grid->setRowStretch(4, 1);
    selectOnEnter(ssid);
    selectOnEnter(password);
}

// The tabs divide one panel: all their fields belong to the same kind of payload and are filled
// and read together through controls_.
void QrEditors::buildBusinessCardPanel() {
    Panel6 = newPanel("Panel6");
    auto* col = new QVBoxLayout(Panel6);
    col->setContentsMargins(0, 0, 0, 0);
    ExtendedNotebook1 = new QTabWidget(Panel6);
    ExtendedNotebook1->setObjectName(QStringLiteral("ExtendedNotebook1"));
    col->addWidget(ExtendedNotebook1);
    // Creates the field on the page that owns the grid and places its cell. The edit's pointer is
    // dropped, as it can be found later by name in controls_.
    auto add = [this](QGridLayout* grid, const char* name, const QString& caption, int r, int c) {
        grid->addWidget(labeledEdit(grid->parentWidget(), name, caption)->parentWidget(), r, c);
    };
    QGridLayout* contact = page(ExtendedNotebook1, tr("Контакт"));
    add(contact, "LabeledEdit3", tr("Фамилия"), 0, 0);
    add(contact, "LabeledEdit4", tr("Имя"), 0, 1);
    add(contact, "LabeledEdit5", tr("Отчество"), 1, 0);
    add(contact, "LabeledEdit6", tr("Моб.тел."), 1, 1);
    QGridLayout* work = page(ExtendedNotebook1, tr("Работа"));
    add(work, "LabeledEdit7", tr("Организация"), 0, 0);
    add(work, "LabeledEdit10", tr("Должность"), 0, 1);
    add(work, "LabeledEdit9", tr("Телефон"), 1, 0);
    add(work, "LabeledEdit23", tr("Факс"), 1, 1);
    QGridLayout* addresses = page(ExtendedNotebook1, tr("Адреса"));
    addresses->addWidget(label(addresses->parentWidget(), "Label3", tr("Рабочий")), 0, 0);
    add(addresses, "LabeledEdit11", tr("Дом, улца"), 1, 0);
    add(addresses, "LabeledEdit12", tr("Город"), 1, 1);
    add(addresses, "LabeledEdit13", tr("Страна"), 1, 2);
    // This caption heads the whole second address row; the two fields after it have empty captions
    // and stand under the city and country columns of the row above.
    add(addresses, "LabeledEdit14", tr("Домашний"), 2, 0);
    add(addresses, "LabeledEdit24", QString(), 2, 1);
    add(addresses, "LabeledEdit25", QString(), 2, 2);
    QGridLayout* internet = page(ExtendedNotebook1, tr("internet"));
    add(internet, "LabeledEdit15", tr("WEB-сайт"), 0, 0);
    add(internet, "LabeledEdit17", QStringLiteral("E-mail"), 1, 0);
    QGridLayout* personal = page(ExtendedNotebook1, tr("Личные"));
    // dateEdit() brings no caption, so this label is placed one row above the date.
    personal->addWidget(label(personal->parentWidget(), "Label4", tr("Дата рождения")), 0, 0);
    DateEdit1 = dateEdit("DateEdit1");
    personal->addWidget(DateEdit1, 1, 0);
    add(personal, "LabeledEdit19", tr("Дом.телефон"), 1, 1);
    add(personal, "LabeledEdit21", tr("Примечание"), 2, 0);
    // Spare height stays below the fields instead of opening gaps between them.
    for (QGridLayout* grid : {contact, work, addresses, internet, personal})
        grid->setRowStretch(grid->rowCount(), 1);
}

// Builds the name and description tabs by hand and the start and end tabs from one table, as those
// two differ only in captions and control names.
void QrEditors::buildEventPanel() {
    Panel10 = newPanel("Panel10");
    auto* col = new QVBoxLayout(Panel10);
    col->setContentsMargins(0, 0, 0, 0);
    ExtendedNotebook2 = new QTabWidget(Panel10);
    ExtendedNotebook2->setObjectName(QStringLiteral("ExtendedNotebook2"));
    col->addWidget(ExtendedNotebook2);
    QGridLayout* event = page(ExtendedNotebook2, tr("Событие"));
    event->addWidget(labeledEdit(event->parentWidget(), "LabeledEdit20", tr("Наименование события"))
                         ->parentWidget(),
                     0, 0);
    event->setRowStretch(1, 1);
    QGridLayout* description = page(ExtendedNotebook2, tr("Описание"));
    Memo6 = memo(description->parentWidget(), "Memo6");
    connectChange(Memo6);
    description->addWidget(Memo6, 0, 0);
    // QT_TRANSLATE_NOOP only marks the captions for translation and leaves the source text in the
    // table; tr() translates them in the loop. The context "QrEditors" must match the one tr()
    // uses, or the lookup finds nothing.
    const struct {
        const char* tab;
        const char* dateCaption;
        const char* timeCaption;
        const char* date;
        const char* hour;
        const char* minute;
    } times[] = {
        {QT_TRANSLATE_NOOP("QrEditors", "Начало"), QT_TRANSLATE_NOOP("QrEditors", "Дата начала"),
         QT_TRANSLATE_NOOP("QrEditors", "Время начала"), "DateEdit2", "SpinEdit1", "SpinEdit2"},
        {QT_TRANSLATE_NOOP("QrEditors", "Окончание"),
         QT_TRANSLATE_NOOP("QrEditors", "Дата окончания"),
         QT_TRANSLATE_NOOP("QrEditors", "Время окончания"), "DateEdit3", "SpinEdit3", "SpinEdit4"}};
    for (const auto& t : times) {
        QGridLayout* grid = page(ExtendedNotebook2, tr(t.tab));
        QWidget* p = grid->parentWidget();
        grid->addWidget(new QLabel(tr(t.dateCaption), p), 0, 0);
        grid->addWidget(dateEdit(t.date), 1, 0);
        // Spans columns 1 and 2, so it stands above both the hours and the minutes.
        grid->addWidget(new QLabel(tr(t.timeCaption), p), 0, 1, 1, 2);
        grid->addWidget(new QLabel(tr("Часы"), p), 1, 1);
        // Hours run from 0 to 23 and the minutes below from 0 to 59, so 24:00 cannot be entered.
        grid->addWidget(spinEdit(t.hour, 23), 2, 1);
        grid->addWidget(new QLabel(tr("Минуты"), p), 1, 2);
        grid->addWidget(spinEdit(t.minute, 59), 2, 2);
        grid->setRowStretch(3, 1);
        grid->setColumnStretch(3, 1); // the fields keep their own width
    }
    // The loop left these controls only in the map, so the members are taken from there. The names
    // must match the table above: at() throws for a missing one, and the cast gives null for a
    // control of another type.
    DateEdit2 = qobject_cast<QrDateEdit*>(controls_.at(QStringLiteral("DateEdit2")));
    DateEdit3 = qobject_cast<QrDateEdit*>(controls_.at(QStringLiteral("DateEdit3")));
    SpinEdit1 = qobject_cast<QSpinBox*>(controls_.at(QStringLiteral("SpinEdit1")));
    SpinEdit2 = qobject_cast<QSpinBox*>(controls_.at(QStringLiteral("SpinEdit2")));
    SpinEdit3 = qobject_cast<QSpinBox*>(controls_.at(QStringLiteral("SpinEdit3")));
    SpinEdit4 = qobject_cast<QSpinBox*>(controls_.at(QStringLiteral("SpinEdit4")));
}
