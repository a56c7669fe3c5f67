/*
 * Keeps the user's commands as constant data: their names, texts and shortcuts, and the call each
 * one makes. The rows hold no program state; a handler gets the Exsystem as its argument, and a
 * few ignore it. Commands that need a file take two steps: the command row asks executeFileAction
 * for a dialog by name, and the file-action row of the same name holds the call for an accepted
 * file. Texts stay in their source form in the tables and are translated by tableText when asked
 * for, so a translator has to be installed before that.
 */
#include "app/commandtable.h"

#include "app/editactions.h"
#include "app/exsystem.h"
#include "app/keycommands.h"
#include "app/project.h"
#include "app/tform1.h"
#include "document/frame.h"
#include "document/tree.h"
#include "storage/history.h"

#include <QCoreApplication>
#include <cstring>

namespace {

// The number passed to a command function has a meaning only within that function:
// ServiceCommand(110) is the system language, TreeCommand(110) moves an element to the back. Rows
// may also share a call. Action21, Action22 and Action23 all run TextCommand(16), and Action35 and
// Action36 run the same three sheet commands in the same order, so the choice made cannot be told
// from the argument. In each group of alternatives (alignment, orientation, theme, language) one
// row carries cfChecked; keep it to one when adding a choice. Action55 does nothing when run.
const CommandRow kCommands[] = {
    // Project
    {"Action1", "Project", QT_TRANSLATE_NOOP("CommandTable", "Создать"),
     QT_TRANSLATE_NOOP("CommandTable", "Создать проект"), "", 101,
     [](Exsystem& x) { x.ProjectCommand(5); }},

    // File: dialog actions run their dialog; the accept effects are in the file-action table.
    {"FileOpen1", "File", QT_TRANSLATE_NOOP("CommandTable", "О&ткрыть  проект"),
     QT_TRANSLATE_NOOP("CommandTable", "Открыть"), "", 30,
     [](Exsystem& x) { x.executeFileAction("FileOpen1"); }},
    {"FileSaveAs1", "File", QT_TRANSLATE_NOOP("CommandTable", "Сохранить"),
     QT_TRANSLATE_NOOP("CommandTable", "Сохранить"), "", 102,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs1"); }},
    {"FileSaveAs3", "File", QT_TRANSLATE_NOOP("CommandTable", "Сохранить &как ..."),
     QT_TRANSLATE_NOOP("CommandTable", "Сохранить как..."), "", 33,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs3"); }},
    {"FileSaveAs4", "File", QT_TRANSLATE_NOOP("CommandTable", "Сохранить в другом файле"),
     QT_TRANSLATE_NOOP("CommandTable", "Сохранить изменения в другом файле"), "", 33,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs4"); }},
    {"FileSaveAs6", "File", QT_TRANSLATE_NOOP("CommandTable", "Сохранить в другом файле"),
     QT_TRANSLATE_NOOP("CommandTable", "Сохранить изменения в другом файле"), "", 33,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs6"); }},
    {"FileOpen2", "File", QT_TRANSLATE_NOOP("CommandTable", "О&ткрыть ..."),
     QT_TRANSLATE_NOOP("CommandTable", "Открыть"), "", 30,
     [](Exsystem& x) { x.executeFileAction("FileOpen2"); }},
    {"FileSaveAs2", "File", QT_TRANSLATE_NOOP("CommandTable", "Сохранить &как ..."),
     QT_TRANSLATE_NOOP("CommandTable", "Сохранить как..."), "", 33,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs2"); }},
    {"FileOpen3", "File", QT_TRANSLATE_NOOP("CommandTable", "О&ткрыть ..."),
     QT_TRANSLATE_NOOP("CommandTable", "Открыть"), "", 30,
     [](Exsystem& x) { x.executeFileAction("FileOpen3"); }},
    {"FileSaveAs5", "File", QT_TRANSLATE_NOOP("CommandTable", "Сохранить &как ..."),
     QT_TRANSLATE_NOOP("CommandTable", "Сохранить как..."), "", 33,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs5"); }},
    {"FileExit1", "File", QT_TRANSLATE_NOOP("CommandTable", "В&ыход"),
     QT_TRANSLATE_NOOP("CommandTable", "Выход"), "", 113, [](Exsystem& x) { x.f1.close(); }},
    {"Action58", "File", QT_TRANSLATE_NOOP("CommandTable", "Отменить"),
     QT_TRANSLATE_NOOP("CommandTable", "Отмена изменений"), "", 105,
     [](Exsystem& x) { x.CheckpointCommand(2); }},
    {"Action59", "File", QT_TRANSLATE_NOOP("CommandTable", "Вернуть"),
     QT_TRANSLATE_NOOP("CommandTable", "Вернуть изменения"), "", 106,
     [](Exsystem& x) { x.CheckpointCommand(3); }},

    // Edit: the focused text control
    {"EditCut1", "Edit", QT_TRANSLATE_NOOP("CommandTable", "Выре&зать"),
     QT_TRANSLATE_NOOP("CommandTable", "Вырезать"), "Ctrl+X", 24,
     [](Exsystem&) { editFocusedText(EditOp::Cut); }},
    {"EditCopy1", "Edit", QT_TRANSLATE_NOOP("CommandTable", "Копиров&ать"),
     QT_TRANSLATE_NOOP("CommandTable", "Копировать"), "Ctrl+C", 23,
     [](Exsystem&) { editFocusedText(EditOp::Copy); }},
    {"EditPaste1", "Edit", QT_TRANSLATE_NOOP("CommandTable", "&Вставить"),
     QT_TRANSLATE_NOOP("CommandTable", "Вставить"), "Ctrl+V", 31,
     [](Exsystem&) { editFocusedText(EditOp::Paste); }},
    {"EditSelectAll1", "Edit", QT_TRANSLATE_NOOP("CommandTable", "Вы&делить все..."),
     QT_TRANSLATE_NOOP("CommandTable", "Выделить все"), "Ctrl+A", 5,
     [](Exsystem&) { editFocusedText(EditOp::SelectAll); }},
    {"EditUndo1", "Edit", QT_TRANSLATE_NOOP("CommandTable", "Отменит&ь"),
     QT_TRANSLATE_NOOP("CommandTable", "Отменить"), "Ctrl+Z", 25, [](Exsystem& x) { undoKey(x); }},
    {"EditRedo1", "Edit", QT_TRANSLATE_NOOP("CommandTable", "Вер&нуть"),
     QT_TRANSLATE_NOOP("CommandTable", "Вернуть"), "Ctrl+Y", 106, [](Exsystem& x) { redoKey(x); }},
    {"EditDelete1", "Edit", QT_TRANSLATE_NOOP("CommandTable", "&Удалить"),
     QT_TRANSLATE_NOOP("CommandTable", "Удалить"), "Del", 13, [](Exsystem& x) { deleteKey(x); }},

    // Objects and Tree
    {"Action00", "Objects", "Action00",
     QT_TRANSLATE_NOOP("CommandTable", "Завершить изменение выделенного объекта "), "", 163,
     [](Exsystem& x) { x.FrameCommand(0); }},
    {"Action45", "Objects", "Action45",
     QT_TRANSLATE_NOOP("CommandTable", "Включение / выключение подсказки"), "", 104,
     [](Exsystem& x) { x.AssistantCommand(0); }, cfCheckable | cfChecked},
    {"Action79", "Tree", QT_TRANSLATE_NOOP("CommandTable", "Видимость"),
     QT_TRANSLATE_NOOP("CommandTable", "Включение/выключение видимости объекта"), "", 110,
     [](Exsystem& x) { x.TreeCommand(11); }},
    {"Action24", "Objects", "Action24", "", "", -1, [](Exsystem& x) { x.ServiceCommand(0); }},
    {"Action25", "Tree", "Action25", "", "", -1, [](Exsystem& x) { x.TreeCommand(6); }},
    {"Action0", "Objects", "Action0", "", "", -1, [](Exsystem& x) { x.frame().runDelegate(); }},
    {"Action3", "label", "Action3", "", "", -1, [](Exsystem& x) { x.TextCommand(9); }},
    {"Action29", "Objects", "Action29", "", "", -1,
     [](Exsystem& x) { x.frame().applyFrameToElement(); }},
    {"Action57", "Objects", "Action57", "", "", -1, [](Exsystem& x) { x.FrameCommand(24); }},
    {"Action56", "Tree", "Action56", "", "", -1, [](Exsystem& x) { x.tree().renameFromMemo1(); }},
    {"Action55", "Tree", "Action55", "", "", -1, [](Exsystem&) {}},

    // up_tree: the element clipboard and deletion
    {"Action65", "up_tree", QT_TRANSLATE_NOOP("CommandTable", "Вырезать"),
     QT_TRANSLATE_NOOP("CommandTable", "Вырезать элемент"), "", 24,
     [](Exsystem& x) { x.StorageCommand(21); }},
    {"Action66", "up_tree", QT_TRANSLATE_NOOP("CommandTable", "Копировать"),
     QT_TRANSLATE_NOOP("CommandTable", "Копировать элемент"), "", 23,
     [](Exsystem& x) { x.StorageCommand(22); }},
    {"Action67", "up_tree", QT_TRANSLATE_NOOP("CommandTable", "Вставить"),
     QT_TRANSLATE_NOOP("CommandTable", "Вставить эдемент"), "", 31,
     [](Exsystem& x) { x.StorageCommand(23); }, cfDisabled},
    {"Action68", "up_tree", QT_TRANSLATE_NOOP("CommandTable", "Дублировать"),
     QT_TRANSLATE_NOOP("CommandTable", "Дублировать элемент"), "Ctrl+D", 114,
     [](Exsystem& x) { x.StorageCommand(24); }},
    {"Action69", "up_tree", QT_TRANSLATE_NOOP("CommandTable", "Удалить элемент"),
     QT_TRANSLATE_NOOP("CommandTable", "Удалить выбранный элемент"), "", 111,
     [](Exsystem& x) { x.TreeCommand(10); }},

    // z_seq: order on the sheet
    {"Action61", "z_seq", QT_TRANSLATE_NOOP("CommandTable", "Поместить элемент на передний план"),
     QT_TRANSLATE_NOOP("CommandTable", "Поместить элемент на передний план"), "", 115,
     [](Exsystem& x) {
         // The order on the sheet is changed first and TreeCommand(6) follows, so that the second
         // call works on the new order. The four z_seq rows share this pattern and differ only in
         // their first number: 111 brings the element to the front, 110 sends it to the back, 113
         // moves it one step forward and 112 one step back. A new ordering command should keep
         // both calls, in this sequence.
         x.TreeCommand(111);
         // This is the same call that Action25 makes on its own, so a change to what TreeCommand
         // does for 6 reaches that row and all four ordering rows at once.
         x.TreeCommand(6);
     }},
    {"Action62", "z_seq", QT_TRANSLATE_NOOP("CommandTable", "Поместить элемент на задний план"),
     QT_TRANSLATE_NOOP("CommandTable", "Поместить элемент на задний план"), "", 116,
     [](Exsystem& x) {
         // The numbers run against the row names: Action61 takes 111 and Action62 takes 110, then
         // Action63 takes 113 and Action64 takes 112. The number therefore cannot be worked out
         // from the position of a row or the digits in its name, and swapping two of them would
         // reverse the direction of a command while its caption stayed the same.
         x.TreeCommand(110);
         x.TreeCommand(6);
     }},
    {"Action63", "z_seq",
     QT_TRANSLATE_NOOP("CommandTable", "Переместить элемент на шаг к передему плану"),
     QT_TRANSLATE_NOOP("CommandTable", "Переместить элемент на шаг к передему плану"), "", 108,
     [](Exsystem& x) {
         // Moves by a single step, where 111 goes all the way to the front. With several elements
         // above the selected one, the command has to be run once for each of them to give the
         // result that Action61 gives in one go.
         x.TreeCommand(113);
         x.TreeCommand(6);
     }},
    {"Action64", "z_seq",
     QT_TRANSLATE_NOOP("CommandTable", "Переместить элемент на шаг к заднему плану"),
     QT_TRANSLATE_NOOP("CommandTable", "Переместить элемент на шаг к заднему плану"), "", 109,
     [](Exsystem& x) {
         // The counterpart of 113 in the row above: a step towards the back instead of the front.
         // The caption and the hint are the same string in these four rows, so both lead to one
         // entry in the translation file.
         x.TreeCommand(112);
         x.TreeCommand(6);
     }},

    // label: text elements
    {"Action5", "label", QT_TRANSLATE_NOOP("CommandTable", "Шрифт"),
     QT_TRANSLATE_NOOP("CommandTable", "Изменение шрифта"), "", 29,
     [](Exsystem& x) { x.TextCommand(10); }},
    {"Action14", "label", "Action14", QT_TRANSLATE_NOOP("CommandTable", "Цвет фона"), "", 22,
     [](Exsystem& x) { x.TextCommand(14); }},
    {"Action13", "label", "Action13", QT_TRANSLATE_NOOP("CommandTable", "Цвет символов"), "", 42,
     [](Exsystem& x) { x.TextCommand(13); }},
    {"Action15", "label", "Action15", QT_TRANSLATE_NOOP("CommandTable", "Прозрачный фон"), "", 50,
     [](Exsystem& x) { x.TextCommand(15); }, cfCheckable},
    {"Action21", "label", "Action21",
     QT_TRANSLATE_NOOP("CommandTable", "Выравнивание по левому краю"), "", 39,
     [](Exsystem& x) { x.TextCommand(16); }, cfCheckable | cfChecked},
    {"Action22", "label", "Action22", QT_TRANSLATE_NOOP("CommandTable", "Выравнивание по центру"),
     "", 40, [](Exsystem& x) { x.TextCommand(16); }, cfCheckable},
    {"Action23", "label", "Action23",
     QT_TRANSLATE_NOOP("CommandTable", "Выравнивание по правому краю"), "", 41,
     [](Exsystem& x) { x.TextCommand(16); }, cfCheckable},

    // img: picture elements
    {"Action26", "img", QT_TRANSLATE_NOOP("CommandTable", "Копировать"),
     QT_TRANSLATE_NOOP("CommandTable", "Копировать рисунок в буфер обмена"), "", 23,
     [](Exsystem& x) { x.PictureCommand(13); }},
    {"Action27", "img", QT_TRANSLATE_NOOP("CommandTable", "Вставить"),
     QT_TRANSLATE_NOOP("CommandTable", "Вставить рисунок из буфера обмена"), "", 31,
     [](Exsystem& x) { x.PictureCommand(14); }},
    {"Action28", "img", QT_TRANSLATE_NOOP("CommandTable", "Пропорциональность"),
     QT_TRANSLATE_NOOP("CommandTable", "Пропорциональность рисунка"), "", 117,
     [](Exsystem& x) { x.PictureCommand(15); }, cfCheckable},

    // Fig: shapes and lines
    {"Action30", "Fig", "Action30", QT_TRANSLATE_NOOP("CommandTable", "Цвет фигуры"), "", 118,
     [](Exsystem& x) { x.ShapeCommand(12); }},
    {"Action31", "Fig", "Action31", QT_TRANSLATE_NOOP("CommandTable", "Цвет контура"), "", 119,
     [](Exsystem& x) { x.ShapeCommand(13); }},

    // QR
    {"Action81", "QR", "Action81", QT_TRANSLATE_NOOP("CommandTable", "Цвет рисунка"), "", 120,
     [](Exsystem& x) { x.QrCommand(13); }},
    {"Action82", "QR", "Action82", QT_TRANSLATE_NOOP("CommandTable", "Цвет фона"), "", 22,
     [](Exsystem& x) { x.QrCommand(14); }},
    {"Action83", "QR", "Action83", QT_TRANSLATE_NOOP("CommandTable", "Прозрачный фон"), "", 50,
     [](Exsystem& x) { x.QrCommand(15); }, cfCheckable},
    {"Action84", "QR", "Action84", QT_TRANSLATE_NOOP("CommandTable", "Стандартные цвета"), "", 121,
     [](Exsystem& x) { x.QrCommand(16); }},
    {"Action85", "QR", QT_TRANSLATE_NOOP("CommandTable", "Настройка"),
     QT_TRANSLATE_NOOP("CommandTable", "Настройка параметров QR кода"), "", 122,
     [](Exsystem& x) { x.QrCommand(17); }},
    {"Action87", "QR", QT_TRANSLATE_NOOP("CommandTable", "Проверка"),
     QT_TRANSLATE_NOOP("CommandTable", "Проверить данные - правильно ли заведены"), "", 123,
     [](Exsystem& x) { x.QrCommand(31); }},

    // list: sheet parameters
    {"Action34", "list",
     QT_TRANSLATE_NOOP("CommandTable", "Включить изменение параметров страницы"),
     QT_TRANSLATE_NOOP("CommandTable", "Параметры листа"), "", 124,
     [](Exsystem& x) { x.SheetCommand(2); }, cfCheckable},
    {"Action35", "list", QT_TRANSLATE_NOOP("CommandTable", "Альбомная"),
     QT_TRANSLATE_NOOP("CommandTable", "Ориентация листа альбомная"), "", 125,
     [](Exsystem& x) { x.SheetCommand(12); x.SheetCommand(10); x.SheetCommand(11); }, cfCheckable},
    {"Action36", "list", QT_TRANSLATE_NOOP("CommandTable", "Книжная"),
     QT_TRANSLATE_NOOP("CommandTable", "Ориентация листа книжная"), "", 126,
     [](Exsystem& x) { x.SheetCommand(12); x.SheetCommand(10); x.SheetCommand(11); },
     cfCheckable | cfChecked},
    {"Action37", "list", QT_TRANSLATE_NOOP("CommandTable", "Обрезка"),
     QT_TRANSLATE_NOOP("CommandTable", "Обрезка краев"), "", 127,
     [](Exsystem& x) { x.SheetCommand(18); }},
    {"Action40", "list", QT_TRANSLATE_NOOP("CommandTable", "Цвет фона"),
     QT_TRANSLATE_NOOP("CommandTable", "Изменение цвета фона листа"), "", 22,
     [](Exsystem& x) { x.SheetCommand(13); }},
    {"Action41", "list", QT_TRANSLATE_NOOP("CommandTable", "Фоновый рисунок"),
     QT_TRANSLATE_NOOP("CommandTable", "Уснановка фонового рисунка"), "", 3,
     [](Exsystem& x) { x.SheetCommand(14); }},
    {"Action42", "list", QT_TRANSLATE_NOOP("CommandTable", "Вставка фонового рисунка из буфера"),
     QT_TRANSLATE_NOOP("CommandTable", "Вставка фонового рисунка из буфера обмена"), "", 31,
     [](Exsystem& x) { x.SheetCommand(15); }},
    {"Action43", "list", QT_TRANSLATE_NOOP("CommandTable", "Фон по умолчанию"),
     QT_TRANSLATE_NOOP("CommandTable", "Включение фона, заданного по умолчанию"), "", 0,
     [](Exsystem& x) { x.SheetCommand(17); }},

    // Out and Print
    {"Action39", "Out", QT_TRANSLATE_NOOP("CommandTable", "Вывести"),
     QT_TRANSLATE_NOOP("CommandTable", "Вывод готового проекта"), "", 112,
     [](Exsystem& x) {
         // ServiceCommand(0) is the call that Action24 makes alone and that Action74 uses to
         // return from the closing panel to work. It comes first here so that the output starts
         // from the state it leaves behind. Turned round, it would run after OutputCommand(0) and
         // act on whatever that call had just set up.
         x.ServiceCommand(0);
         // Zero is the general output command; the rows below name the particular ones: 1 for the
         // clipboard, 3 for a picture file, 4 for an html page, 5 and 8 for printing, 2 to cancel
         // printing. Action54 joins two of them, 7 for the printer settings and then 5, so once
         // the settings call returns it continues with the same call as Action48.
         x.OutputCommand(0);
     }},
    {"Action47", "Out", QT_TRANSLATE_NOOP("CommandTable", "В буфер"),
     QT_TRANSLATE_NOOP("CommandTable", "Поместить проект как рисунок в буфер обмена"), "", 23,
     [](Exsystem& x) { x.OutputCommand(1); }},
    {"Action48", "Print", QT_TRANSLATE_NOOP("CommandTable", "На печать"),
     QT_TRANSLATE_NOOP("CommandTable", "Вывод готового проекта на печать"), "", 103,
     [](Exsystem& x) { x.OutputCommand(5); }},
    {"Action49", "Out", QT_TRANSLATE_NOOP("CommandTable", "В файл"),
     QT_TRANSLATE_NOOP("CommandTable", "Вывод готового проекта в графический файл"), "", 33,
     [](Exsystem& x) { x.OutputCommand(3); }},
    {"Action51", "Out", QT_TRANSLATE_NOOP("CommandTable", "В html"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Вывод готового проекта в виде страницы html (web-страницы)"),
     "", 128, [](Exsystem& x) { x.OutputCommand(4); }},
    {"Action52", "Print", QT_TRANSLATE_NOOP("CommandTable", "Печать"),
     QT_TRANSLATE_NOOP("CommandTable", "Вывод на принтер "), "", 103,
     [](Exsystem& x) { x.OutputCommand(8); }},
    {"Action53", "Print", QT_TRANSLATE_NOOP("CommandTable", "Отмена"),
     QT_TRANSLATE_NOOP("CommandTable", "Отмена печати"), "", 111,
     [](Exsystem& x) { x.OutputCommand(2); }},
    {"Action54", "Print", QT_TRANSLATE_NOOP("CommandTable", "Принтер"),
     QT_TRANSLATE_NOOP("CommandTable", "Настройка принтера"), "", 129,
     [](Exsystem& x) { x.OutputCommand(7); x.OutputCommand(5); }},

    // end_proj: the life-cycle panels
    {"Action70", "end_proj", QT_TRANSLATE_NOOP("CommandTable", "Сохранить изменения"),
     QT_TRANSLATE_NOOP("CommandTable", "Сохранить изменения в файле проекта"), "", 102,
     [](Exsystem& x) { x.ServiceCommand(7); }},
    {"Action73", "end_proj", QT_TRANSLATE_NOOP("CommandTable", "Выйти без сохранения"),
     QT_TRANSLATE_NOOP("CommandTable", "Выйти без сохранения изменений"), "", 113,
     [](Exsystem& x) { x.project().Action73Execute(); }},
    {"Action74", "end_proj", QT_TRANSLATE_NOOP("CommandTable", "Отмена"),
     QT_TRANSLATE_NOOP("CommandTable", "Отмена завершения работы (вернуться к работе)"), "", 105,
     [](Exsystem& x) { x.ServiceCommand(0); }},
    {"Action75", "end_proj", QT_TRANSLATE_NOOP("CommandTable", "Не сохранять"),
     QT_TRANSLATE_NOOP("CommandTable", "Не сохранять открытый проект, продолжить."), "", 111,
     [](Exsystem& x) { x.project().Action75Execute(); }},
    {"Action76", "end_proj", QT_TRANSLATE_NOOP("CommandTable", "Открыть"),
     QT_TRANSLATE_NOOP("CommandTable", "Открыть проект"), "Ctrl+O", 107,
     [](Exsystem& x) { x.project().Action76Execute(); }},
    {"Action77", "end_proj", QT_TRANSLATE_NOOP("CommandTable", "Сохранить изменения"),
     QT_TRANSLATE_NOOP("CommandTable", "Сохранить изменения в файле проекта"), "", 102,
     [](Exsystem& x) { x.ServiceCommand(8); }},

    // SERVICE and help
    {"Action89", "SERVICE", "Modern Blue", "", "", -1, [](Exsystem& x) { x.ServiceCommand(89); },
     cfCheckable | cfChecked},
    {"Action44", "SERVICE", "Modern Gray", "", "", -1, [](Exsystem& x) { x.ServiceCommand(91); },
     cfCheckable},
    {"Action90", "SERVICE", "Standart", "", "", -1, [](Exsystem& x) { x.ServiceCommand(90); },
     cfCheckable},
    {"Action91", "SERVICE", QT_TRANSLATE_NOOP("CommandTable", "Параметры QR кода"),
     QT_TRANSLATE_NOOP("CommandTable", "Стандартные параметры QR кода"), "", 122,
     [](Exsystem& x) { x.QrCommand(27); }},
    {"Action88", "SERVICE", QT_TRANSLATE_NOOP("CommandTable", "Включение подсказски"),
     QT_TRANSLATE_NOOP("CommandTable", "Включение/выключение подсказски"), "", 104,
     [](Exsystem& x) { x.AssistantCommand(1); }, cfCheckable | cfChecked},
    {"Action93", "SERVICE", QT_TRANSLATE_NOOP("CommandTable", "Строка состояния"), "", "", -1,
     [](Exsystem& x) { x.ServiceCommand(101); }, cfCheckable | cfChecked},
    {"Action94", "SERVICE", QT_TRANSLATE_NOOP("CommandTable", "Линейка"), "", "", -1,
     [](Exsystem& x) { x.ServiceCommand(102); }, cfCheckable | cfChecked},
    {"Action95", "SERVICE", QT_TRANSLATE_NOOP("CommandTable", "Дерево объектов"), "", "", -1,
     [](Exsystem& x) { x.ServiceCommand(103); }, cfCheckable | cfChecked},
    // The interface language; "Русский" and "English" are written in their own language.
    {"LanguageSystem1", "SERVICE", QT_TRANSLATE_NOOP("CommandTable", "Как в системе"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Язык системы: русский в русской системе, иначе английский (после "
                       "перезапуска программы)"),
     "", -1, [](Exsystem& x) { x.ServiceCommand(110); }, cfCheckable | cfChecked},
    {"LanguageRussian1", "SERVICE", "Русский",
     QT_TRANSLATE_NOOP("CommandTable", "Русский язык интерфейса (после перезапуска программы)"), "",
     -1, [](Exsystem& x) { x.ServiceCommand(111); }, cfCheckable},
    {"LanguageEnglish1", "SERVICE", "English",
     QT_TRANSLATE_NOOP("CommandTable", "Английский язык интерфейса (после перезапуска программы)"),
     "", -1, [](Exsystem& x) { x.ServiceCommand(112); }, cfCheckable},
    {"Action96", "SERVICE", QT_TRANSLATE_NOOP("CommandTable", "Шифрование проекта"), "", "", 130,
     [](Exsystem& x) { x.CipherCommand(1); }},
    {"Action97", "SERVICE", QT_TRANSLATE_NOOP("CommandTable", "Проверить читаемость QR кодов"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "Прочитать каждый QR код листа там, где он стоит, как при выводе и печати"),
     "", 123, [](Exsystem& x) { x.OutputCommand(9); }},
    {"Action98", "SERVICE", QT_TRANSLATE_NOOP("CommandTable", "Слияние с таблицей…"),
     QT_TRANSLATE_NOOP("CommandTable", "Карточка на каждую строку таблицы (панель «Данные»)"), "",
     177, [](Exsystem& x) { x.MergeCommand(1); }},
    {"Action92", "help", QT_TRANSLATE_NOOP("CommandTable", "Инструкция"),
     QT_TRANSLATE_NOOP("CommandTable", "Справка о системе"), "F1", 104,
     [](Exsystem& x) { x.ServiceCommand(50); }},
};

// The picture dialogs of picture elements; the same entries as the output's picture dialog.
constexpr char kPictureFilter[] = QT_TRANSLATE_NOOP(
    "CommandTable",
    "Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|"
    "Bitmaps (*.bmp)|*.bmp|Pixmap (*.xpm)|*.xpm|Portable Network Graphic (*.png)|*.png|"
    "Portable PixMap (*.pbm;*.pgm;*.ppm)|*.pbm;*.pgm;*.ppm|"
    "Tagged Image File Format (*.tif;*.tiff)|*.tif;*.tiff|Все файлы (*.*)|*.*");

// Each name here must match the one a command row passes to executeFileAction, letter for letter.
// The bool is true in the rows that save and false in those that open. Filters are written as
// description and pattern in turn, split by bars: "Текстовые файлы (*.txt)|*.txt|Все файлы |*.*"
// has four parts and so two entries, and a missing bar would shift all the parts after it.
// FileSaveAs4 and FileSaveAs6 show the same texts but run ProjectCommand(21) and
// ProjectCommand(31), so they cannot be merged. The two picture rows share kPictureFilter and give
// no default extension.
const FileActionRow kFileActions[] = {
    {"FileOpen1", false, QT_TRANSLATE_NOOP("CommandTable", "О&ткрыть  проект"),
     QT_TRANSLATE_NOOP("CommandTable", "Файлы Quillora (*.qlrdoc)|*.QlrDoc|Все файлы |*.*"),
     "QlrDoc", [](Exsystem& x) { x.ProjectCommand(2); }},
    {"FileSaveAs1", true, QT_TRANSLATE_NOOP("CommandTable", "Сохранить"),
     QT_TRANSLATE_NOOP("CommandTable", "Файлы Quillora|*.QlrDoc"), "QlrDoc",
     [](Exsystem& x) { x.ProjectCommand(1); }},
    {"FileSaveAs3", true, QT_TRANSLATE_NOOP("CommandTable", "Сохранить &как ..."),
     QT_TRANSLATE_NOOP("CommandTable", "Файлы Quillora|*.QlrDoc"), "QlrDoc",
     [](Exsystem& x) { x.ProjectCommand(11); }},
    {"FileSaveAs4", true, QT_TRANSLATE_NOOP("CommandTable", "Сохранить в другом файле"),
     QT_TRANSLATE_NOOP("CommandTable", "Файлы Quillora|*.QlrDoc"), "QlrDoc",
     [](Exsystem& x) { x.ProjectCommand(21); }},
    {"FileSaveAs6", true, QT_TRANSLATE_NOOP("CommandTable", "Сохранить в другом файле"),
     QT_TRANSLATE_NOOP("CommandTable", "Файлы Quillora|*.QlrDoc"), "QlrDoc",
     [](Exsystem& x) { x.ProjectCommand(31); }},
    {"FileOpen2", false, QT_TRANSLATE_NOOP("CommandTable", "О&ткрыть ..."),
     QT_TRANSLATE_NOOP("CommandTable", "Текстовые файлы (*.txt)|*.txt|Все файлы |*.*"), "txt",
     [](Exsystem& x) { x.TextCommand(11); }},
    {"FileSaveAs2", true, QT_TRANSLATE_NOOP("CommandTable", "Сохранить &как ..."),
     QT_TRANSLATE_NOOP("CommandTable", "Текстовые файлы (*.txt)|*.txt|Все файлы |*.*"), "txt",
     [](Exsystem& x) { x.TextCommand(12); }},
    {"FileOpen3", false, QT_TRANSLATE_NOOP("CommandTable", "О&ткрыть ..."), kPictureFilter, "",
     [](Exsystem& x) { x.PictureCommand(11); }, true},
    {"FileSaveAs5", true, QT_TRANSLATE_NOOP("CommandTable", "Сохранить &как ..."), kPictureFilter,
     "", [](Exsystem& x) { x.PictureCommand(12); }},
};

} // namespace

// The span is a view of the array, not a copy. The array has static storage, so the view and
// pointers to its rows stay usable for as long as the program runs. Rows come in the order written
// above. The length is taken from the array type, so adding a row needs no count to be updated.
std::span<const CommandRow> commandTable() {
    return kCommands;
}

// Lists the dialogs in full, for a caller that has to go through all of them; findFileAction picks
// out a single one. Only commands that ask for a file have a row here: FileExit1, for one, belongs
// to the File group but closes the main form directly and has none.
std::span<const FileActionRow> fileActionTable() {
    return kFileActions;
}

// Finds a row by exact, case-sensitive name, so "fileopen1" does not find FileOpen1. strcmp
// compares the characters because the caller's literal may lie at another address than the one in
// the table, even when the text is equal. The name must not be null. With a handful of rows a
// plain walk is enough; if a name were entered twice, the first row would win and the second could
// not be reached.
const FileActionRow* findFileAction(const char* name) {
    // The loop variable has to be a reference: its address is returned, and it must be that of the
    // row in the static array. With a copy, the pointer would be left dangling as soon as the
    // function returned.
    for (const FileActionRow& row : kFileActions)
        if (std::strcmp(row.name, name) == 0)
            return &row;
    // Reached when no row has the name, which includes an empty name, as no row uses one. A caller
    // has to test for null before it reads the filter or runs the handler, for example after a
    // command row was renamed without its file-action row.
    return nullptr;
}

// Gives the text in the interface language at the moment of the call. QT_TRANSLATE_NOOP only marks
// a string for the translation tools and leaves it unchanged, so the lookup happens here. The
// result is a plain string: it does not follow a translator installed later. The source string is
// the key, down to the last character: "О&ткрыть  проект" has an ampersand and two spaces, and
// changing either in the table loses its translation until the translation files are updated.
QString tableText(const char* text) {
    // The text is read before anything else, so it must not be null; rows without a hint or
    // caption text use "" instead. For "" the result is an empty string with no lookup made. When
    // no translation is found, translate returns the source itself, so marked texts appear in
    // Russian, and unmarked ones such as "Modern Blue" or "English" normally come back as they are
    // written.
    return *text ? QCoreApplication::translate(kCommandTableContext, text) : QString();
}
