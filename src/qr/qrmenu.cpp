/*
 * Fills a popup menu with the QR kinds from two fixed tables: the main kinds first, then a
 * sub-menu of services. The order of the rows is the order of the items. A row's kind code decides
 * the item's icon, caption, data and visibility, and its name becomes the action's object name.
 */
#include "qr/qrmenu.h"

#include "app/imagelist.h"
#include "qr/core/qrkinds.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

struct MenuSlot {
    const char* name;
    int kind; // 0: a separator
};

constexpr MenuSlot kMain[] = {
    {"MenuItem2", 129},  {"MenuItem3", 128},  {"MenuItem11", 133}, {"MenuItem177", 176},
    {"MenuItem9", 130},  {"MenuItem10", 0},   {"MenuItem6", 131},  {"MenuItem12", 134},
    {"MenuItem13", 136}, {"MenuItem15", 132}, {"MenuItem14", 135}, {"MenuItem16", 0},
};

constexpr MenuSlot kServices[] = {
    {"MenuItem18", 137}, {"MenuItem19", 138}, {"MenuItem20", 139}, {"MenuItem28", 145},
    {"MenuItem21", 140}, {"MenuItem22", 141}, {"MenuItem23", 152}, {"MenuItem24", 144},
    {"MenuItem25", 143}, {"MenuItem26", 154}, {"MenuItem27", 142}, {"MenuItem29", 153},
    {"MenuItem30", 151}, {"MenuItem31", 150}, {"MenuItem32", 149}, {"MenuItem33", 148},
    {"MenuItem34", 147}, {"MenuItem35", 146},
};

void addSlot(QMenu* menu, const MenuSlot& slot) {
    QAction* item = slot.kind ? menu->addAction(imageListIcon(slot.kind), qrKindCaption(slot.kind))
                              : menu->addSeparator();
    item->setObjectName(QLatin1String(slot.name));
    // A separator gets an object name but no data, so its data never reads as a kind code.
    if (!slot.kind)
        return;
    item->setData(slot.kind);
    // Hidden kinds keep their slots but are never offered.
    item->setVisible(isOfferedQrKind(slot.kind));
}

} // namespace

QMenu* fillQrMenu(QMenu* popup) {
    for (const MenuSlot& slot : kMain)
        addSlot(popup, slot);
    // Added after the kMain rows, so it stands below their closing separator, MenuItem16. It
    // borrows the picture of kind 138.
    QMenu* services = popup->addMenu(
        imageListIcon(138), QCoreApplication::translate("QrKinds", "Социальные сети и сервисы"));
    services->setObjectName(QStringLiteral("MenuQrServices"));
    services->menuAction()->setObjectName(QStringLiteral("MenuItem17"));
    for (const MenuSlot& slot : kServices)
        addSlot(services, slot);
    return services;
}
