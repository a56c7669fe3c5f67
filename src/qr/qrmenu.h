#pragma once
class QMenu;

// Fills the QR menu PopupMenu3 with its items (MenuItem2 ... MenuItem35), separators, hidden
// slots and pictures; each kind item carries its kind code as data. Returns the sub-menu
// "Социальные сети и сервисы".
QMenu* fillQrMenu(QMenu* popup);
