#include "app/commandtable.h"

#include "app/editactions.h"
#include "app/exsystem.h"
#include "app/keycommands.h"
#include "app/project.h"
#include "app/tform1.h"
#include "document/frame.h"
#include "document/tree.h"
#include "storage/history.h"

#include <cstring>

namespace {

const CommandRow kCommands[] = {
    // Project
    {"Action1", "Project", "Создать", "Создать проект", "", 101,
     [](Exsystem& x) { x.ProjectCommand(5); }},

    // File: dialog actions run their dialog; the accept effects are in the file-action table.
    {"FileOpen1", "File", "О&ткрыть  проект", "Открыть", "", 30,
     [](Exsystem& x) { x.executeFileAction("FileOpen1"); }},
    {"FileSaveAs1", "File", "Сохранить", "Сохранить", "", 102,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs1"); }},
    {"FileSaveAs3", "File", "Сохранить &как ...", "Сохранить как...", "", 33,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs3"); }},
    {"FileSaveAs4", "File", "Сохранить в другом файле", "Сохранить изменения в другом файле", "", 33,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs4"); }},
    {"FileSaveAs6", "File", "Сохранить в другом файле", "Сохранить изменения в другом файле", "", 33,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs6"); }},
    {"FileOpen2", "File", "О&ткрыть ...", "Открыть", "", 30,
     [](Exsystem& x) { x.executeFileAction("FileOpen2"); }},
    {"FileSaveAs2", "File", "Сохранить &как ...", "Сохранить как...", "", 33,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs2"); }},
    {"FileOpen3", "File", "О&ткрыть ...", "Открыть", "", 30,
     [](Exsystem& x) { x.executeFileAction("FileOpen3"); }},
    {"FileSaveAs5", "File", "Сохранить &как ...", "Сохранить как...", "", 33,
     [](Exsystem& x) { x.executeFileAction("FileSaveAs5"); }},
    {"FileExit1", "File", "В&ыход", "Выход", "", 113, [](Exsystem& x) { x.f1.close(); }},
    {"Action58", "File", "Отменить", "Отмена изменений", "", 105,
     [](Exsystem& x) { x.CheckpointCommand(2); }},
    {"Action59", "File", "Вернуть", "Вернуть изменения", "", 106,
     [](Exsystem& x) { x.CheckpointCommand(3); }},

    // Edit: the focused text control
    {"EditCut1", "Edit", "Выре&зать", "Вырезать", "Ctrl+X", 24,
     [](Exsystem&) { editFocusedText(EditOp::Cut); }},
    {"EditCopy1", "Edit", "Копиров&ать", "Копировать", "Ctrl+C", 23,
     [](Exsystem&) { editFocusedText(EditOp::Copy); }},
    {"EditPaste1", "Edit", "&Вставить", "Вставить", "Ctrl+V", 31,
     [](Exsystem&) { editFocusedText(EditOp::Paste); }},
    {"EditSelectAll1", "Edit", "Вы&делить все...", "Выделить все", "Ctrl+A", 5,
     [](Exsystem&) { editFocusedText(EditOp::SelectAll); }},
    {"EditUndo1", "Edit", "Отменит&ь", "Отменить", "Ctrl+Z", 25,
     [](Exsystem& x) { undoKey(x); }},
    {"EditDelete1", "Edit", "&Удалить", "Удалить", "Del", 13,
     [](Exsystem& x) { deleteKey(x); }},

    // Objects and Tree
    {"Action00", "Objects", "Action00", "Завершить изменение выделенного объекта ", "", 163,
     [](Exsystem& x) { x.FrameCommand(0); }},
    {"Action45", "Objects", "Action45", "Включение / выключение подсказки", "", 104,
     [](Exsystem& x) { x.AssistantCommand(0); }, cfCheckable | cfChecked},
    {"Action79", "Tree", "Видимость", "Включение/выключение видимости объекта", "", 110,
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
    {"Action65", "up_tree", "Вырезать", "Вырезать элемент", "", 24,
     [](Exsystem& x) { x.StorageCommand(21); }},
    {"Action66", "up_tree", "Копировать", "Копировать элемент", "", 23,
     [](Exsystem& x) { x.StorageCommand(22); }},
    {"Action67", "up_tree", "Вставить", "Вставить эдемент", "", 31,
     [](Exsystem& x) { x.StorageCommand(23); }, cfDisabled},
    {"Action68", "up_tree", "Дублировать", "Дублировать элемент", "Ctrl+D", 114,
     [](Exsystem& x) { x.StorageCommand(24); }},
    {"Action69", "up_tree", "Удалить элемент", "Удалить выбранный элемент", "", 111,
     [](Exsystem& x) { x.TreeCommand(10); }},

    // z_seq: order on the sheet
    {"Action61", "z_seq", "Поместить элемент на передний план",
     "Поместить элемент на передний план", "", 115, [](Exsystem& x) {
         x.TreeCommand(111);
         x.TreeCommand(6);
     }},
    {"Action62", "z_seq", "Поместить элемент на задний план", "Поместить элемент на задний план",
     "", 116, [](Exsystem& x) {
         x.TreeCommand(110);
         x.TreeCommand(6);
     }},
    {"Action63", "z_seq", "Переместить элемент на шаг к передему плану",
     "Переместить элемент на шаг к передему плану", "", 108,
     [](Exsystem& x) {
         x.TreeCommand(113);
         x.TreeCommand(6);
     }},
    {"Action64", "z_seq", "Переместить элемент на шаг к заднему плану",
     "Переместить элемент на шаг к заднему плану", "", 109,
     [](Exsystem& x) {
         x.TreeCommand(112);
         x.TreeCommand(6);
     }},

    // label: text elements
    {"Action5", "label", "Шрифт", "Изменение шрифта", "", 29, [](Exsystem& x) { x.TextCommand(10); }},
    {"Action14", "label", "Action14", "Цвет фона", "", 22, [](Exsystem& x) { x.TextCommand(14); }},
    {"Action13", "label", "Action13", "Цвет символов", "", 42, [](Exsystem& x) { x.TextCommand(13); }},
    {"Action15", "label", "Action15", "Прозрачный фон", "", 50,
     [](Exsystem& x) { x.TextCommand(15); }, cfCheckable},
    {"Action21", "label", "Action21", "Выравнивание по левому краю", "", 39,
     [](Exsystem& x) { x.TextCommand(16); }, cfCheckable | cfChecked},
    {"Action22", "label", "Action22", "Выравнивание по центру", "", 40,
     [](Exsystem& x) { x.TextCommand(16); }, cfCheckable},
    {"Action23", "label", "Action23", "Выравнивание по правому краю", "", 41,
     [](Exsystem& x) { x.TextCommand(16); }, cfCheckable},

    // img: picture elements
    {"Action26", "img", "Копировать", "Копировать рисунок в буфер обмена", "", 23,
     [](Exsystem& x) { x.PictureCommand(13); }},
    {"Action27", "img", "Вставить", "Вставить рисунок из буфера обмена", "", 31,
     [](Exsystem& x) { x.PictureCommand(14); }},
    {"Action28", "img", "Пропорциональность", "Пропорциональность рисунка", "", 117,
     [](Exsystem& x) { x.PictureCommand(15); }, cfCheckable},

    // Fig: shapes and lines
    {"Action30", "Fig", "Action30", "Цвет фигуры", "", 118, [](Exsystem& x) { x.ShapeCommand(12); }},
    {"Action31", "Fig", "Action31", "Цвет контура", "", 119, [](Exsystem& x) { x.ShapeCommand(13); }},

    // QR
    {"Action81", "QR", "Action81", "Цвет рисунка", "", 120, [](Exsystem& x) { x.QrCommand(13); }},
    {"Action82", "QR", "Action82", "Цвет фона", "", 22, [](Exsystem& x) { x.QrCommand(14); }},
    {"Action83", "QR", "Action83", "Прозрачный фон", "", 50,
     [](Exsystem& x) { x.QrCommand(15); }, cfCheckable},
    {"Action84", "QR", "Action84", "Стандартные цвета", "", 121, [](Exsystem& x) { x.QrCommand(16); }},
    {"Action85", "QR", "Настройка", "Настройка параметров QR кода", "", 122,
     [](Exsystem& x) { x.QrCommand(17); }},
    {"Action87", "QR", "Проверка", "Проверить данные - правильно ли заведены", "", 123,
     [](Exsystem& x) { x.QrCommand(31); }},

    // list: sheet parameters
    {"Action34", "list", "Включить изменение параметров страницы", "Параметры листа", "", 124,
     [](Exsystem& x) { x.SheetCommand(2); }, cfCheckable},
    {"Action35", "list", "Альбомная", "Ориентация листа альбомная", "", 125,
     [](Exsystem& x) { x.SheetCommand(12); x.SheetCommand(10); x.SheetCommand(11); }, cfCheckable},
    {"Action36", "list", "Книжная", "Ориентация листа книжная", "", 126,
     [](Exsystem& x) { x.SheetCommand(12); x.SheetCommand(10); x.SheetCommand(11); }, cfCheckable | cfChecked},
    {"Action37", "list", "Обрезка", "Обрезка краев", "", 127, [](Exsystem& x) { x.SheetCommand(18); }},
    {"Action40", "list", "Цвет фона", "Изменение цвета фона листа", "", 22,
     [](Exsystem& x) { x.SheetCommand(13); }},
    {"Action41", "list", "Фоновый рисунок", "Уснановка фонового рисунка", "", 3,
     [](Exsystem& x) { x.SheetCommand(14); }},
    {"Action42", "list", "Вставка фонового рисунка из буфера",
     "Вставка фонового рисунка из буфера обмена", "", 31, [](Exsystem& x) { x.SheetCommand(15); }},
    {"Action43", "list", "Фон по умолчанию", "Включение фона, заданного по умолчанию", "", 0,
     [](Exsystem& x) { x.SheetCommand(17); }},

    // Out and Print
    {"Action39", "Out", "Вывести", "Вывод готового проекта", "", 112, [](Exsystem& x) {
         x.ServiceCommand(0);
         x.OutputCommand(0);
     }},
    {"Action47", "Out", "В буфер", "Поместить проект как рисунок в буфер обмена", "", 23,
     [](Exsystem& x) { x.OutputCommand(1); }},
    {"Action48", "Print", "На печать", "Вывод готового проекта на печать", "", 103,
     [](Exsystem& x) { x.OutputCommand(5); }},
    {"Action49", "Out", "В файл", "Вывод готового проекта в графический файл", "", 33,
     [](Exsystem& x) { x.OutputCommand(3); }},
    {"Action51", "Out", "В html", "Вывод готового проекта в виде страницы html (web-страницы)", "",
     128, [](Exsystem& x) { x.OutputCommand(4); }},
    {"Action52", "Print", "Печать", "Вывод на принтер ", "", 103, [](Exsystem& x) { x.OutputCommand(8); }},
    {"Action53", "Print", "Отмена", "Отмена печати", "", 111, [](Exsystem& x) { x.OutputCommand(2); }},
    {"Action54", "Print", "Принтер", "Настройка принтера", "", 129, [](Exsystem& x) { x.OutputCommand(7); x.OutputCommand(5); }},

    // end_proj: the life-cycle panels
    {"Action70", "end_proj", "Сохранить изменения", "Сохранить изменения в файле проекта", "", 102,
     [](Exsystem& x) { x.ServiceCommand(7); }},
    {"Action73", "end_proj", "Выйти без сохранения", "Выйти без сохранения изменений", "", 113,
     [](Exsystem& x) { x.project().Action73Execute(); }},
    {"Action74", "end_proj", "Отмена", "Отмена завершения работы (вернуться к работе)", "", 105,
     [](Exsystem& x) { x.ServiceCommand(0); }},
    {"Action75", "end_proj", "Не сохранять", "Не сохранять открытый проект, продолжить.", "", 111,
     [](Exsystem& x) { x.project().Action75Execute(); }},
    {"Action76", "end_proj", "Открыть", "Открыть проект", "Ctrl+O", 107,
     [](Exsystem& x) { x.project().Action76Execute(); }},
    {"Action77", "end_proj", "Сохранить изменения", "Сохранить изменения в файле проекта", "", 102,
     [](Exsystem& x) { x.ServiceCommand(8); }},

    // SERVICE and help
    {"Action89", "SERVICE", "Modern Blue", "", "", -1, [](Exsystem& x) { x.ServiceCommand(89); },
     cfCheckable | cfChecked},
    {"Action44", "SERVICE", "Modern Gray", "", "", -1, [](Exsystem& x) { x.ServiceCommand(91); },
     cfCheckable},
    {"Action90", "SERVICE", "Standart", "", "", -1, [](Exsystem& x) { x.ServiceCommand(90); },
     cfCheckable},
    {"Action91", "SERVICE", "Параметры QR кода", "Стандартные параметры QR кода", "", 122,
     [](Exsystem& x) { x.QrCommand(27); }},
    {"Action88", "SERVICE", "Включение подсказски", "Включение/выключение подсказски", "", 104,
     [](Exsystem& x) { x.AssistantCommand(1); }, cfCheckable | cfChecked},
    {"Action93", "SERVICE", "Строка состояния", "", "", -1, [](Exsystem& x) { x.ServiceCommand(101); },
     cfCheckable | cfChecked},
    {"Action94", "SERVICE", "Линейка", "", "", -1, [](Exsystem& x) { x.ServiceCommand(102); },
     cfCheckable | cfChecked},
    {"Action95", "SERVICE", "Дерево объектов", "", "", -1, [](Exsystem& x) { x.ServiceCommand(103); },
     cfCheckable | cfChecked},
    {"Action96", "SERVICE", "Шифрование проекта", "", "", 130, [](Exsystem& x) { x.CipherCommand(1); }},
    {"Action97", "SERVICE", "Проверить читаемость QR кодов",
     "Прочитать каждый QR код листа там, где он стоит, как при выводе и печати", "", 123,
     [](Exsystem& x) { x.OutputCommand(9); }},
    {"Action98", "SERVICE", "Слияние с таблицей…", "Карточка на каждую строку таблицы (панель «Данные»)",
     "", 177, [](Exsystem& x) { x.MergeCommand(1); }},
    {"Action92", "help", "Инструкция", "Справка о системе", "F1", 104,
     [](Exsystem& x) { x.ServiceCommand(50); }},
};

// The picture dialogs of picture elements; the same entries as the output's picture dialog.
constexpr char kPictureFilter[] =
    "Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|"
    "Bitmaps (*.bmp)|*.bmp|Pixmap (*.xpm)|*.xpm|Portable Network Graphic (*.png)|*.png|"
    "Portable PixMap (*.pbm;*.pgm;*.ppm)|*.pbm;*.pgm;*.ppm|"
    "Tagged Image File Format (*.tif;*.tiff)|*.tif;*.tiff|Все файлы (*.*)|*.*";

const FileActionRow kFileActions[] = {
    {"FileOpen1", false, "О&ткрыть  проект", "Файлы Quillora (*.qlrdoc)|*.QlrDoc|Все файлы |*.*",
     "QlrDoc", [](Exsystem& x) { x.ProjectCommand(2); }},
    {"FileSaveAs1", true, "Сохранить", "Файлы Quillora|*.QlrDoc", "QlrDoc",
     [](Exsystem& x) { x.ProjectCommand(1); }},
    {"FileSaveAs3", true, "Сохранить &как ...", "Файлы Quillora|*.QlrDoc", "QlrDoc",
     [](Exsystem& x) { x.ProjectCommand(11); }},
    {"FileSaveAs4", true, "Сохранить в другом файле", "Файлы Quillora|*.QlrDoc", "QlrDoc",
     [](Exsystem& x) { x.ProjectCommand(21); }},
    {"FileSaveAs6", true, "Сохранить в другом файле", "Файлы Quillora|*.QlrDoc", "QlrDoc",
     [](Exsystem& x) { x.ProjectCommand(31); }},
    {"FileOpen2", false, "О&ткрыть ...", "Текстовые файлы (*.txt)|*.txt|Все файлы |*.*", "txt",
     [](Exsystem& x) { x.TextCommand(11); }},
    {"FileSaveAs2", true, "Сохранить &как ...", "Текстовые файлы (*.txt)|*.txt|Все файлы |*.*",
     "txt", [](Exsystem& x) { x.TextCommand(12); }},
    {"FileOpen3", false, "О&ткрыть ...", kPictureFilter, "",
     [](Exsystem& x) { x.PictureCommand(11); }, true},
    {"FileSaveAs5", true, "Сохранить &как ...", kPictureFilter, "",
     [](Exsystem& x) { x.PictureCommand(12); }},
};

} // namespace

std::span<const CommandRow> commandTable() {
    return kCommands;
}

std::span<const FileActionRow> fileActionTable() {
    return kFileActions;
}

const FileActionRow* findFileAction(const char* name) {
    for (const FileActionRow& row : kFileActions)
        if (std::strcmp(row.name, name) == 0)
            return &row;
    return nullptr;
}
