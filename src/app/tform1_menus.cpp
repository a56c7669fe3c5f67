// The main menu and the pop-up menus of the main window.
#include "app/tform1.h"

#include "app/imagelist.h"
#include "qr/qrmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

// Puts an action from the action table into a menu in one of two ways. Without a caption the
// action itself is inserted, so the menu shares its text, state and shortcut with other places
// that use it. With a caption a separate item is made that copies the look of the action once,
// follows its state and passes clicks on to it. The looked-up action is dereferenced at once in
// that case, so it has to exist before the menus are built.
QAction* TForm1::addActionItem(QMenu* menu, const char* name, const char* actionName,
                               const QString& caption) {
    QAction* target = action(QLatin1String(actionName));
    if (caption.isEmpty()) {
        // The action itself: it keeps its own caption.
        menu->addAction(target);
        // Several item names can lead to one action: MenuItem213 of the main menu and MenuItem4 of
        // PopupMenu2 both stand for Action61. Changing an entry found under either name changes
        // both places.
        menuItems_[QLatin1String(name)] = target;
        return target;
    }
    QAction* item = addMenuItem(menu, name, caption);
    item->setIcon(target->icon());
    item->setToolTip(target->toolTip());
    item->setStatusTip(target->statusTip());
    item->setCheckable(target->isCheckable());
    // Only these three states are followed later on. Icon, tips and checkability are copied a
    // single time above, so a caller may set its own status tip on the returned item without
    // losing it at the next state change.
    auto sync = [item, target] {
        item->setEnabled(target->isEnabled());
        item->setChecked(target->isChecked());
        item->setVisible(target->isVisible());
    };
    // The changed signal reports later changes only, so the state the action already has must be
    // copied by hand once.
    sync();
    // With the item as context object the connection ends when the item is destroyed, and the
    // lambda cannot run with a dangling item pointer.
    connect(target, &QAction::changed, item, sync);
    // The command runs through the action, so whatever is connected to the action also serves this
    // item. For a checkable pair that starts unchecked, the click checks the item, trigger()
    // checks the action, and sync then sets the value the item already has.
    connect(item, &QAction::triggered, target, [target] { target->trigger(); });
    return item;
}

// The order of the calls is the order on screen. Entries with an action name draw on the action
// table through addActionItem, while entries with a number are made directly by addMenuItem and
// have no action behind them in this method.
void TForm1::buildMainMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(tr("Файл"));
    QAction* save = addMenuItem(file, "MenuItem192", tr("Сохранить "), 102);
    save->setStatusTip(tr("Сохранить изменения в файле проекта"));
    save->setToolTip(save->statusTip());
    save->setShortcut(QKeySequence::Save);
    // The window holds the action as well as the menu, so the save shortcut belongs to the window
    // and does not hang on the File menu alone.
    addAction(save);
    addActionItem(file, "MenuItem191", "FileSaveAs1", tr("Сохранить как..."));
    file->addSeparator();
    addActionItem(file, "MenuItem194", "Action76");
    addActionItem(file, "MenuItem195", "Action1", tr("Создать проект"));
    file->addSeparator();
    addActionItem(file, "MenuItem197", "Action39", tr("Вывести результат проекта"));
    file->addSeparator();
    addActionItem(file, "MenuItem201", "FileExit1");

    QMenu* edit = bar->addMenu(tr("Правка"));
    addActionItem(edit, "MenuItem205", "EditCut1");
    addActionItem(edit, "MenuItem206", "EditCopy1");
    addActionItem(edit, "MenuItem207", "EditPaste1");
    addActionItem(edit, "MenuItem209", "EditUndo1");
    addActionItem(edit, "MenuItemRedo", "EditRedo1");
    addActionItem(edit, "MenuItem208", "EditSelectAll1");
    addActionItem(edit, "MenuItem202", "EditDelete1");

    QMenu* objects = bar->addMenu(tr("Объекты"));
    // The numbers of these six entries equal those of the matching buttons in buildProjectBoxes:
    // 10 for the QR code, 23 for the group, 2 for text, 3 for the picture, 64 for the shape and 96
    // for the line. Change them in both places together.
    addMenuItem(objects, "MenuItem224", tr("Создать QR код"), 10);
    addMenuItem(objects, "MenuItem210", tr("Создать группу объектов"), 23);
    addMenuItem(objects, "MenuItem225", tr("Создать текст (надпись)"), 2);
    addMenuItem(objects, "MenuItem226", tr("Создать изображение"), 3);
    addMenuItem(objects, "MenuItem227", tr("Создать фигуру"), 64);
    addMenuItem(objects, "MenuItem228", tr("Создать линию"), 96);
    objects->addSeparator();
    addActionItem(objects, "MenuItem203", "Action58");
    addActionItem(objects, "MenuItem204", "Action59");
    objects->addSeparator();
    addActionItem(objects, "MenuItem213", "Action61");
    addActionItem(objects, "MenuItem214", "Action62");
    addActionItem(objects, "MenuItem215", "Action63");
    addActionItem(objects, "MenuItem216", "Action64");
    objects->addSeparator();
    addActionItem(objects, "MenuItem211", "Action79", tr("Видимость объекта"));
    addActionItem(objects, "MenuItem218", "Action65", tr("Вырезать элемент"));
    addActionItem(objects, "MenuItem219", "Action66", tr("Копировать элемент"));
    addActionItem(objects, "MenuItem220", "Action67", tr("Вставить элемент"));
    addActionItem(objects, "MenuItem221", "Action68", tr("Дублировать элемент"));
    addActionItem(objects, "MenuItem222", "Action69");

    QMenu* page = bar->addMenu(tr("Страница"));
    addActionItem(page, "MenuItem229", "Action34");
    page->addSeparator();
    // The caption makes this a separate item, so the new status tip stays here. Without a caption
    // the call would return Action37 itself, and the tip would change wherever that action is
    // used.
    QAction* trim = addActionItem(page, "MenuItem231", "Action37", tr("Обрезка краев"));
    trim->setStatusTip(tr("Обрезка краев страницы"));
    page->addSeparator();
    addMenuItem(page, "MenuItem233", tr("Фон страницы"), 22);
    page->addSeparator();
    addMenuItem(page, "MenuItem235", tr("Установка стандартного размера страницы"), 124);

    // The menu is added to the bar here, which fixes its place between the page and service menus;
    // its entries come from buildZoomMenu.
    buildZoomMenu(bar->addMenu(tr("Вид")));

    QMenu* service = bar->addMenu(tr("Сервис"));
    QMenu* themes = service->addMenu(tr("Тема интерфейса"));
    addActionItem(themes, "MenuItem239", "Action89");
    addActionItem(themes, "MenuItem248", "Action44");
    addActionItem(themes, "MenuItem240", "Action90");
    QMenu* languages = service->addMenu(tr("Язык"));
    languages->setObjectName(QStringLiteral("MenuLanguage"));
    addActionItem(languages, "MenuItemLanguageSystem", "LanguageSystem1");
    addActionItem(languages, "MenuItemLanguageRussian", "LanguageRussian1");
    addActionItem(languages, "MenuItemLanguageEnglish", "LanguageEnglish1");
    service->addSeparator();
    addActionItem(service, "MenuItem243", "Action91");
    addActionItem(service, "MenuItem256", "Action97");
    addMenuItem(service, "MenuItem244", tr("Параметры принтера"), 129);
    service->addSeparator();
    addActionItem(service, "MenuItem241", "Action88");
    addActionItem(service, "MenuItem252", "Action93");
    addActionItem(service, "MenuItem249", "Action94");
    addActionItem(service, "MenuItem250", "Action95");
    service->addSeparator();
    addActionItem(service, "MenuItem253", "Action96");
    service->addSeparator();
    addActionItem(service, "MenuItem257", "Action98");

    QMenu* help = bar->addMenu(tr("Справка"));
    addActionItem(help, "MenuItem199", "Action92");
    help->addSeparator();
    // Both entries pass the same number, 104, so only the object name and the caption tell them
    // apart.
    addMenuItem(help, "MenuItem178", tr("Web-сайт Quillora_QR"), 104);
    addMenuItem(help, "MenuItem236", tr("О программе"), 104);
}

namespace {

// One row of a kind menu. The number serves three times in fillKindMenu: as image index, as action
// data and as the end of the object name. The caption is kept untranslated and is looked up in the
// "ElementKinds" context when the menu is filled.
struct KindItem {
    int kind;
    const char* caption;
};

// Shape kinds in menu order; the image index of an item is its element kind.
constexpr KindItem kShapeItems[] = {
    {64, QT_TRANSLATE_NOOP("ElementKinds", "Прямоугольник")},
    {63, QT_TRANSLATE_NOOP("ElementKinds", "Квадрат")},
    {65, QT_TRANSLATE_NOOP("ElementKinds", "Скругленый прямоугольник")},
    {69, QT_TRANSLATE_NOOP("ElementKinds", "Скругленный квадрат")},
    {61, QT_TRANSLATE_NOOP("ElementKinds", "Эллипс")},
    {62, QT_TRANSLATE_NOOP("ElementKinds", "Круг")},
    {66, QT_TRANSLATE_NOOP("ElementKinds", "Равносторонний ромб")},
    {67, QT_TRANSLATE_NOOP("ElementKinds", "Ромб")},
    {68, QT_TRANSLATE_NOOP("ElementKinds", "Треугольник")}};

// buildShapeBoxes lists the same eight kinds, in the same order and with the same texts, for the
// style buttons of GroupBox8. A kind added or renamed here needs the same change there, or menu
// and buttons drift apart.
constexpr KindItem kLineItems[] = {
    {96, QT_TRANSLATE_NOOP("ElementKinds", "Горизонтальная линия приподнятая")},
    {95, QT_TRANSLATE_NOOP("ElementKinds", "Горизонтальная линия утопленная")},
    {98, QT_TRANSLATE_NOOP("ElementKinds", "Вертикальная линия приподнятая")},
    {97, QT_TRANSLATE_NOOP("ElementKinds", "Вертикальная линия утопленная")},
    {94, QT_TRANSLATE_NOOP("ElementKinds", "Рамка приподнятая")},
    {93, QT_TRANSLATE_NOOP("ElementKinds", "Рамка утопленная")},
    {92, QT_TRANSLATE_NOOP("ElementKinds", "Платформа приподнятая")},
    {91, QT_TRANSLATE_NOOP("ElementKinds", "Платформа утопленная")}};

// Fill patterns and outline styles: the image index is what the shape commands read.
constexpr KindItem kPatternItems[] = {
    {77, QT_TRANSLATE_NOOP("ElementKinds", "Сплошная заливка")},
    {79, QT_TRANSLATE_NOOP("ElementKinds", "Нет заливки")},
    {83, QT_TRANSLATE_NOOP("ElementKinds", "Горизонтальная")},
    {84, QT_TRANSLATE_NOOP("ElementKinds", "Вертикальная")},
    {78, QT_TRANSLATE_NOOP("ElementKinds", "Диагональная левая")},
    {82, QT_TRANSLATE_NOOP("ElementKinds", "Диагональная правая")},
    {81, QT_TRANSLATE_NOOP("ElementKinds", "Диагональная клетка")},
    {80, QT_TRANSLATE_NOOP("ElementKinds", "Клетка")}};

// The first row, 90, is also the number ToolButton71 is created with, just as 77 heads the pattern
// table and is given to ToolButton65.
constexpr KindItem kOutlineItems[] = {
    {90, QT_TRANSLATE_NOOP("ElementKinds", "Сплошная линия")},
    {85, QT_TRANSLATE_NOOP("ElementKinds", "Нет линии")},
    {86, QT_TRANSLATE_NOOP("ElementKinds", "Тире")},
    {89, QT_TRANSLATE_NOOP("ElementKinds", "Точки")},
    {87, QT_TRANSLATE_NOOP("ElementKinds", "Тире - точка")},
    {88, QT_TRANSLATE_NOOP("ElementKinds", "Тире - точка - точка")}};

// Works for an array of any row type with kind and caption, and adds one entry per row in table
// order. Nothing is connected here: whoever handles the menu reads the choice from the data of the
// triggered action.
template <class Items> void fillKindMenu(QMenu* menu, const Items& items, const char* prefix) {
    for (const auto& it : items) {
        QAction* a = menu->addAction(imageListIcon(it.kind),
                                     QCoreApplication::translate("ElementKinds", it.caption));
        // Prefix and number form the name, for example "ShapeKindItem" and 64 give
        // "ShapeKindItem64". Names stay unique as long as a table holds no number twice.
        a->setObjectName(QString::fromLatin1(prefix) + QString::number(it.kind));
        a->setData(it.kind);
        // Row types may carry an additional member, offered, that hides single entries. KindItem
        // has none, so for the four tables above this branch is dropped at compile time and their
        // entries stay visible.
        if constexpr (requires { it.offered; })
            a->setVisible(it.offered);
    }
}

// The parent owns the menu. That matters because QToolButton::setMenu does not take ownership of
// what it is given.
QMenu* newMenu(QWidget* parent, const char* name) {
    auto* m = new QMenu(parent);
    m->setObjectName(QLatin1String(name));
    return m;
}

} // namespace

// Needs the tool buttons, so buildTopBand has to run first: it creates them in buildProjectBoxes,
// buildShapeBoxes and buildSheetBoxes, and setMenu is called here through those pointers.
void TForm1::buildPopupMenus() {
    PopupMenu2 = newMenu(this, "PopupMenu2");
    addActionItem(PopupMenu2, "MenuItem4", "Action61");
    addActionItem(PopupMenu2, "MenuItem5", "Action62");
    addActionItem(PopupMenu2, "MenuItem175", "Action63");
    addActionItem(PopupMenu2, "MenuItem176", "Action64");
    ToolButton11->setMenu(PopupMenu2);

    PopupMenu3 = newMenu(this, "PopupMenu3");
    MenuQrServices = fillQrMenu(PopupMenu3);
    ToolButton41->setMenu(PopupMenu3);
    // ToolButton41, ToolButton14 and ToolButton15 get their pop-up mode here; the other buttons
    // with a menu receive it where they are created. In this mode a press opens the menu at once
    // instead of triggering the button.
    ToolButton41->setPopupMode(QToolButton::InstantPopup);

    PopupMenu4 = newMenu(this, "PopupMenu4");
    fillKindMenu(PopupMenu4, kShapeItems, "ShapeKindItem");
    ToolButton14->setMenu(PopupMenu4);
    ToolButton14->setPopupMode(QToolButton::InstantPopup);

    PopupMenu5 = newMenu(this, "PopupMenu5");
    fillKindMenu(PopupMenu5, kLineItems, "LineKindItem");
    ToolButton15->setMenu(PopupMenu5);
    ToolButton15->setPopupMode(QToolButton::InstantPopup);

    PopupMenu6 = newMenu(this, "PopupMenu6");
    fillKindMenu(PopupMenu6, kPatternItems, "PatternItem");
    ToolButton65->setMenu(PopupMenu6);
    PopupMenu7 = newMenu(this, "PopupMenu7");
    fillKindMenu(PopupMenu7, kOutlineItems, "OutlineItem");
    ToolButton71->setMenu(PopupMenu7);

    PopupMenu8 = newMenu(this, "PopupMenu8");
    addActionItem(PopupMenu8, "MenuItem44", "Action40");
    PopupMenu8->addSeparator();
    addActionItem(PopupMenu8, "MenuItem46", "Action41");
    addActionItem(PopupMenu8, "MenuItem47", "Action42");
    PopupMenu8->addSeparator();
    addActionItem(PopupMenu8, "MenuItem49", "Action43");
    ToolButton38->setMenu(PopupMenu8);

    PopupMenu9 = newMenu(this, "PopupMenu9"); // the standard sheet sizes are added by the sheet code
    // The button keeps a pointer to the menu, so entries added after this call still appear under
    // it.
    ToolButton40->setMenu(PopupMenu9);

    PopupMenu10 = newMenu(this, "PopupMenu10");
    addActionItem(PopupMenu10, "MenuItem184", "Action91");
    // This is a second item beside MenuItem244 of the service menu, with the same caption and
    // number. The tips set below therefore belong to this one only.
    QAction* printer = addMenuItem(PopupMenu10, "MenuItem185", tr("Параметры принтера"), 129);
    printer->setStatusTip(tr("Установка параметров принтера по умолчанию"));
    printer->setToolTip(printer->statusTip());
    PopupMenu10->addSeparator();
    addActionItem(PopupMenu10, "MenuItem183", "Action88");
    PopupMenu10->addSeparator();
    addActionItem(PopupMenu10, "MenuItem255", "Action96");
    ToolButton16->setMenu(PopupMenu10);
}
