<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutPanel</name>
    <message>
        <source>Программа для быстрого создания документов, содержащих QR-код .

Программа предназначена для создания как отдельных двумерных QR 
кодов, так и документов различного формата, которые содержат QR код 
(визитные карточки, бейджи, ценники, рекламные объявления и прочее). 
Простой и удобный интерфейс позволяет создать документ хорошего 
качества с элементами дизайна, надписями, графическими 
изображениями и прочим. 
Программа ориентирована на пользователей не обладающих навыками 
компьютерного дизайна.
Проект может быть сохранен в виде специализированного файла.
Результат (графическое изображение) может быть выведен в виде 
стандартных графических файлов, в буфер обмена или на печать. </source>
        <translation>A program for making documents that carry a QR code, quickly.

It makes single QR codes as well as documents of many formats that carry a QR code (business cards, badges, price tags, advertisements and more). Its simple interface gives a good-looking document with design elements, texts, pictures and more, and needs no experience in graphic design.
A project is saved in a file of its own.
The result (a picture) goes to common picture files, to the clipboard or to the printer.</translation>
    </message>
    <message>
        <source>Quillora_QR версия %1 </source>
        <translation>Quillora_QR version %1 </translation>
    </message>
</context>
<context>
    <name>Assistant</name>
    <message>
        <source>Выберите из области &quot;Создание&quot; вверху объект и разместите его на холсте (справа)</source>
        <translation>Choose an object in the &quot;Create&quot; area at the top and place it on the canvas (on the right)</translation>
    </message>
    <message>
        <source>Выбранный объект будет размещен на холсте, подведите курсор - куда его нужно разместить и кликните</source>
        <translation>The chosen object will be placed on the canvas: move the pointer to where it belongs and click</translation>
    </message>
    <message>
        <source>Красная рамка позволяет менять выделенный объект (размеры и положение), инструменты (вверху справа) позволяют менять вид и содержимое объекта</source>
        <translation>The red frame changes the selected object (size and position); the tools at the top right change its look and content</translation>
    </message>
    <message>
        <source>Выберите и разместите новый объект (область &quot;Создание&quot; вверху), или кликните по созданному объекту для его изменения</source>
        <translation>Choose and place a new object (&quot;Create&quot; area at the top), or click an object on the canvas to change it</translation>
    </message>
    <message>
        <source>Это дерево всех размещенных объектов. Здесь объекты можно выбирать и перетаскивать (мышью)</source>
        <translation>This is the tree of all placed objects. Here you can select objects and drag them with the mouse</translation>
    </message>
    <message>
        <source>Изменение размеров холста - перетащите кнопку в нужное положение</source>
        <translation>Resizing the canvas: drag the button to where the corner should be</translation>
    </message>
    <message>
        <source>Не удалось открыть адрес: </source>
        <translation>Could not open the address: </translation>
    </message>
    <message>
        <source>Не удалось открыть справку: </source>
        <translation>Could not open the help page: </translation>
    </message>
</context>
<context>
    <name>Checkpoints</name>
    <message>
        <source>Не удалось создать папку «%1».</source>
        <translation>Could not create the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Папка «%1» занята.</source>
        <translation>The folder &quot;%1&quot; is in use.</translation>
    </message>
    <message>
        <source>Не удалось создать файл «%1» (нет места или прав).</source>
        <translation>Could not create the file &quot;%1&quot; (no space or no permission).</translation>
    </message>
</context>
<context>
    <name>CipherProc</name>
    <message>
        <source>Введите шифр: пустой шифр нельзя включить.</source>
        <translation>Enter a key: an empty key cannot be turned on.</translation>
    </message>
    <message>
        <source>Шифр проекта не соответствует включенному. Для доступа измените или отключите шифрование проекта</source>
        <translation>The project key does not match the key turned on. To open the project, change the key or turn project encryption off</translation>
    </message>
    <message>
        <source>Проект зашифрован. Для доступа включите шифрование проекта</source>
        <translation>The project is encrypted. To open it, turn project encryption on with its key</translation>
    </message>
    <message>
        <source> (файл «%1»)</source>
        <translation> (file &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>Проект «%1» под надёжной защитой. Введите его шифр.</source>
        <translation>The project &quot;%1&quot; is sealed. Enter its key.</translation>
    </message>
    <message>
        <source>Проект «%1» зашифрован другим шифром. Введите шифр этого проекта.</source>
        <translation>The project &quot;%1&quot; is enciphered with another key. Enter the key of this project.</translation>
    </message>
    <message>
        <source>Проект «%1» зашифрован. Введите его шифр.</source>
        <translation>The project &quot;%1&quot; is enciphered. Enter its key.</translation>
    </message>
    <message>
        <source>Введите шифр.</source>
        <translation>Enter the key.</translation>
    </message>
    <message>
        <source>Шифр не подходит к этому проекту. Попробуйте ещё раз.</source>
        <translation>The key does not fit this project. Try again.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>[ПРОЕКТ.qlrdoc]</source>
        <translation>[PROJECT.qlrdoc]</translation>
    </message>
    <message>
        <source>Общие параметры</source>
        <translation>General options</translation>
    </message>
    <message>
        <source>QR код в файл PNG без окна (--qr)</source>
        <translation>QR code to a PNG file without a window (--qr)</translation>
    </message>
    <message>
        <source>Вывод листа проекта в файл без окна (--export)</source>
        <translation>A project&apos;s sheet to a file without a window (--export)</translation>
    </message>
    <message>
        <source>показать эту справку</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>показать версию</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>ВИД</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>код вида (128…176) или имя: text, link, phone, email, mail, sms, wifi,
vcard, event, vk, facebook, twitter, livejournal, ok, googleplus, icq,
skype, youtube, myspace, linkedin, instagram, foursquare</source>
        <translation>kind code (128…176) or name: text, link, phone, email, mail, sms, wifi,
vcard, event, vk, facebook, twitter, livejournal, ok, googleplus, icq,
skype, youtube, myspace, linkedin, instagram, foursquare</translation>
    </message>
    <message>
        <source>txNN=ЗНАЧЕНИЕ</source>
        <translation>txNN=VALUE</translation>
    </message>
    <message>
        <source>поле редактора tx01…tx20 (можно несколько раз); даты также ГГГГ-ММ-ДД</source>
        <translation>editor field tx01…tx20 (may be repeated); dates also as YYYY-MM-DD</translation>
    </message>
    <message>
        <source>тип сети Wi-Fi: 0 WEP, 1 WPA/WPA2, 2 без пароля (0)</source>
        <translation>Wi-Fi network type: 0 WEP, 1 WPA/WPA2, 2 no password (0)</translation>
    </message>
    <message>
        <source>размер модуля: 1…30 пикселей (3)</source>
        <translation>module size: 1…30 pixels (3)</translation>
    </message>
    <message>
        <source>внешнее поле: 0…15 модулей (4)</source>
        <translation>quiet zone: 0…15 modules (4)</translation>
    </message>
    <message>
        <source>качество кода (L)</source>
        <translation>error correction level (L)</translation>
    </message>
    <message>
        <source>цвет рисунка (000000)</source>
        <translation>foreground colour (000000)</translation>
    </message>
    <message>
        <source>цвет фона (FFFFFF)</source>
        <translation>background colour (FFFFFF)</translation>
    </message>
    <message>
        <source>ФАЙЛ.png</source>
        <translation>FILE.png</translation>
    </message>
    <message>
        <source>записать символ в файл PNG</source>
        <translation>write the symbol to a PNG file</translation>
    </message>
    <message>
        <source>вывести текст данных вместо рисунка</source>
        <translation>print the payload text instead of the picture</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Редактор печатных документов с QR кодами: визитки, бейджи, карточки, конверты, обложки.
Без параметров открывает редактор; ПРОЕКТ.qlrdoc открывается при запуске.</source>
        <translation>Editor of printable documents with QR codes: business cards, badges, cards, envelopes, covers.
Without options it opens the editor; PROJECT.qlrdoc is opened at start.</translation>
    </message>
    <message>
        <source>Справка: quillora-qr --help</source>
        <translation>Help: quillora-qr --help</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>«%1»: не хватает значения %2</source>
        <translation>&quot;%1&quot;: the value %2 is missing</translation>
    </message>
    <message>
        <source>«%1» не принимает значения</source>
        <translation>&quot;%1&quot; takes no value</translation>
    </message>
    <message>
        <source>«%1» указан дважды</source>
        <translation>&quot;%1&quot; is given twice</translation>
    </message>
    <message>
        <source>«%1» и «%2» нельзя указывать вместе</source>
        <translation>&quot;%1&quot; and &quot;%2&quot; cannot be given together</translation>
    </message>
    <message>
        <source>«%1» действует только вместе с «%2»</source>
        <translation>&quot;%1&quot; works only together with &quot;%2&quot;</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>extra argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>не хватает аргументов: quillora-qr %1</source>
        <translation>arguments are missing: quillora-qr %1</translation>
    </message>
    <message>
        <source>Использование: </source>
        <translation>Usage: </translation>
    </message>
    <message>
        <source>%1: ожидается число от %2 до %3, получено «%4»</source>
        <translation>%1: a number from %2 to %3 expected, got &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: ожидается цвет RRGGBB, получено «%2»</source>
        <translation>%1: a colour RRGGBB expected, got &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--level: ожидается L, M, Q или H, получено «%1»</source>
        <translation>--level: L, M, Q or H expected, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--set: ожидается txNN=ЗНАЧЕНИЕ (NN от 01 до 20), получено «%1»</source>
        <translation>--set: txNN=VALUE expected (NN from 01 to 20), got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--qr: неизвестный вид QR кода «%1»</source>
        <translation>--qr: unknown QR code kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>укажите либо -o ФАЙЛ, либо --print-payload</source>
        <translation>give either -o FILE or --print-payload</translation>
    </message>
    <message>
        <source>--qr ВИД [--set txNN=ЗНАЧЕНИЕ]... [--combo N] [--module N] [--margin N]
  [--level L|M|Q|H] [--fg RRGGBB] [--bg RRGGBB]
  (-o ФАЙЛ.png [--verify] | --print-payload)</source>
        <translation>--qr KIND [--set txNN=VALUE]... [--combo N] [--module N] [--margin N]
  [--level L|M|Q|H] [--fg RRGGBB] [--bg RRGGBB]
  (-o FILE.png [--verify] | --print-payload)</translation>
    </message>
    <message>
        <source>Проверка читаемости QR кодов (--verify)</source>
        <translation>Checking that the QR codes scan (--verify)</translation>
    </message>
    <message>
        <source>--verify ПРОЕКТ.qlrdoc</source>
        <translation>--verify PROJECT.qlrdoc</translation>
    </message>
    <message>
        <source>--verify проверяет записанный файл: укажите -o ФАЙЛ</source>
        <translation>--verify checks the file written: give -o FILE</translation>
    </message>
    <message>
        <source>Не удалось прочитать записанный файл «%1»: %2
</source>
        <translation>Could not read the written file &quot;%1&quot;: %2
</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>%1: нет функции %2</source>
        <translation>%1: no function %2</translation>
    </message>
    <message>
        <source>quillora-qr: не удалось загрузить графическую часть программы (%1): %2</source>
        <translation>quillora-qr: could not load the graphical part of the program (%1): %2</translation>
    </message>
    <message>
        <source>quillora-qr: режим %1 не поддерживается</source>
        <translation>quillora-qr: mode %1 is not supported</translation>
    </message>
    <message>
        <source>файл вывода, формат по расширению: pdf и svg (лист в векторном виде),
jpg, jpeg, bmp, xpm, png, pbm, pgm, ppm, tif, tiff (рисунок), htm, html
(страница с рисунком). Ключ шифра проекта, заданный пользователем,
берётся из переменной окружения QUILLORA_KEY</source>
        <translation>output file, format by extension: pdf and svg (the sheet as vectors),
jpg, jpeg, bmp, xpm, png, pbm, pgm, ppm, tif, tiff (picture), htm, html
(page with the picture). A project key set by the user is taken
from the environment variable QUILLORA_KEY</translation>
    </message>
    <message>
        <source>разрешение рисунка: 76…1200 точек на дюйм (76: точки листа, 30 на см)</source>
        <translation>picture resolution: 76…1200 dots per inch (76: the sheet&apos;s dots, 30 per cm)</translation>
    </message>
    <message>
        <source>страница с копиями листа, как при печати, в файл PDF; N — заполнение
страницы: 0 отсутствует, 1 максимальное, 2 пропорциональное, 3 растянутое</source>
        <translation>a page with copies of the sheet, as printed, to a PDF file; N is the page
fill: 0 none, 1 as many as fit, 2 proportional, 3 stretched</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>SIZE</translation>
    </message>
    <message>
        <source>бумага для --layout: A4 (по умолчанию), A5, A3, Letter, Legal</source>
        <translation>paper for --layout: A4 (default), A5, A3, Letter, Legal</translation>
    </message>
    <message>
        <source>альбомная ориентация бумаги для --layout</source>
        <translation>landscape paper for --layout</translation>
    </message>
    <message>
        <source>В,Л,П,Н</source>
        <translation>T,L,R,B</translation>
    </message>
    <message>
        <source>поля отступа для --layout в см: верхнее, левое, правое, нижнее (0,0,0,0)</source>
        <translation>margins for --layout in cm: top, left, right, bottom (0,0,0,0)</translation>
    </message>
    <message>
        <source>--page: ожидается A4, A5, A3, Letter или Legal, получено «%1»</source>
        <translation>--page: A4, A5, A3, Letter or Legal expected, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--margins: ожидаются четыре поля в сантиметрах от 0 до 1000 через запятую (верхнее,левое,правое,нижнее), получено «%1»</source>
        <translation>--margins: four margins in centimetres from 0 to 1000 expected, separated by commas (top,left,right,bottom), got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--dpi: разрешение задаётся только для рисунков (jpg, png, bmp, xpm, pbm, pgm, ppm, tif), а не для «%1»</source>
        <translation>--dpi: a resolution is given only for pictures (jpg, png, bmp, xpm, pbm, pgm, ppm, tif), not for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>«%1» действует только вместе с «--layout»</source>
        <translation>&quot;%1&quot; works only together with &quot;--layout&quot;</translation>
    </message>
    <message>
        <source>проверить, что QR коды читаются: лист ПРОЕКТА так, как его выводят
рисунком (76 dpi) и печатью (300 dpi), а с --export и --qr - записанный
рисунок (PDF и SVG - как лист). По строке на видимый QR код: OK ИМЯ
или FAIL ИМЯ: причина; код выхода 3, если какой-то код не читается
(файл всё равно записан)</source>
        <translation>check that the QR codes scan: the PROJECT&apos;s sheet as a picture (76 dpi)
and as printed (300 dpi), or with --export and --qr the picture written
(PDF and SVG like the sheet). One line per visible QR code: OK NAME
or FAIL NAME: reason; exit code 3 when a code does not scan
(the file is written all the same)</translation>
    </message>
    <message>
        <source>«%1» действует только вместе с «--merge»</source>
        <translation>&quot;%1&quot; works only together with &quot;--merge&quot;</translation>
    </message>
    <message>
        <source>разделитель полей таблицы (определяется сам)</source>
        <translation>field delimiter of the table (found by itself)</translation>
    </message>
    <message>
        <source>кодировка таблицы (определяется сама)</source>
        <translation>encoding of the table (found by itself)</translation>
    </message>
    <message>
        <source>quillora-qr: строка данных %1: %2</source>
        <translation>quillora-qr: data row %1: %2</translation>
    </message>
    <message>
        <source>строка данных %1: </source>
        <translation>data row %1: </translation>
    </message>
    <message>
        <source>quillora-qr: предупреждение: поля {%1} нет среди столбцов файла данных «%2»; оно останется в карточках как написано.</source>
        <translation>quillora-qr: warning: the field {%1} is not among the columns of the data file &quot;%2&quot;; it stays in the cards as written.</translation>
    </message>
    <message>
        <source>--dpi: разрешение задаётся для рисунков по строке в файле (ВЫХОД с полями), а не для «%1»</source>
        <translation>--dpi: a resolution is given for pictures with a file per row (OUTPUT with fields), not for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>«%1» задаёт страницы PDF со всеми строками, а ВЫХОД «%2» с полями пишет файл на строку</source>
        <translation>&quot;%1&quot; sets out PDF pages with all rows, but the OUTPUT &quot;%2&quot; with fields writes a file per row</translation>
    </message>
    <message>
        <source>--delimiter: ожидается «,», «;» или tab, получено «%1»</source>
        <translation>--delimiter: &quot;,&quot;, &quot;;&quot; or tab expected, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--encoding: ожидается utf-8 или windows-1251, получено «%1»</source>
        <translation>--encoding: utf-8 or windows-1251 expected, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>quillora-qr: «%1»: для файла на каждую строку добавьте в имя поле, например {#} или {Фамилия}; все строки в один файл выводятся только в PDF.</source>
        <translation>quillora-qr: &quot;%1&quot;: for a file per row, put a field in the name, such as {#} or {Surname}; all rows go into one file only as PDF.</translation>
    </message>
    <message>
        <source>Карточек записано: %1</source>
        <translation>Cards written: %1</translation>
    </message>
    <message>
        <source>, строк пропущено: %1</source>
        <translation>, rows skipped: %1</translation>
    </message>
    <message>
        <source>, QR кодов не читается: %1</source>
        <translation>, QR codes that do not scan: %1</translation>
    </message>
    <message>
        <source>Листы этикеток и карточек (--list-stock)</source>
        <translation>Label and card sheets (--list-stock)</translation>
    </message>
    <message>
        <source>--list-stock [ТЕКСТ]</source>
        <translation>--list-stock [TEXT]</translation>
    </message>
    <message>
        <source>&quot;МАРКА АРТИКУЛ&quot;</source>
        <translation>&quot;BRAND PART&quot;</translation>
    </message>
    <message>
        <source>лист этикеток или карточек (&quot;Avery 5371&quot;, без учёта регистра): копии
в его этикетках, на его бумаге; не сочетается с --layout, --page,
--margins, --landscape. Список: --list-stock</source>
        <translation>a sheet of labels or cards (&quot;Avery 5371&quot;, any case): the copies go into
its labels, on its paper; not with --layout, --page, --margins,
--landscape. List: --list-stock</translation>
    </message>
    <message>
        <source>начать с этикетки N начатого листа (слева направо, сверху вниз; 1)</source>
        <translation>start at label N of a partly used sheet (left to right, top to bottom; 1)</translation>
    </message>
    <message>
        <source>напечатать контуры этикеток тонкой серой линией</source>
        <translation>print the label outlines as thin grey lines</translation>
    </message>
    <message>
        <source>вывести изделия, в марке, артикуле или описании которых есть все слова
ТЕКСТА, по одному в строке: название, размер этикетки, этикеток на
листе, бумага</source>
        <translation>list the products whose brand, part or description hold every word of
TEXT, one a line: name, label size, labels per sheet, paper</translation>
    </message>
    <message>
        <source>quillora-qr: предупреждение: файл изделий пропущен: %1</source>
        <translation>quillora-qr: warning: product file skipped: %1</translation>
    </message>
    <message>
        <source>«--stock» и «%1» несовместимы: бумагу, поля и расположение копий задаёт изделие</source>
        <translation>&quot;--stock&quot; and &quot;%1&quot; do not go together: the product sets the paper, the margins and where the copies go</translation>
    </message>
    <message>
        <source>--stock: изделие «%1» не найдено: файлов изделий нет</source>
        <translation>--stock: product &quot;%1&quot; not found: there are no product files</translation>
    </message>
    <message>
        <source>--stock: изделие «%1» не найдено; ближайшие: %2</source>
        <translation>--stock: product &quot;%1&quot; not found; closest: %2</translation>
    </message>
    <message>
        <source>%1: страница с копиями листа записывается в PDF, а не в «%2»</source>
        <translation>%1: the page of sheet copies is written as PDF, not as &quot;%2&quot;</translation>
    </message>
    <message>
        <source>«%1» действует только вместе с «--layout» или «--stock»</source>
        <translation>&quot;%1&quot; works only together with &quot;--layout&quot; or &quot;--stock&quot;</translation>
    </message>
    <message>
        <source>quillora-qr: строка данных %1: предупреждение: %2</source>
        <translation>quillora-qr: data row %1: warning: %2</translation>
    </message>
    <message>
        <source>Надёжная защита проекта без окна (--seal, --unseal)</source>
        <translation>Sealing a project without a window (--seal, --unseal)</translation>
    </message>
    <message>
        <source>--seal ВХОД.qlrdoc ВЫХОД.qlrdoc | --unseal ВХОД.qlrdoc ВЫХОД.qlrdoc</source>
        <translation>--seal IN.qlrdoc OUT.qlrdoc | --unseal IN.qlrdoc OUT.qlrdoc</translation>
    </message>
    <message>
        <source>ВХОД.qlrdoc</source>
        <translation>IN.qlrdoc</translation>
    </message>
    <message>
        <source>записать проект ВХОД в ВЫХОД под надёжной защитой с ключом из
переменной окружения QUILLORA_KEY; ВХОД читается своим ключом:
стандартным, QUILLORA_KEY или QUILLORA_OLD_KEY. Код 1 и причина,
если ключ не подходит или файл повреждён</source>
        <translation>write the project IN to OUT sealed with the key from the environment
variable QUILLORA_KEY; IN is read with its own key: the default one,
QUILLORA_KEY or QUILLORA_OLD_KEY. Exit code 1 and the reason when the
key does not fit or the file is damaged</translation>
    </message>
    <message>
        <source>снять надёжную защиту: записать защищённый проект ВХОД в ВЫХОД в
обычном виде, зашифрованным тем же ключом из QUILLORA_KEY. Код 1 и
причина, если ключ не подходит или файл изменён</source>
        <translation>remove the seal: write the sealed project IN to OUT in the classic
form, enciphered with the same key from QUILLORA_KEY. Exit code 1 and
the reason when the key does not fit or the file was altered</translation>
    </message>
    <message>
        <source>ММ</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>вылет под обрез в PDF: 0…5 мм (0). Страница растёт на вылет с каждой
стороны, цвет и рисунок фона, фигуры и рисунки у края листа выходят за
край; копии на странице раздвигаются, чтобы вылеты не перекрывались.
Страницы получают TrimBox (лист) и BleedBox (лист с вылетом)</source>
        <translation>bleed of a PDF: 0…5 mm (0). The page grows by the bleed on every side;
the sheet&apos;s colour and background picture, and shapes and pictures at the
sheet&apos;s edge run on past it; copies on a page move apart so that their
bleeds do not overlap. Pages get a TrimBox (the sheet) and a BleedBox
(the sheet and its bleed)</translation>
    </message>
    <message>
        <source>метки обреза в PDF у углов каждой карточки, за вылетом, толщиной 0,25 пт</source>
        <translation>crop marks in a PDF at the corners of every card, outside the bleed, 0.25 pt wide</translation>
    </message>
    <message>
        <source>ОБОРОТ.qlrdoc</source>
        <translation>BACK.qlrdoc</translation>
    </message>
    <message>
        <source>оборот карточки - второй проект того же размера: в PDF за страницей
лица идёт страница оборотов, каждый за своим лицом (одна карточка - две
страницы); при --merge поля оборота берутся из той же строки</source>
        <translation>the back of the card, a second project of the same size: in a PDF every
page of fronts is followed by a page of backs, each behind its front (one
card: two pages); with --merge the back&apos;s fields take the same row</translation>
    </message>
    <message>
        <source>как переворачивается лист для оборота: long - через длинный край
(по умолчанию), short - через короткий</source>
        <translation>how the sheet is turned over for the back: long over its long edge
(default), short over its short edge</translation>
    </message>
    <message>
        <source>--bleed: ожидается вылет от 0 до 5 мм, получено «%1»</source>
        <translation>--bleed: a bleed from 0 to 5 mm is expected, got “%1”</translation>
    </message>
    <message>
        <source>%1: вылет, метки обреза и оборот бывают только у PDF, а вывод «%2» - не PDF</source>
        <translation>%1: bleed, crop marks and a back are for PDF only, and the output “%2” is no PDF</translation>
    </message>
    <message>
        <source>«--duplex» действует только вместе с «--back»</source>
        <translation>“--duplex” works only together with “--back”</translation>
    </message>
    <message>
        <source>--duplex: ожидается long или short, получено «%1»</source>
        <translation>--duplex: long or short is expected, got “%1”</translation>
    </message>
    <message>
        <source>--export ФАЙЛ ПРОЕКТ.qlrdoc [--dpi N] [--verify]
  | --export ФАЙЛ.pdf ПРОЕКТ.qlrdoc --layout N [--page ФОРМАТ] [--landscape]
    [--margins В,Л,П,Н] [--start N] [--outlines]
  | --export ФАЙЛ.pdf ПРОЕКТ.qlrdoc --stock &quot;МАРКА АРТИКУЛ&quot; [--start N] [--outlines]
  | --export ВЫХОД ПРОЕКТ.qlrdoc --merge ДАННЫЕ [--delimiter Р] [--encoding К]
    [--sheet ЛИСТ] [--dpi N] [--layout N] [--page ФОРМАТ] [--landscape]
    [--margins В,Л,П,Н] [--stock &quot;МАРКА АРТИКУЛ&quot;] [--start N] [--outlines] [--verify]
    [--photo ЭЛЕМЕНТ=СТОЛБЕЦ]...
  с ФАЙЛОМ.pdf также: [--bleed ММ] [--crop-marks] [--back ОБОРОТ.qlrdoc
    [--duplex long|short]]</source>
        <translation>--export FILE PROJECT.qlrdoc [--dpi N] [--verify]
  | --export FILE.pdf PROJECT.qlrdoc --layout N [--page PAPER] [--landscape]
    [--margins T,L,R,B] [--start N] [--outlines]
  | --export FILE.pdf PROJECT.qlrdoc --stock &quot;BRAND PART&quot; [--start N] [--outlines]
  | --export OUT PROJECT.qlrdoc --merge DATA [--delimiter D] [--encoding E]
    [--sheet SHEET] [--dpi N] [--layout N] [--page PAPER] [--landscape]
    [--margins T,L,R,B] [--stock &quot;BRAND PART&quot;] [--start N] [--outlines] [--verify]
    [--photo ELEMENT=COLUMN]...
  with FILE.pdf also: [--bleed MM] [--crop-marks] [--back BACK.qlrdoc
    [--duplex long|short]]</translation>
    </message>
    <message>
        <source>ДАННЫЕ</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>карточка на каждую строку таблицы (CSV; .xlsx и .ods; контакты .vcf -
строка на контакт): ВЫХОД с полями ({Фамилия}_{#}.png)
- файл на строку, ВЫХОД.pdf - все строки на страницах, как при печати
(без --layout, --page, --margins: сколько поместится на A4 с полями
0.5 см); код 3, если часть строк пропущена</source>
        <translation>a card for every row of the table (CSV; .xlsx and .ods; .vcf contacts -
a row per contact): OUTPUT with fields ({Surname}_{#}.png)
- a file per row, OUTPUT.pdf - all rows on pages, as printed
(without --layout, --page, --margins: as many as fit on A4 with
0.5 cm margins); exit code 3 when some rows were skipped</translation>
    </message>
    <message>
        <source>ЛИСТ</source>
        <translation>SHEET</translation>
    </message>
    <message>
        <source>лист электронной таблицы .xlsx или .ods по имени (первый лист); код 2,
если такого листа нет</source>
        <translation>the sheet of an .xlsx or .ods spreadsheet by name (the first sheet); exit
code 2 when there is no such sheet</translation>
    </message>
    <message>
        <source>ЭЛЕМЕНТ=СТОЛБЕЦ</source>
        <translation>ELEMENT=COLUMN</translation>
    </message>
    <message>
        <source>рисунок ЭЛЕМЕНТ (имя в дереве проекта) показывает в карточке каждой
строки свой рисунок: файл из СТОЛБЦА (путь от папки таблицы или
полный) или data:image/...;base64; можно несколько раз. Строка без
читаемого рисунка пропускается (код 3)</source>
        <translation>the picture ELEMENT (its name in the project tree) shows each row&apos;s own
picture on its card: a file named in COLUMN (a path from the table&apos;s folder
or absolute) or data:image/...;base64; may be given several times. A row
without a readable picture is skipped (code 3)</translation>
    </message>
    <message>
        <source>--photo: ожидается ЭЛЕМЕНТ=СТОЛБЕЦ, получено «%1»</source>
        <translation>--photo: ELEMENT=COLUMN expected, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>файл связи с данными «%1»: %2</source>
        <translation>data link file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>столбца рисунков «%1» нет в файле данных «%2»</source>
        <translation>the picture column &quot;%1&quot; is not in the data file &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--sheet: лист выбирается в электронной таблице .xlsx или .ods, а не в «%1»</source>
        <translation>--sheet: a sheet is chosen in an .xlsx or .ods spreadsheet, not in &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Создать</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Создать проект</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>О&amp;ткрыть  проект</source>
        <translation>&amp;Open project</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как ...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Сохранить в другом файле</source>
        <translation>Save in another file</translation>
    </message>
    <message>
        <source>Сохранить изменения в другом файле</source>
        <translation>Save the changes in another file</translation>
    </message>
    <message>
        <source>О&amp;ткрыть ...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Отмена изменений</source>
        <translation>Undo changes</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Вернуть изменения</source>
        <translation>Redo changes</translation>
    </message>
    <message>
        <source>Выре&amp;зать</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Копиров&amp;ать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>&amp;Вставить</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Вы&amp;делить все...</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>Выделить все</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Отменит&amp;ь</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Завершить изменение выделенного объекта </source>
        <translation>Finish changing the selected object</translation>
    </message>
    <message>
        <source>Включение / выключение подсказки</source>
        <translation>Show or hide the hint</translation>
    </message>
    <message>
        <source>Видимость</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Включение/выключение видимости объекта</source>
        <translation>Show or hide the object</translation>
    </message>
    <message>
        <source>Вырезать элемент</source>
        <translation>Cut element</translation>
    </message>
    <message>
        <source>Копировать элемент</source>
        <translation>Copy element</translation>
    </message>
    <message>
        <source>Вставить эдемент</source>
        <translation>Paste element</translation>
    </message>
    <message>
        <source>Дублировать</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Дублировать элемент</source>
        <translation>Duplicate element</translation>
    </message>
    <message>
        <source>Удалить элемент</source>
        <translation>Delete element</translation>
    </message>
    <message>
        <source>Удалить выбранный элемент</source>
        <translation>Delete the selected element</translation>
    </message>
    <message>
        <source>Поместить элемент на передний план</source>
        <translation>Bring element to front</translation>
    </message>
    <message>
        <source>Поместить элемент на задний план</source>
        <translation>Send element to back</translation>
    </message>
    <message>
        <source>Переместить элемент на шаг к передему плану</source>
        <translation>Bring element forward</translation>
    </message>
    <message>
        <source>Переместить элемент на шаг к заднему плану</source>
        <translation>Send element backward</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Изменение шрифта</source>
        <translation>Change the font</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Цвет символов</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Прозрачный фон</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source>Выравнивание по левому краю</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Выравнивание по центру</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Выравнивание по правому краю</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Копировать рисунок в буфер обмена</source>
        <translation>Copy the picture to the clipboard</translation>
    </message>
    <message>
        <source>Вставить рисунок из буфера обмена</source>
        <translation>Paste a picture from the clipboard</translation>
    </message>
    <message>
        <source>Пропорциональность</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>Пропорциональность рисунка</source>
        <translation>Keep the picture in proportion</translation>
    </message>
    <message>
        <source>Цвет фигуры</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Цвет контура</source>
        <translation>Outline colour</translation>
    </message>
    <message>
        <source>Цвет рисунка</source>
        <translation>Foreground colour</translation>
    </message>
    <message>
        <source>Стандартные цвета</source>
        <translation>Standard colours</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Настройка параметров QR кода</source>
        <translation>QR code parameters</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Проверить данные - правильно ли заведены</source>
        <translation>Check that the data were entered correctly</translation>
    </message>
    <message>
        <source>Включить изменение параметров страницы</source>
        <translation>Edit the page parameters</translation>
    </message>
    <message>
        <source>Параметры листа</source>
        <translation>Sheet parameters</translation>
    </message>
    <message>
        <source>Альбомная</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Ориентация листа альбомная</source>
        <translation>Landscape sheet</translation>
    </message>
    <message>
        <source>Книжная</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Ориентация листа книжная</source>
        <translation>Portrait sheet</translation>
    </message>
    <message>
        <source>Обрезка</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Обрезка краев</source>
        <translation>Trim edges</translation>
    </message>
    <message>
        <source>Изменение цвета фона листа</source>
        <translation>Change the background colour of the sheet</translation>
    </message>
    <message>
        <source>Фоновый рисунок</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>Уснановка фонового рисунка</source>
        <translation>Set a background picture</translation>
    </message>
    <message>
        <source>Вставка фонового рисунка из буфера</source>
        <translation>Paste background picture</translation>
    </message>
    <message>
        <source>Вставка фонового рисунка из буфера обмена</source>
        <translation>Paste a background picture from the clipboard</translation>
    </message>
    <message>
        <source>Фон по умолчанию</source>
        <translation>Default background</translation>
    </message>
    <message>
        <source>Включение фона, заданного по умолчанию</source>
        <translation>Go back to the default background</translation>
    </message>
    <message>
        <source>Вывести</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Вывод готового проекта</source>
        <translation>Output the finished project</translation>
    </message>
    <message>
        <source>В буфер</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Поместить проект как рисунок в буфер обмена</source>
        <translation>Put the project on the clipboard as a picture</translation>
    </message>
    <message>
        <source>На печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Вывод готового проекта на печать</source>
        <translation>Print the finished project</translation>
    </message>
    <message>
        <source>В файл</source>
        <translation>To file</translation>
    </message>
    <message>
        <source>Вывод готового проекта в графический файл</source>
        <translation>Save the finished project as a picture file</translation>
    </message>
    <message>
        <source>В html</source>
        <translation>To HTML</translation>
    </message>
    <message>
        <source>Вывод готового проекта в виде страницы html (web-страницы)</source>
        <translation>Save the finished project as an HTML (web) page</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Вывод на принтер </source>
        <translation>Print on the printer</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отмена печати</source>
        <translation>Cancel printing</translation>
    </message>
    <message>
        <source>Принтер</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Настройка принтера</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Сохранить изменения в файле проекта</source>
        <translation>Save the changes in the project file</translation>
    </message>
    <message>
        <source>Выйти без сохранения</source>
        <translation>Exit without saving</translation>
    </message>
    <message>
        <source>Выйти без сохранения изменений</source>
        <translation>Exit without saving the changes</translation>
    </message>
    <message>
        <source>Отмена завершения работы (вернуться к работе)</source>
        <translation>Do not exit (go back to work)</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Не сохранять открытый проект, продолжить.</source>
        <translation>Don&apos;t save the open project, go on.</translation>
    </message>
    <message>
        <source>Открыть проект</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Параметры QR кода</source>
        <translation>QR code parameters</translation>
    </message>
    <message>
        <source>Стандартные параметры QR кода</source>
        <translation>Standard QR code parameters</translation>
    </message>
    <message>
        <source>Включение подсказски</source>
        <translation>Show hints</translation>
    </message>
    <message>
        <source>Включение/выключение подсказски</source>
        <translation>Show or hide the hints</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Линейка</source>
        <translation>Rulers</translation>
    </message>
    <message>
        <source>Дерево объектов</source>
        <translation>Object tree</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As in the system</translation>
    </message>
    <message>
        <source>Язык системы: русский в русской системе, иначе английский (после перезапуска программы)</source>
        <translation>The system&apos;s language: Russian on a Russian system, English otherwise (after a restart of the program)</translation>
    </message>
    <message>
        <source>Русский язык интерфейса (после перезапуска программы)</source>
        <translation>Russian interface (after a restart of the program)</translation>
    </message>
    <message>
        <source>Английский язык интерфейса (после перезапуска программы)</source>
        <translation>English interface (after a restart of the program)</translation>
    </message>
    <message>
        <source>Шифрование проекта</source>
        <translation>Project encryption</translation>
    </message>
    <message>
        <source>Инструкция</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Справка о системе</source>
        <translation>Help on the program</translation>
    </message>
    <message>
        <source>Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|Bitmaps (*.bmp)|*.bmp|Pixmap (*.xpm)|*.xpm|Portable Network Graphic (*.png)|*.png|Portable PixMap (*.pbm;*.pgm;*.ppm)|*.pbm;*.pgm;*.ppm|Tagged Image File Format (*.tif;*.tiff)|*.tif;*.tiff|Все файлы (*.*)|*.*</source>
        <translation>Joint Picture Expert Group (*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|Bitmaps (*.bmp)|*.bmp|Pixmap (*.xpm)|*.xpm|Portable Network Graphic (*.png)|*.png|Portable PixMap (*.pbm;*.pgm;*.ppm)|*.pbm;*.pgm;*.ppm|Tagged Image File Format (*.tif;*.tiff)|*.tif;*.tiff|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Файлы Quillora (*.qlrdoc)|*.QlrDoc|Все файлы |*.*</source>
        <translation>Quillora files (*.qlrdoc)|*.QlrDoc|All files |*.*</translation>
    </message>
    <message>
        <source>Файлы Quillora|*.QlrDoc</source>
        <translation>Quillora files|*.QlrDoc</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt)|*.txt|Все файлы |*.*</source>
        <translation>Text files (*.txt)|*.txt|All files |*.*</translation>
    </message>
    <message>
        <source>Проверить читаемость QR кодов</source>
        <translation>Check that the QR codes scan</translation>
    </message>
    <message>
        <source>Прочитать каждый QR код листа там, где он стоит, как при выводе и печати</source>
        <translation>Read every QR code of the sheet where it stands, as output and printing draw it</translation>
    </message>
    <message>
        <source>Слияние с таблицей…</source>
        <translation>Merge with a table…</translation>
    </message>
    <message>
        <source>Карточка на каждую строку таблицы (панель «Данные»)</source>
        <translation>A card for every row of a table (the &quot;Data&quot; panel)</translation>
    </message>
    <message>
        <source>Вер&amp;нуть</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>Строка %1: запись длиннее %2 МБ — возможно, не закрыта кавычка.</source>
        <translation>Line %1: the record is longer than %2 MB; perhaps a quotation mark is not closed.</translation>
    </message>
    <message>
        <source>Строка %1: кавычка не закрыта до конца файла.</source>
        <translation>Line %1: a quotation mark is not closed before the end of the file.</translation>
    </message>
    <message>
        <source>Строка %1: текст не в кодировке %2 — выберите другую кодировку.</source>
        <translation>Line %1: the text is not in the %2 encoding; choose another encoding.</translation>
    </message>
    <message>
        <source>Не удалось перейти к строке %1 файла данных.</source>
        <translation>Could not go to line %1 of the data file.</translation>
    </message>
</context>
<context>
    <name>CsvTable</name>
    <message>
        <source>Не удалось открыть файл данных «%1»: %2.</source>
        <translation>Could not open the data file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Файл данных «%1» не найден.</source>
        <translation>The data file &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>Файл данных «%1» пуст: нет строки с названиями столбцов.</source>
        <translation>The data file &quot;%1&quot; is empty: there is no line with the column names.</translation>
    </message>
    <message>
        <source>Файл данных «%1»: %2</source>
        <translation>Data file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>«%1» не является файлом данных: это папка, канал или устройство.</source>
        <translation>&quot;%1&quot; is not a data file: it is a folder, a pipe or a device.</translation>
    </message>
</context>
<context>
    <name>DataPanel</name>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Выбрать…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Запятая «,»</source>
        <translation>Comma &quot;,&quot;</translation>
    </message>
    <message>
        <source>Точка с запятой «;»</source>
        <translation>Semicolon &quot;;&quot;</translation>
    </message>
    <message>
        <source>Табуляция</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Разделитель:</source>
        <translation>Delimiter:</translation>
    </message>
    <message>
        <source>Кодировка:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Первая запись</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Предыдущая запись</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>Номер записи</source>
        <translation>Record number</translation>
    </message>
    <message>
        <source>Следующая запись</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Последняя запись</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Показать запись на листе</source>
        <translation>Show the record on the sheet</translation>
    </message>
    <message>
        <source>Включено: лист показывает карточку выбранной записи; выключено: макет с полями {Столбец}</source>
        <translation>On: the sheet shows the card of the chosen record; off: the layout with its {Column} fields</translation>
    </message>
    <message>
        <source>Вывод всех записей</source>
        <translation>Output of all records</translation>
    </message>
    <message>
        <source>Имена файлов по строкам, с полями: cards/{Фамилия}_{#}.png; расширение задаёт формат (png, jpg, bmp, tif, pdf…)</source>
        <translation>File names per row, with fields: cards/{Surname}_{#}.png; the extension sets the format (png, jpg, bmp, tif, pdf…)</translation>
    </message>
    <message>
        <source>Файлы по строкам…</source>
        <translation>A file per row…</translation>
    </message>
    <message>
        <source>Карточка каждой строки в свой файл</source>
        <translation>The card of each row to a file of its own</translation>
    </message>
    <message>
        <source>Все строки в PDF…</source>
        <translation>All rows to PDF…</translation>
    </message>
    <message>
        <source>Печать всех строк</source>
        <translation>Print all rows</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Уменьшать текст по его рамке</source>
        <translation>Shrink the text to fit its frame</translation>
    </message>
    <message>
        <source>Бумага PDF; при печати — бумага принтера</source>
        <translation>Paper of the PDF; printing uses the printer&apos;s paper</translation>
    </message>
    <message>
        <source>Книжная</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Альбомная</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Бумага:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Максимальное</source>
        <translation>As many as fit</translation>
    </message>
    <message>
        <source>Пропорциональное</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Растянутое</source>
        <translation>Stretched</translation>
    </message>
    <message>
        <source>Максимальное: столько карточек на странице, сколько поместится</source>
        <translation>As many as fit: as many cards on a page as there is room for</translation>
    </message>
    <message>
        <source>Заполнение:</source>
        <translation>Page fill:</translation>
    </message>
    <message>
        <source>Верхнее поле, см</source>
        <translation>Top margin, cm</translation>
    </message>
    <message>
        <source>Левое поле, см</source>
        <translation>Left margin, cm</translation>
    </message>
    <message>
        <source>Правое поле, см</source>
        <translation>Right margin, cm</translation>
    </message>
    <message>
        <source>Нижнее поле, см</source>
        <translation>Bottom margin, cm</translation>
    </message>
    <message>
        <source>Поля, см:</source>
        <translation>Margins, cm:</translation>
    </message>
    <message>
        <source>Поля (сверху, слева, справа, снизу) — от края бумаги в PDF, от края области печати принтера при печати.</source>
        <translation>Margins (top, left, right, bottom) are measured from the paper&apos;s edge in the PDF, and from the edge of the printer&apos;s printable area when printing.</translation>
    </message>
    <message>
        <source>Все карточки на страницах PDF</source>
        <translation>All cards on the pages of a PDF file</translation>
    </message>
    <message>
        <source>Все карточки на принтер, с заполнением и полями этой панели</source>
        <translation>All cards to the printer, with this panel&apos;s page fill and margins</translation>
    </message>
    <message>
        <source>Для выбранного текста с полями: длинное значение не раздвигает рамку, а уменьшает шрифт, пока текст в ней не поместится</source>
        <translation>For the selected text with fields: a long value does not widen the frame but makes the font smaller until the text fits in it</translation>
    </message>
    <message>
        <source>Выбрать изделие…</source>
        <translation>Choose a product…</translation>
    </message>
    <message>
        <source>Выбор листа этикеток или карточек</source>
        <translation>Choose a sheet of labels or cards</translation>
    </message>
    <message>
        <source>с </source>
        <translation>from </translation>
    </message>
    <message>
        <source>Начать с этикетки N начатого листа (слева направо, сверху вниз)</source>
        <translation>Start at label N of a partly used sheet (left to right, top to bottom)</translation>
    </message>
    <message>
        <source>Контуры</source>
        <translation>Outlines</translation>
    </message>
    <message>
        <source>Контуры этикеток тонкой серой линией вместе с карточками</source>
        <translation>Label outlines as thin grey lines with the cards</translation>
    </message>
    <message>
        <source>Этикетки:</source>
        <translation>Labels:</translation>
    </message>
    <message>
        <source>Лист этикеток</source>
        <translation>Label sheet</translation>
    </message>
    <message>
        <source>файл данных не выбран</source>
        <translation>no data file chosen</translation>
    </message>
    <message>
        <source>Выбрать файл данных: CSV, .xlsx, .ods или контакты .vcf</source>
        <translation>Choose the data file: CSV, .xlsx, .ods or .vcf contacts</translation>
    </message>
    <message>
        <source>Лист электронной таблицы</source>
        <translation>Sheet of the spreadsheet</translation>
    </message>
    <message>
        <source>Лист:</source>
        <translation>Sheet:</translation>
    </message>
    <message>
        <source>Картинки из колонок</source>
        <translation>Pictures from columns</translation>
    </message>
    <message>
        <source>Рисунок макета показывает в карточке каждой строки свой рисунок: файл из столбца (путь от папки таблицы или полный) или data:image/…;base64</source>
        <translation>A picture of the design shows each row&apos;s own picture on its card: a file named in a column (a path from the table&apos;s folder or absolute) or data:image/…;base64</translation>
    </message>
    <message>
        <source>Рисунок:</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>Столбец:</source>
        <translation>Column:</translation>
    </message>
    <message>
        <source>как у элемента</source>
        <translation>as the element</translation>
    </message>
    <message>
        <source>заполнить (обрезать по рамке)</source>
        <translation>fill (crop to frame)</translation>
    </message>
    <message>
        <source>Как у элемента: его растяжение и пропорции; заполнить: рисунок закрывает всю рамку, сохраняя пропорции, по центру, лишнее обрезается</source>
        <translation>As the element: its stretch and proportions; fill: the picture covers the whole frame, keeping its proportions, centred, the rest cut off</translation>
    </message>
    <message>
        <source>Вписать:</source>
        <translation>Fit:</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Рисунок берёт картинки из выбранного столбца</source>
        <translation>The picture takes its pictures from the chosen column</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Рисунок снова показывает свою картинку</source>
        <translation>The picture shows its own picture again</translation>
    </message>
</context>
<context>
    <name>ElementKinds</name>
    <message>
        <source>Прямоугольник</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Квадрат</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Скругленый прямоугольник</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>Скругленный квадрат</source>
        <translation>Rounded square</translation>
    </message>
    <message>
        <source>Эллипс</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Круг</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Равносторонний ромб</source>
        <translation>Equilateral rhombus</translation>
    </message>
    <message>
        <source>Ромб</source>
        <translation>Rhombus</translation>
    </message>
    <message>
        <source>Треугольник</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Горизонтальная линия приподнятая</source>
        <translation>Raised horizontal line</translation>
    </message>
    <message>
        <source>Горизонтальная линия утопленная</source>
        <translation>Sunken horizontal line</translation>
    </message>
    <message>
        <source>Вертикальная линия приподнятая</source>
        <translation>Raised vertical line</translation>
    </message>
    <message>
        <source>Вертикальная линия утопленная</source>
        <translation>Sunken vertical line</translation>
    </message>
    <message>
        <source>Рамка приподнятая</source>
        <translation>Raised frame</translation>
    </message>
    <message>
        <source>Рамка утопленная</source>
        <translation>Sunken frame</translation>
    </message>
    <message>
        <source>Платформа приподнятая</source>
        <translation>Raised panel</translation>
    </message>
    <message>
        <source>Платформа утопленная</source>
        <translation>Sunken panel</translation>
    </message>
    <message>
        <source>Сплошная заливка</source>
        <translation>Solid fill</translation>
    </message>
    <message>
        <source>Нет заливки</source>
        <translation>No fill</translation>
    </message>
    <message>
        <source>Горизонтальная</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Вертикальная</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Диагональная левая</source>
        <translation>Diagonal, left</translation>
    </message>
    <message>
        <source>Диагональная правая</source>
        <translation>Diagonal, right</translation>
    </message>
    <message>
        <source>Диагональная клетка</source>
        <translation>Diagonal cross</translation>
    </message>
    <message>
        <source>Клетка</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Сплошная линия</source>
        <translation>Solid line</translation>
    </message>
    <message>
        <source>Нет линии</source>
        <translation>No line</translation>
    </message>
    <message>
        <source>Тире</source>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Точки</source>
        <translation>Dots</translation>
    </message>
    <message>
        <source>Тире - точка</source>
        <translation>Dash - dot</translation>
    </message>
    <message>
        <source>Тире - точка - точка</source>
        <translation>Dash - dot - dot</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>на диске нет свободного места</source>
        <translation>there is no free space on the disk</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2.</source>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Справка не найдена.</source>
        <translation>The help page was not found.</translation>
    </message>
    <message>
        <source>Не удалось записать справку в %1: %2</source>
        <translation>Could not write the help page to %1: %2</translation>
    </message>
    <message>
        <source>не удалось создать папку</source>
        <translation>could not create the folder</translation>
    </message>
</context>
<context>
    <name>KeyPrompt</name>
    <message>
        <source>Шифр проекта</source>
        <translation>Project key</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LabelFileReader</name>
    <message>
        <source>нет корневого элемента</source>
        <translation>no root element</translation>
    </message>
    <message>
        <source>неизвестный корневой элемент &lt;%1&gt;</source>
        <translation>unknown root element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>у &lt;%1&gt; нет атрибута %2</source>
        <translation>&lt;%1&gt; has no attribute %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; у &lt;%3&gt;: ожидается длина (pt, in, mm, cm, pc)</source>
        <translation>%1=&quot;%2&quot; of &lt;%3&gt;: a length is expected (pt, in, mm, cm, pc)</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; у &lt;%3&gt;: ожидается число от 1 до 1000</source>
        <translation>%1=&quot;%2&quot; of &lt;%3&gt;: a number from 1 to 1000 is expected</translation>
    </message>
    <message>
        <source>у изделия «%1» нет этикеток</source>
        <translation>product &quot;%1&quot; has no labels</translation>
    </message>
    <message>
        <source>неизвестный вид этикетки &lt;%1&gt;</source>
        <translation>unknown kind of label &lt;%1&gt;</translation>
    </message>
    <message>
        <source>у &lt;%1&gt; нулевой размер</source>
        <translation>&lt;%1&gt; has a size of zero</translation>
    </message>
    <message>
        <source>у &lt;%1&gt; нет ни одного &lt;Layout&gt;</source>
        <translation>&lt;%1&gt; has no &lt;Layout&gt;</translation>
    </message>
    <message>
        <source>«%1», строка %2: %3</source>
        <translation>&quot;%1&quot;, line %2: %3</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>у изделия «%1» больше %2 этикеток на листе</source>
        <translation>product &quot;%1&quot; has more than %2 labels per sheet</translation>
    </message>
</context>
<context>
    <name>LabelProducts</name>
    <message>
        <source>«%1»: у изделия «%2» неизвестная бумага «%3»</source>
        <translation>&quot;%1&quot;: product &quot;%2&quot; has an unknown paper &quot;%3&quot;</translation>
    </message>
    <message>
        <source>«%1»: изделие «%2» ссылается на неизвестное «%3»</source>
        <translation>&quot;%1&quot;: product &quot;%2&quot; refers to an unknown &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: %2 x %3 мм, %4 на листе, %5</source>
        <translation>%1: %2 x %3 mm, %4 per sheet, %5</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>ru</source>
        <comment>Code of the interface language: the translation&apos;s own code</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>Merge</name>
    <message>
        <source>Файл данных</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>Столбцы (%1): %2</source>
        <translation>Columns (%1): %2</translation>
    </message>
    <message>
        <source>Строк: %1</source>
        <translation>Rows: %1</translation>
    </message>
    <message>
        <source>Нет столбцов для полей %1: они останутся в карточках как написаны.</source>
        <translation>No columns for the fields %1: they stay in the cards as written.</translation>
    </message>
    <message>
        <source>Файл данных «%1», связанный с проектом, не найден: макет открыт без данных. Выберите файл на панели «Данные».</source>
        <translation>The data file &quot;%1&quot; linked with the project was not found: the layout is opened without data. Choose the file in the &quot;Data&quot; panel.</translation>
    </message>
</context>
<context>
    <name>MergeCard</name>
    <message>
        <source>тип сети «%1» не из списка: %2</source>
        <translation>the network type &quot;%1&quot; is not one of: %2</translation>
    </message>
    <message>
        <source>данные не составлены</source>
        <translation>the data could not be put together</translation>
    </message>
    <message>
        <source>«%1»: текст выходит за край листа</source>
        <translation>«%1»: the text runs off the sheet</translation>
    </message>
    <message>
        <source>значения строки дают %1 знаков, а элемент может показать не более %2</source>
        <translation>the row&apos;s values make %1 characters, and the element can show at most %2</translation>
    </message>
    <message>
        <source>«%1»: текст заходит в чистое поле QR кода «%2» (до его модулей %3 мод., нужно не меньше 4)</source>
        <translation>«%1»: the text enters the clear space of the QR code «%2» (%3 modules from its modules, at least 4 are needed)</translation>
    </message>
    <message>
        <source>столбец «%1», данные «%2»</source>
        <translation>column &quot;%1&quot;, data &quot;%2&quot;</translation>
    </message>
    <message>
        <source>столбец «%1», файл «%2»</source>
        <translation>column &quot;%1&quot;, file &quot;%2&quot;</translation>
    </message>
    <message>
        <source>в проекте нет рисунка с именем «%1»</source>
        <translation>the project has no picture named &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>MergeLink</name>
    <message>
        <source>Файл связи с данными «%1» повреждён: данные не подключены.</source>
        <translation>The data link file &quot;%1&quot; is damaged: no data are connected.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл связи с данными «%1»: %2.</source>
        <translation>Could not read the data link file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл связи с данными «%1»: %2.</source>
        <translation>Could not write the data link file &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>MergeOutput</name>
    <message>
        <source>Формат файлов «%1» не поддерживается: укажите расширение %2.</source>
        <translation>The file format of &quot;%1&quot; is not supported: use the extension %2.</translation>
    </message>
    <message>
        <source>В файле данных нет строк: файлы не записаны.</source>
        <translation>The data file has no rows: no files were written.</translation>
    </message>
    <message>
        <source>На странице не помещается ни одной карточки: уменьшите поля или выберите другой размер страницы.</source>
        <translation>Not a single card fits on the page: make the margins smaller or choose another page size.</translation>
    </message>
    <message>
        <source>Не удалось начать новую страницу.</source>
        <translation>Could not start a new page.</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1».</source>
        <translation>Could not write the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ни одна строка данных не дала карточку: файл «%1» не записан.</source>
        <translation>No data row gave a card: the file &quot;%1&quot; was not written.</translation>
    </message>
    <message>
        <source>В файле данных нет строк: файл «%1» не записан.</source>
        <translation>The data file has no rows: the file &quot;%1&quot; was not written.</translation>
    </message>
</context>
<context>
    <name>MergePictures</name>
    <message>
        <source>заполнить (обрезать по рамке)</source>
        <translation>fill (crop to frame)</translation>
    </message>
    <message>
        <source>как у элемента</source>
        <translation>as the element</translation>
    </message>
    <message>
        <source>Рисунка «%1» нет в макете: картинки из столбца «%2» не показываются.</source>
        <translation>The design has no picture &quot;%1&quot;: pictures from the column &quot;%2&quot; are not shown.</translation>
    </message>
    <message>
        <source>Столбца рисунков «%1» нет в таблице: строки не дадут карточек.</source>
        <translation>The picture column &quot;%1&quot; is not in the table: its rows will give no cards.</translation>
    </message>
</context>
<context>
    <name>MergeProgress</name>
    <message>
        <source>строк: %1, %2 строк/с</source>
        <translation>rows: %1, %2 rows/s</translation>
    </message>
    <message>
        <source>, осталось %1</source>
        <translation>, %1 left</translation>
    </message>
</context>
<context>
    <name>MergeRecord</name>
    <message>
        <source>Запись %1 не даёт карточку: %2</source>
        <translation>Record %1 gives no card: %2</translation>
    </message>
    <message>
        <source>Карточка записи; щелчок — вернуться к макету</source>
        <translation>The card of the record; click to go back to the layout</translation>
    </message>
    <message>
        <source>Запись %1: %2</source>
        <translation>Record %1: %2</translation>
    </message>
</context>
<context>
    <name>MergeRuns</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Слияние с таблицей</source>
        <translation>Merge with a table</translation>
    </message>
    <message>
        <source>%1 %2 из %3</source>
        <translation>%1 %2 of %3</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>Файл данных не выбран.</source>
        <translation>No data file is chosen.</translation>
    </message>
    <message>
        <source>Вывод отменён: ничего не записано.</source>
        <translation>Output cancelled: nothing was written.</translation>
    </message>
    <message>
        <source>Карточек: %1 — %2.</source>
        <translation>Cards: %1 (%2).</translation>
    </message>
    <message>
        <source>
Строк пропущено: %1 (не получилась карточка):
</source>
        <translation>
Rows skipped: %1 (no card could be made):
</translation>
    </message>
    <message>
        <source>Файлы по строкам</source>
        <translation>A file per row</translation>
    </message>
    <message>
        <source>Рисунки PNG (*.png)|*.png|Рисунки JPEG (*.jpg)|*.jpg|PDF (*.pdf)|*.pdf|SVG (*.svg)|*.svg|Все файлы (*.*)|*.*</source>
        <translation>PNG pictures (*.png)|*.png|JPEG pictures (*.jpg)|*.jpg|PDF (*.pdf)|*.pdf|SVG (*.svg)|*.svg|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Файл карточки</source>
        <translation>Card file</translation>
    </message>
    <message>
        <source>файлы в «%1»</source>
        <translation>files in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Все строки в PDF</source>
        <translation>All rows to PDF</translation>
    </message>
    <message>
        <source>PDF, карточка</source>
        <translation>PDF, card</translation>
    </message>
    <message>
        <source>файл «%1»</source>
        <translation>file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Печать, карточка</source>
        <translation>Printing, card</translation>
    </message>
    <message>
        <source>напечатано</source>
        <translation>printed</translation>
    </message>
    <message>
        <source>Не удалось начать печать: принтер недоступен. Выберите принтер в меню «Сервис» → «Параметры принтера» или кнопкой «Принтер» на панели печати.</source>
        <translation>Could not start printing: the printer is not available. Choose a printer in the menu &quot;Tools&quot; → &quot;Printer settings&quot; or with the button &quot;Printer&quot; of the print panel.</translation>
    </message>
    <message>
        <source>
Текст не на месте: %1
</source>
        <translation>
Texts out of place: %1
</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Лист не имеет площади (ширина или высота 0): выводить нечего.</source>
        <translation>The sheet has no area (width or height 0): there is nothing to output.</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Сохранить страницу</source>
        <translation>Save page</translation>
    </message>
    <message>
        <source>Не удалось начать печать: принтер недоступен.</source>
        <translation>Could not start printing: the printer is not available.</translation>
    </message>
    <message>
        <source>Не удалось завершить печать: принтер не принял страницу.</source>
        <translation>Could not finish printing: the printer did not accept the page.</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Save as PDF</translation>
    </message>
</context>
<context>
    <name>OutputPanels</name>
    <message>
        <source>Вывод готового проекта</source>
        <translation>Output the finished project</translation>
    </message>
    <message>
        <source>Вывод готового проекта на печать</source>
        <translation>Print the finished project</translation>
    </message>
    <message>
        <source>Ориентация листа принтера</source>
        <translation>Printer page orientation</translation>
    </message>
    <message>
        <source>Книжная</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Альбомная</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Заполнение страницы</source>
        <translation>Page fill</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Максимальное</source>
        <translation>As many as fit</translation>
    </message>
    <message>
        <source>Пропорциональное</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Растянутое</source>
        <translation>Stretched</translation>
    </message>
    <message>
        <source>Поля отступа (см)</source>
        <translation>Margins (cm)</translation>
    </message>
    <message>
        <source>Образец печати</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Разрешение файла рисунка (PDF и SVG записываются без потери качества)</source>
        <translation>Resolution of a picture file (PDF and SVG are written without loss of quality)</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Сохранить страницу в PDF так, как она будет напечатана</source>
        <translation>Save the page as a PDF file, just as it will be printed</translation>
    </message>
    <message>
        <source>Разрешение рисунка:</source>
        <translation>Picture resolution:</translation>
    </message>
    <message>
        <source>Лист этикеток</source>
        <translation>Label sheet</translation>
    </message>
    <message>
        <source>от края области печати принтера</source>
        <translation>from the edge of the printer&apos;s printable area</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Все рисунки (%1)|%1|Все файлы (*.*)|*.*</source>
        <translation>All pictures (%1)|%1|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>нет рисунка</source>
        <translation>no picture</translation>
    </message>
</context>
<context>
    <name>PictureKind</name>
    <message>
        <source>Не удалось загрузить рисунок из файла &quot;%1&quot;: %2</source>
        <translation>Could not load a picture from the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Открыть рисунок</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок в файл &quot;%1&quot;: %2</source>
        <translation>Could not save the picture to the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>PressControls</name>
    <message>
        <source>Оборот…</source>
        <translation>Back…</translation>
    </message>
    <message>
        <source>Второй проект того же размера - оборот карточки: страницы лица и оборота чередуются, каждый оборот ложится за своё лицо</source>
        <translation>A second project of the same size as the back of the card: pages of fronts and backs alternate, each back lands behind its front</translation>
    </message>
    <message>
        <source>Без оборота</source>
        <translation>No back</translation>
    </message>
    <message>
        <source>без оборота</source>
        <translation>no back</translation>
    </message>
    <message>
        <source>Оборот карточки</source>
        <translation>Back of the card</translation>
    </message>
    <message>
        <source>Файлы Quillora (*.qlrdoc)|*.qlrdoc|Все файлы |*.*</source>
        <translation>Quillora files (*.qlrdoc)|*.qlrdoc|All files |*.*</translation>
    </message>
    <message>
        <source>Вылет под обрез:</source>
        <translation>Bleed:</translation>
    </message>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Фон и фигуры у края листа выходят за обрез на столько в PDF; страница с копиями раздвигает их</source>
        <translation>In a PDF the background and the shapes at the sheet&apos;s edge run this far past the trim; a page of copies moves them apart</translation>
    </message>
    <message>
        <source>Метки обреза</source>
        <translation>Crop marks</translation>
    </message>
    <message>
        <source>через длинный край</source>
        <translation>over the long edge</translation>
    </message>
    <message>
        <source>через короткий край</source>
        <translation>over the short edge</translation>
    </message>
    <message>
        <source>Как лист переворачивается для оборота</source>
        <translation>How the sheet is turned over for the back</translation>
    </message>
</context>
<context>
    <name>PressMarks</name>
    <message>
        <source>Вылет под обрез %1 мм: допустимо от 0 до %2 мм.</source>
        <translation>Bleed of %1 mm: from 0 to %2 mm is allowed.</translation>
    </message>
    <message>
        <source>Оборот «%1» размером %2×%3 см не совпадает с лицом %4×%5 см: выберите оборот того же размера.</source>
        <translation>The back “%1” of %2×%3 cm does not match the front of %4×%5 cm: choose a back of the same size.</translation>
    </message>
</context>
<context>
    <name>ProgramManual</name>
    <message>
        <source>Выполнено; с --verify — все QR коды читаются.</source>
        <translation>Done; with --verify, every QR code scans.</translation>
    </message>
    <message>
        <source>Ошибка: проект, таблицу или файл не удалось прочитать или записать, или данные не помещаются в QR код. Причина выводится в стандартный поток ошибок.</source>
        <translation>Failure: a project, table or file could not be read or written, or the data do not fit into a QR code. The reason is printed on standard error.</translation>
    </message>
    <message>
        <source>Неверная командная строка: неизвестный параметр, нет значения или оно неверно, параметры разных режимов вместе, параметр без своего режима. Ничего не записано.</source>
        <translation>Wrong command line: an unknown option, a missing or bad value, options of two modes mixed, an option without its mode. Nothing is written.</translation>
    </message>
    <message>
        <source>Какой-то QR код не читается (--verify) или часть строк таблицы пропущена (--merge); записанные файлы остаются.</source>
        <translation>A QR code does not scan (--verify), or some rows of the table were skipped (--merge); the files written stay.</translation>
    </message>
    <message>
        <source>Заменяет встроенный ключ по умолчанию, которым шифруются проекты без ключа пользователя. Файлы, записанные с одним ключом по умолчанию, не читаются с другим.</source>
        <translation>Replaces the built-in default key that enciphers projects without a user key. Files written under one default key cannot be read under another.</translation>
    </message>
    <message>
        <source>Язык интерфейса и сообщений, пока он не выбран в редакторе (Сервис → Язык): русский, если первый из предпочитаемых языков русский, иначе английский.</source>
        <translation>The language of the interface and the messages while none is chosen in the editor (Tools → Language): Russian when the most preferred language is Russian, English otherwise.</translation>
    </message>
    <message>
        <source>Папка данных пользователя (по умолчанию ~/.local/share); настройки лежат в её подпапке Quillora_QR.</source>
        <translation>The user&apos;s data folder (by default ~/.local/share); the settings are in its folder Quillora_QR.</translation>
    </message>
    <message>
        <source>Настройки редактора, выбранный язык (language.dat) и папка chk_files с историей отмены каждого работающего редактора. Удаление папки возвращает все настройки по умолчанию.</source>
        <translation>The editor&apos;s settings, the chosen language (language.dat) and the folder chk_files with the undo history of each running editor. Deleting the folder resets every setting.</translation>
    </message>
    <message>
        <source>ПРОЕКТ.qlrdoc</source>
        <translation>PROJECT.qlrdoc</translation>
    </message>
    <message>
        <source>Файл проекта, сжатый и зашифрованный.</source>
        <translation>A project file, compressed and enciphered.</translation>
    </message>
    <message>
        <source>ПРОЕКТ.qlrdoc.qlrmerge</source>
        <translation>PROJECT.qlrdoc.qlrmerge</translation>
    </message>
    <message>
        <source>Связь проекта с таблицей слияния (JSON): путь к таблице относительно проекта, разделитель и кодировка.</source>
        <translation>The project&apos;s link to its merge table (JSON): the table&apos;s path relative to the project, the delimiter and the encoding.</translation>
    </message>
    <message>
        <source>Справка: quillora_qr.html на русском, quillora_qr_en.html на английском.</source>
        <translation>Help: quillora_qr.html in Russian, quillora_qr_en.html in English.</translation>
    </message>
    <message>
        <source>Графическая часть программы: редактор и режимы, которые рисуют лист. Программа загружает её только для них.</source>
        <translation>The program&apos;s GUI part: the editor and the modes that draw the sheet. The program loads it only for them.</translation>
    </message>
    <message>
        <source>Открыть проект в редакторе.</source>
        <translation>Open a project in the editor.</translation>
    </message>
    <message>
        <source>QR код ссылки в файл PNG.</source>
        <translation>A link&apos;s QR code as a PNG file.</translation>
    </message>
    <message>
        <source>Вход в сеть Wi-Fi с WPA/WPA2, качество кода M.</source>
        <translation>A Wi-Fi login with WPA/WPA2, error correction level M.</translation>
    </message>
    <message>
        <source>Лист проекта рисунком с разрешением 300 dpi.</source>
        <translation>The project&apos;s sheet as a picture at 300 dpi.</translation>
    </message>
    <message>
        <source>Страница A4 со столькими копиями листа, сколько поместится, как при печати.</source>
        <translation>An A4 page with as many copies of the sheet as fit, as printing puts them.</translation>
    </message>
    <message>
        <source>Проект, зашифрованный ключом пользователя, в страницу HTML.</source>
        <translation>A project enciphered with a user key as an HTML page.</translation>
    </message>
    <message>
        <source>Бейдж на каждую строку таблицы, все на страницах A4.</source>
        <translation>A badge for every row of the table, all on A4 pages.</translation>
    </message>
    <message>
        <source>Проверить, что QR коды проекта читаются.</source>
        <translation>Check that the project&apos;s QR codes scan.</translation>
    </message>
    <message>
        <source>КОДЫ ВЫХОДА</source>
        <translation>EXIT STATUS</translation>
    </message>
    <message>
        <source>ОКРУЖЕНИЕ</source>
        <translation>ENVIRONMENT</translation>
    </message>
    <message>
        <source>ФАЙЛЫ</source>
        <translation>FILES</translation>
    </message>
    <message>
        <source>ПРИМЕРЫ</source>
        <translation>EXAMPLES</translation>
    </message>
    <message>
        <source>ИМЯ</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>редактор печатных документов с QR кодами</source>
        <translation>editor of printable documents that carry QR codes</translation>
    </message>
    <message>
        <source>ОБЗОР</source>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>ОПИСАНИЕ</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>ПАРАМЕТРЫ</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Ключ шифра проекта, заданный пользователем: с ним --export, --merge и --verify читают такой проект, --seal защищает, --unseal снимает защиту. Ключ не записывается ни в файлы, ни в журналы.</source>
        <translation>The project key the user set: --export, --merge and --verify read such a project with it, --seal seals it, --unseal removes the seal. The key is never written to files or logs.</translation>
    </message>
    <message>
        <source>Прежний ключ проекта для --seal, когда он не тот, что в QUILLORA_KEY.</source>
        <translation>The project&apos;s earlier key for --seal, when it differs from the one in QUILLORA_KEY.</translation>
    </message>
    <message>
        <source>Параметры указываются в любом порядке, в виде --имя ЗНАЧЕНИЕ или --имя=ЗНАЧЕНИЕ; после -- каждый аргумент считается именем файла. Окна открывает только редактор: --help, --version, --qr, --export, --verify, --list-stock, --seal и --unseal работают без дисплея.</source>
        <translation>Options come in any order, as --name VALUE or --name=VALUE; after -- every argument is a file name. Only the editor opens windows: --help, --version, --qr, --export, --verify, --list-stock, --seal and --unseal run without a display.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>отрицательная длина данных (%1) в позиции %2</source>
        <translation>negative data length (%1) at position %2</translation>
    </message>
    <message>
        <source>данные обрываются в позиции %1 (нужно ещё %2 байт)</source>
        <translation>the data end at position %1 (%2 more bytes needed)</translation>
    </message>
    <message>
        <source>неизвестный класс элемента %1</source>
        <translation>unknown element class %1</translation>
    </message>
    <message>
        <source>неизвестное свойство «%1» у класса %2</source>
        <translation>unknown property &quot;%1&quot; of class %2</translation>
    </message>
    <message>
        <source>неизвестный тип значения %1 в позиции %2</source>
        <translation>unknown value type %1 at position %2</translation>
    </message>
    <message>
        <source>нет подписи TPF0 в позиции %1</source>
        <translation>no TPF0 signature at position %1</translation>
    </message>
    <message>
        <source>компонент %1 содержит вложенные компоненты</source>
        <translation>component %1 holds nested components</translation>
    </message>
    <message>
        <source>компонент в позиции %1: %2</source>
        <translation>component at position %1: %2</translation>
    </message>
    <message>
        <source>запись %1: неизвестный вид элемента %2</source>
        <translation>record %1: unknown element kind %2</translation>
    </message>
    <message>
        <source>недопустимое число записей элементов (%1)</source>
        <translation>invalid number of element records (%1)</translation>
    </message>
    <message>
        <source>запись %1 лежит вне начального узла</source>
        <translation>record %1 lies outside the first node</translation>
    </message>
    <message>
        <source>Файл проекта «%1» повреждён: %2.</source>
        <translation>The project file &quot;%1&quot; is damaged: %2.</translation>
    </message>
    <message>
        <source>распакованные данные слишком велики</source>
        <translation>the unpacked data are too large</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2.</source>
        <translation>Could not open the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>первая запись не проект и не группа</source>
        <translation>the first record is neither a project nor a group</translation>
    </message>
    <message>
        <source>свойство «%1»: ожидается %2</source>
        <translation>property &quot;%1&quot;: %2 expected</translation>
    </message>
    <message>
        <source>свойство «%1»: недопустимое значение «%2»</source>
        <translation>property &quot;%1&quot;: invalid value &quot;%2&quot;</translation>
    </message>
    <message>
        <source>целое число</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>цвет</source>
        <translation>a colour</translation>
    </message>
    <message>
        <source>цвет в пределах 32 бит</source>
        <translation>a colour within 32 bits</translation>
    </message>
    <message>
        <source>свойство «%1»: %2</source>
        <translation>property &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>целое число в пределах 32 бит</source>
        <translation>an integer within 32 bits</translation>
    </message>
    <message>
        <source>логическое значение</source>
        <translation>a Boolean value</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>a string</translation>
    </message>
    <message>
        <source>идентификатор</source>
        <translation>an identifier</translation>
    </message>
    <message>
        <source>множество</source>
        <translation>a set</translation>
    </message>
    <message>
        <source>двоичные данные</source>
        <translation>binary data</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл обрывается или испорчен (не сходится контрольная запись)</source>
        <translation>the file is cut short or corrupted (its check record does not match)</translation>
    </message>
    <message>
        <source>«%1» не является файлом проекта: это папка, канал или устройство.</source>
        <translation>&quot;%1&quot; is not a project file: it is a folder, a pipe or a device.</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик для проекта: %2 МБ (допускается не более %3 МБ).</source>
        <translation>The file &quot;%1&quot; is too large for a project: %2 MB (at most %3 MB allowed).</translation>
    </message>
    <message>
        <source>рисунки вместе имеют %1 Мпикс, больше допустимого (%2 Мпикс)</source>
        <translation>the pictures together have %1 Mpx, more than allowed (%2 Mpx)</translation>
    </message>
    <message>
        <source>элемент «%1», свойство «Picture.Data»: %2</source>
        <translation>element &quot;%1&quot;, property &quot;Picture.Data&quot;: %2</translation>
    </message>
    <message>
        <source>текст из %1 байт в позиции %2 длиннее допустимых %3 знаков</source>
        <translation>a text of %1 bytes at position %2 is longer than the allowed %3 characters</translation>
    </message>
    <message>
        <source>элемент «%1»: %2</source>
        <translation>element &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>тексты элементов вместе длиннее допустимых %1 знаков (превышено на элементе «%2»)</source>
        <translation>the texts of the elements together are longer than the allowed %1 characters (exceeded at element &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>содержимое защищённого файла не читается</source>
        <translation>the contents of the sealed file do not read</translation>
    </message>
    <message>
        <source>Файл «%1» защищён форматом версии %2, который эта программа не знает: откройте его более новой версией.</source>
        <translation>The file &quot;%1&quot; is sealed in format version %2, which this program does not know: open it with a newer version.</translation>
    </message>
    <message>
        <source>Не хватает памяти, чтобы вычислить ключ защищённого файла «%1».</source>
        <translation>Not enough memory to derive the key of the sealed file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>защищённый файл обрывается</source>
        <translation>the sealed file breaks off</translation>
    </message>
    <message>
        <source>заголовок защищённого файла повреждён или изменён</source>
        <translation>the header of the sealed file is damaged or was altered</translation>
    </message>
    <message>
        <source>заголовок защищённого файла требует недопустимых затрат памяти или времени</source>
        <translation>the header of the sealed file asks for an unacceptable amount of memory or time</translation>
    </message>
    <message>
        <source>содержимое защищённого файла повреждено, изменено или обрывается</source>
        <translation>the contents of the sealed file are damaged, were altered or break off</translation>
    </message>
</context>
<context>
    <name>ProjectVerify</name>
    <message>
        <source>Не удалось прочитать записанный рисунок «%1»: %2</source>
        <translation>Could not read the written picture &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>QrEditors</name>
    <message>
        <source>На адрес:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Тема:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Текст </source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Отправить на номер:</source>
        <translation>Send to number:</translation>
    </message>
    <message>
        <source>Текст сообщения SMS</source>
        <translation>SMS message text</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Тип сети</source>
        <translation>Network type</translation>
    </message>
    <message>
        <source>Контакт</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Отчество</source>
        <translation>Middle name</translation>
    </message>
    <message>
        <source>Моб.тел.</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Организация</source>
        <translation>Organization</translation>
    </message>
    <message>
        <source>Должность</source>
        <translation>Job title</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Факс</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Адреса</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>Рабочий</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Дом, улца</source>
        <translation>Street, house</translation>
    </message>
    <message>
        <source>Город</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Страна</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Домашний</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>WEB-сайт</source>
        <translation>Web site</translation>
    </message>
    <message>
        <source>Личные</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Дом.телефон</source>
        <translation>Home phone</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Наименование события</source>
        <translation>Event name</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Дата начала</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Время начала</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Окончание</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Дата окончания</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Время окончания</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Минуты</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>QrKind</name>
    <message>
        <source>QR код</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>Качество кода </source>
        <translation>Error correction </translation>
    </message>
    <message>
        <source>Проверка открывает только адреса http, https и skype. Данные QR кода: «%1»</source>
        <translation>The check opens only http, https and skype addresses. The QR code holds: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>QrKinds</name>
    <message>
        <source>Имя в: </source>
        <translation>Name at: </translation>
    </message>
    <message>
        <source>QR: Произвольный текст</source>
        <translation>QR: Free text</translation>
    </message>
    <message>
        <source>Произвольный текст</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>QR: Ссылка (адрес в Internet)</source>
        <translation>QR: Link (web address)</translation>
    </message>
    <message>
        <source>Адрес в Internet</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>QR: Визитная карточка</source>
        <translation>QR: Business card</translation>
    </message>
    <message>
        <source>QR: Электронное письмо (E-mail)</source>
        <translation>QR: E-mail message</translation>
    </message>
    <message>
        <source>QR: Запись о событии</source>
        <translation>QR: Calendar event</translation>
    </message>
    <message>
        <source>QR: Телефон</source>
        <translation>QR: Phone</translation>
    </message>
    <message>
        <source>Телефонный номер</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>QR: SMS сообщение</source>
        <translation>QR: SMS message</translation>
    </message>
    <message>
        <source>=Место на карте</source>
        <translation>=Place on a map</translation>
    </message>
    <message>
        <source>QR: Параметры Wi Fi</source>
        <translation>QR: Wi-Fi login</translation>
    </message>
    <message>
        <source>ВКонтакте</source>
        <translation>VK</translation>
    </message>
    <message>
        <source>Одноклассники</source>
        <translation>Odnoklassniki</translation>
    </message>
    <message>
        <source>=Сервис 148</source>
        <translation>=Service 148</translation>
    </message>
    <message>
        <source>=Сервис 149</source>
        <translation>=Service 149</translation>
    </message>
    <message>
        <source>=Сервис 150</source>
        <translation>=Service 150</translation>
    </message>
    <message>
        <source>=Сервис 151</source>
        <translation>=Service 151</translation>
    </message>
    <message>
        <source>=Сервис 154</source>
        <translation>=Service 154</translation>
    </message>
    <message>
        <source>QR: Адрес E-mail</source>
        <translation>QR: E-mail address</translation>
    </message>
    <message>
        <source>Адрес E-mail</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Социальные сети и сервисы</source>
        <translation>Social networks and services</translation>
    </message>
</context>
<context>
    <name>QrParameterPanel</name>
    <message>
        <source>Параметры QR кода</source>
        <translation>QR code parameters</translation>
    </message>
    <message>
        <source>Масштаб изображения</source>
        <translation>Module size</translation>
    </message>
    <message>
        <source>Размер внешнего поля</source>
        <translation>Quiet zone</translation>
    </message>
    <message>
        <source>Качество кода</source>
        <translation>Error correction</translation>
    </message>
    <message>
        <source>%1 пикс.</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1 мод.</source>
        <translation>%1 modules</translation>
    </message>
</context>
<context>
    <name>QrPayloads</name>
    <message>
        <source>«%1» — неверная дата (ожидается формат %2)</source>
        <translation>&quot;%1&quot; is not a valid date (format %2 expected)</translation>
    </message>
    <message>
        <source>«%1» — неверный час (0..23)</source>
        <translation>&quot;%1&quot; is not a valid hour (0..23)</translation>
    </message>
    <message>
        <source>«%1» — неверные минуты (0..59)</source>
        <translation>&quot;%1&quot; is not valid minutes (0..59)</translation>
    </message>
</context>
<context>
    <name>QrSymbol</name>
    <message>
        <source>(низкое)</source>
        <translation>(low)</translation>
    </message>
    <message>
        <source>(среднее)</source>
        <translation>(medium)</translation>
    </message>
    <message>
        <source>(стандарт)</source>
        <translation>(quartile)</translation>
    </message>
    <message>
        <source>(высокое)</source>
        <translation>(high)</translation>
    </message>
    <message>
        <source>QR код не нарисован: нет данных</source>
        <translation>QR code not drawn: there is no data</translation>
    </message>
    <message>
        <source>QR код не нарисован: %1 байт данных, при качестве %2 помещается не более %3</source>
        <translation>QR code not drawn: %1 bytes of data, error correction %2 holds at most %3</translation>
    </message>
    <message>
        <source>QR код не нарисован: кодировщик не смог построить символ</source>
        <translation>QR code not drawn: the encoder could not make the symbol</translation>
    </message>
</context>
<context>
    <name>RowPictures</name>
    <message>
        <source>значение «data:» не является рисунком в base64</source>
        <translation>the &quot;data:&quot; value is not a picture in base64</translation>
    </message>
    <message>
        <source>данные рисунка «data:» повреждены</source>
        <translation>the &quot;data:&quot; picture is damaged</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>это не файл, а папка, канал или устройство</source>
        <translation>not a file but a folder, a pipe or a device</translation>
    </message>
    <message>
        <source>файл больше %1 МБ</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>нет значения</source>
        <translation>no value</translation>
    </message>
</context>
<context>
    <name>RowSource</name>
    <message>
        <source>Файл данных «%1» слишком велик: таблица не помещается в %2 МБ памяти.</source>
        <translation>The data file &quot;%1&quot; is too large: the table does not fit in %2 MB of memory.</translation>
    </message>
    <message>
        <source>Файл данных «%1», строка %2: значение длиннее %3 млн знаков.</source>
        <translation>The data file &quot;%1&quot;, row %2: a value is longer than %3 million characters.</translation>
    </message>
</context>
<context>
    <name>ScanListWindow</name>
    <message>
        <source>Щелчок по строке выделяет QR код на листе</source>
        <translation>Click a line to select its QR code on the sheet</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Проверка читаемости QR кодов: </source>
        <translation>QR code scan check: </translation>
    </message>
    <message>
        <source>На листе нет видимых QR кодов.</source>
        <translation>The sheet has no visible QR codes.</translation>
    </message>
    <message>
        <source>Все QR коды читаются (%1).</source>
        <translation>All QR codes scan (%1).</translation>
    </message>
    <message>
        <source>Не читаются %1 из %2 QR кодов. %3</source>
        <translation>%1 of %2 QR codes do not scan. %3</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message>
        <source>рисунок 76 dpi и печать 300 dpi</source>
        <translation>picture at 76 dpi and print at 300 dpi</translation>
    </message>
    <message>
        <source>Вывод можно продолжить или сначала исправить отмеченные коды.</source>
        <translation>You can go on with the output or first fix the marked codes.</translation>
    </message>
    <message>
        <source>рисунок %1 dpi</source>
        <translation>picture %1 dpi</translation>
    </message>
</context>
<context>
    <name>ScanRules</name>
    <message>
        <source>Код выходит за край листа</source>
        <translation>The code runs over the edge of the sheet</translation>
    </message>
    <message>
        <source>Модули светлее фона: многие телефоны такой код не прочтут</source>
        <translation>The modules are lighter than the background: many phones will not read such a code</translation>
    </message>
    <message>
        <source>Контраст цветов %1:1, нужно не меньше %2:1</source>
        <translation>Colour contrast %1:1, at least %2:1 needed</translation>
    </message>
    <message>
        <source>Модуль %1 мм, нужно не меньше %2 мм</source>
        <translation>Module %1 mm, at least %2 mm needed</translation>
    </message>
    <message>
        <source>Код закрыт элементом «%1» и не распознаётся</source>
        <translation>The code is covered by the element &quot;%1&quot; and does not scan</translation>
    </message>
    <message>
        <source>Чистое поле вокруг кода %1 мод., нужно %2: рядом с кодом не цвет фона</source>
        <translation>Quiet zone around the code %1 modules, %2 needed: the code has something other than its background next to it</translation>
    </message>
    <message>
        <source>Код не распознаётся</source>
        <translation>The code does not scan</translation>
    </message>
    <message>
        <source>Код читается, но в нём другие данные</source>
        <translation>The code scans, but it holds other data</translation>
    </message>
    <message>
        <source>✔ QR код читается</source>
        <translation>✔ The QR code scans</translation>
    </message>
    <message>
        <source>рисунок 76 dpi</source>
        <translation>picture at 76 dpi</translation>
    </message>
    <message>
        <source>печать 300 dpi</source>
        <translation>print at 300 dpi</translation>
    </message>
    <message>
        <source>Текст «%1» заходит в чистое поле вокруг кода: нужно %2 мод. без текста</source>
        <translation>The text «%1» enters the clear space around the code: %2 modules without text are needed</translation>
    </message>
    <message>
        <source>Код не читает декодер %1, хотя другой декодер его читает</source>
        <translation>The %1 decoder does not read the code, though the other decoder does</translation>
    </message>
    <message>
        <source>Декодер %1 читает в коде другие данные</source>
        <translation>The %1 decoder reads other data from the code</translation>
    </message>
</context>
<context>
    <name>SealCommand</name>
    <message>
        <source>Задайте ключ в переменной окружения QUILLORA_KEY.</source>
        <translation>Set the key in the environment variable QUILLORA_KEY.</translation>
    </message>
    <message>
        <source>Ни стандартный ключ, ни ключи из QUILLORA_KEY и QUILLORA_OLD_KEY не подходят к проекту «%1».</source>
        <translation>Neither the default key nor the keys from QUILLORA_KEY and QUILLORA_OLD_KEY fit the project &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не хватает памяти, чтобы вычислить ключ защиты.</source>
        <translation>Not enough memory to derive the sealing key.</translation>
    </message>
    <message>
        <source>Проект «%1» не защищён: снимать защиту не с чего.</source>
        <translation>The project &quot;%1&quot; is not sealed: there is no seal to remove.</translation>
    </message>
</context>
<context>
    <name>SettingStore</name>
    <message>
        <source>%1: не удалось создать папку</source>
        <translation>%1: could not create the folder</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Не удалось сохранить настройки:
</source>
        <translation>Could not save the settings:
</translation>
    </message>
    <message>
        <source>Файлы настроек были повреждены и заменены значениями по умолчанию: </source>
        <translation>Settings files were damaged and replaced by the default values: </translation>
    </message>
    <message>
        <source>Язык интерфейса сменится при следующем запуске программы.</source>
        <translation>The interface language changes the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Лист</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Рисунки (*.jpg;*.jpeg;*.jpe;*.jfif;*.bmp;*.xpm;*.png;*.pbm;*.pgm;*.ppm;*.tif;*.tiff)|*.jpg;*.jpeg;*.jpe;*.jfif;*.bmp;*.xpm;*.png;*.pbm;*.pgm;*.ppm;*.tif;*.tiff|Все файлы (*.*)|*.*</source>
        <translation>Pictures (*.jpg;*.jpeg;*.jpe;*.jfif;*.bmp;*.xpm;*.png;*.pbm;*.pgm;*.ppm;*.tif;*.tiff)|*.jpg;*.jpeg;*.jpe;*.jfif;*.bmp;*.xpm;*.png;*.pbm;*.pgm;*.ppm;*.tif;*.tiff|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Фоновый рисунок</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>Не удалось загрузить рисунок «%1»: %2</source>
        <translation>Could not load the picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Ширина(см)</source>
        <translation>Width (cm)</translation>
    </message>
    <message>
        <source>Высота(см)</source>
        <translation>Height (cm)</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>Файлы web-страниц (*.htm)|*.htm</source>
        <translation>Web pages (*.htm)|*.htm</translation>
    </message>
    <message>
        <source>Не удалось прочитать проект «%1».</source>
        <translation>Could not read the project &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Лист проекта «%1» не имеет площади (ширина или высота 0): выводить нечего.</source>
        <translation>The sheet of the project &quot;%1&quot; has no area (width or height 0): there is nothing to output.</translation>
    </message>
    <message>
        <source>Вне листа: %1</source>
        <translation>Off the sheet: %1</translation>
    </message>
    <message>
        <source>Объектов за краями листа: %1. В вывод и на печать попадёт только то, что лежит на листе</source>
        <translation>Objects beyond the edges of the sheet: %1. Only what lies on the sheet is output and printed</translation>
    </message>
    <message>
        <source>см.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Все файлы (*.*)|*.*</source>
        <translation>All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf)|*.pdf|Scalable Vector Graphics (*.svg)|*.svg|Все файлы (*.*)|*.*</source>
        <translation>Portable Document Format (*.pdf)|*.pdf|Scalable Vector Graphics (*.svg)|*.svg|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Формат файла «%1» не поддерживается: укажите расширение pdf, svg, jpg, jpeg, bmp, xpm, png, pbm, pgm, ppm, tif, tiff, htm или html.</source>
        <translation>The file format of &quot;%1&quot; is not supported: use the extension pdf, svg, jpg, jpeg, bmp, xpm, png, pbm, pgm, ppm, tif, tiff, htm or html.</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: документ не построен.</source>
        <translation>Could not write the file &quot;%1&quot;: the document was not made.</translation>
    </message>
    <message>
        <source>Ключ из переменной QUILLORA_KEY не подходит к проекту «%1», или файл повреждён.</source>
        <translation>The key of the variable QUILLORA_KEY does not open the project &quot;%1&quot;, or the file is damaged.</translation>
    </message>
    <message>
        <source>Файл «%1» не читается как проект: он зашифрован ключом пользователя (задайте этот ключ в переменной окружения QUILLORA_KEY), повреждён или не является файлом проекта.</source>
        <translation>The file &quot;%1&quot; cannot be read as a project: it is encrypted with a user&apos;s key (set that key in the environment variable QUILLORA_KEY), damaged, or not a project file.</translation>
    </message>
    <message>
        <source>Лист %1×%2 пикселей (%3 Мпикс) слишком велик для вывода рисунком: предел %4 Мпикс. Выведите его в PDF или SVG либо уменьшите лист или разрешение.</source>
        <translation>The sheet of %1×%2 pixels (%3 Mpx) is too large to output as a picture: the limit is %4 Mpx. Output it as PDF or SVG, or make the sheet or the resolution smaller.</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1»: %2</source>
        <translation>the folder &quot;%1&quot; cannot be created: %2</translation>
    </message>
    <message>
        <source>Ключ из переменной QUILLORA_KEY не подходит к защищённому проекту «%1».</source>
        <translation>The key from the variable QUILLORA_KEY does not fit the sealed project &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Проект «%1» под надёжной защитой: задайте его ключ в переменной окружения QUILLORA_KEY.</source>
        <translation>The project &quot;%1&quot; is sealed: set its key in the environment variable QUILLORA_KEY.</translation>
    </message>
    <message>
        <source>Начать с этикетки %1 нельзя: на странице %2 мест.</source>
        <translation>Cannot start at label %1: the page has %2 positions.</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>Электронная таблица «%1» защищена паролем (зашифрована): сохраните её без пароля.</source>
        <translation>The spreadsheet &quot;%1&quot; is protected by a password (encrypted): save it without a password.</translation>
    </message>
    <message>
        <source>в нём нет содержимого (content.xml)</source>
        <translation>it has no content (content.xml)</translation>
    </message>
    <message>
        <source>Электронная таблица «%1» защищена паролем (зашифрована) или записана в старом формате .xls: сохраните её как .xlsx или .ods без пароля.</source>
        <translation>The spreadsheet &quot;%1&quot; is protected by a password (encrypted) or saved in the old .xls format: save it as .xlsx or .ods without a password.</translation>
    </message>
    <message>
        <source>«%1» не является электронной таблицей .xlsx или .ods: файл не читается как архив ZIP (повреждён или другого формата).</source>
        <translation>&quot;%1&quot; is not an .xlsx or .ods spreadsheet: the file does not read as a ZIP archive (it is damaged or of another format).</translation>
    </message>
    <message>
        <source>Лист «%1» электронной таблицы «%2» пуст: нет строки с названиями столбцов.</source>
        <translation>The sheet &quot;%1&quot; of the spreadsheet &quot;%2&quot; is empty: there is no row with the column names.</translation>
    </message>
    <message>
        <source>Файл данных «%1» не найден.</source>
        <translation>The data file &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>«%1» не является файлом данных: это папка, канал или устройство.</source>
        <translation>&quot;%1&quot; is not a data file: it is a folder, a pipe or a device.</translation>
    </message>
    <message>
        <source>Файл электронной таблицы «%1» не читается: %2.</source>
        <translation>The spreadsheet file &quot;%1&quot; cannot be read: %2.</translation>
    </message>
    <message>
        <source>В электронной таблице «%1» нет ни одного листа.</source>
        <translation>The spreadsheet &quot;%1&quot; has no sheets.</translation>
    </message>
    <message>
        <source>В электронной таблице «%1» нет листа «%2». Листы: %3.</source>
        <translation>The spreadsheet &quot;%1&quot; has no sheet &quot;%2&quot;. Sheets: %3.</translation>
    </message>
    <message>
        <source>в нём нет книги (xl/workbook.xml)</source>
        <translation>it has no workbook (xl/workbook.xml)</translation>
    </message>
</context>
<context>
    <name>StagedFiles</name>
    <message>
        <source>Не удалось создать папку «%1».</source>
        <translation>Could not create the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не удалось писать в папку «%1»: %2.</source>
        <translation>Could not write into the folder &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Не удалось создать файл «%1»: %2.</source>
        <translation>Could not create the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Имя файла «%1» ведёт за пределы папки «%2».</source>
        <translation>The file name &quot;%1&quot; leads outside the folder &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Не удалось создать папку для файла «%1».</source>
        <translation>Could not create the folder for the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2.</source>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>нет места или прав</source>
        <translation>no space or no permission</translation>
    </message>
</context>
<context>
    <name>StandardSizes</name>
    <message>
        <source>A4 портрет (21x29,7)</source>
        <translation>A4 portrait (21x29.7)</translation>
    </message>
    <message>
        <source>А4 альбом (29,7x21)</source>
        <translation>A4 landscape (29.7x21)</translation>
    </message>
    <message>
        <source>Стандартная визитка (9x5)</source>
        <translation>Standard business card (9x5)</translation>
    </message>
    <message>
        <source>Стандартная пластиковая карта (8,56x5,398)</source>
        <translation>Standard plastic card (8.56x5.398)</translation>
    </message>
    <message>
        <source>Стандартный бейдж (8,6x5,6)</source>
        <translation>Standard badge (8.6x5.6)</translation>
    </message>
    <message>
        <source>Визитки</source>
        <translation>Business cards</translation>
    </message>
    <message>
        <source>Стандартная (9x5)</source>
        <translation>Standard (9x5)</translation>
    </message>
    <message>
        <source>&quot;Женская&quot; (8x4)</source>
        <translation>&quot;Ladies&apos;&quot; (8x4)</translation>
    </message>
    <message>
        <source>Европейская (8,5x5,5)</source>
        <translation>European (8.5x5.5)</translation>
    </message>
    <message>
        <source>Американская (8,89x5,08)</source>
        <translation>American (8.89x5.08)</translation>
    </message>
    <message>
        <source>Японская (9,1x5,5)</source>
        <translation>Japanese (9.1x5.5)</translation>
    </message>
    <message>
        <source>A8 (7,4x5,2)</source>
        <translation>A8 (7.4x5.2)</translation>
    </message>
    <message>
        <source>Бейджи</source>
        <translation>Badges</translation>
    </message>
    <message>
        <source>Горизонтальный К-1H (8,6x5,6)</source>
        <translation>Horizontal K-1H (8.6x5.6)</translation>
    </message>
    <message>
        <source>Горизонтальный К-2H (10,0x7,0)</source>
        <translation>Horizontal K-2H (10.0x7.0)</translation>
    </message>
    <message>
        <source>Горизонтальный К-5H (11,8x7,5)</source>
        <translation>Horizontal K-5H (11.8x7.5)</translation>
    </message>
    <message>
        <source>Горизонтальный К-7H (11,0x9,0)</source>
        <translation>Horizontal K-7H (11.0x9.0)</translation>
    </message>
    <message>
        <source>Горизонтальный К-1H Proх (9,5x6,6)</source>
        <translation>Horizontal K-1H Prox (9.5x6.6)</translation>
    </message>
    <message>
        <source>Горизонтальный К-1H Zip (9,5x5,5)</source>
        <translation>Horizontal K-1H Zip (9.5x5.5)</translation>
    </message>
    <message>
        <source>Вертикальный К-3V (5,6x9,0)</source>
        <translation>Vertical K-3V (5.6x9.0)</translation>
    </message>
    <message>
        <source>Вертикальный К-4V (7,0x10,0)</source>
        <translation>Vertical K-4V (7.0x10.0)</translation>
    </message>
    <message>
        <source>Вертикальный К-6V (9,5x13,7)</source>
        <translation>Vertical K-6V (9.5x13.7)</translation>
    </message>
    <message>
        <source>Вертикальный КD-9V (9,5x14,5)</source>
        <translation>Vertical KD-9V (9.5x14.5)</translation>
    </message>
    <message>
        <source>Вертикальный К-8V (11,0x13,0)</source>
        <translation>Vertical K-8V (11.0x13.0)</translation>
    </message>
    <message>
        <source>Вертикальный К-10V (8,1x10,6)</source>
        <translation>Vertical K-10V (8.1x10.6)</translation>
    </message>
    <message>
        <source>Вертикальный К-3V Proх (6,3x9,6)</source>
        <translation>Vertical K-3V Prox (6.3x9.6)</translation>
    </message>
    <message>
        <source>Вертикальный К-3V Zip (6,5x8,5)</source>
        <translation>Vertical K-3V Zip (6.5x8.5)</translation>
    </message>
    <message>
        <source>Пластиковые и идентификационные карты</source>
        <translation>Plastic and identity cards</translation>
    </message>
    <message>
        <source>ID-1 Пластиковая карта (8,56x5,398)</source>
        <translation>ID-1 plastic card (8.56x5.398)</translation>
    </message>
    <message>
        <source>ID-2 (10,5x7,4)</source>
        <translation>ID-2 (10.5x7.4)</translation>
    </message>
    <message>
        <source>ID-3 (12,5x8,8)</source>
        <translation>ID-3 (12.5x8.8)</translation>
    </message>
    <message>
        <source>Конверты</source>
        <translation>Envelopes</translation>
    </message>
    <message>
        <source>C6 (16,2x11,4)</source>
        <translation>C6 (16.2x11.4)</translation>
    </message>
    <message>
        <source>DL (22x11)</source>
        <translation>DL (22x11)</translation>
    </message>
    <message>
        <source>C6/C5 (22,9x11,4)</source>
        <translation>C6/C5 (22.9x11.4)</translation>
    </message>
    <message>
        <source>C5 (22,9x16,2)</source>
        <translation>C5 (22.9x16.2)</translation>
    </message>
    <message>
        <source>C4 (32,4x22,9)</source>
        <translation>C4 (32.4x22.9)</translation>
    </message>
    <message>
        <source>C3 (45,8x32,4)</source>
        <translation>C3 (45.8x32.4)</translation>
    </message>
    <message>
        <source>B6 (17,6x12,5)</source>
        <translation>B6 (17.6x12.5)</translation>
    </message>
    <message>
        <source>B5 (25x17,6)</source>
        <translation>B5 (25x17.6)</translation>
    </message>
    <message>
        <source>B4 (35,3x25)</source>
        <translation>B4 (35.3x25)</translation>
    </message>
    <message>
        <source>E4 (40x28)</source>
        <translation>E4 (40x28)</translation>
    </message>
    <message>
        <source>CD-DVD обложки</source>
        <translation>CD and DVD covers</translation>
    </message>
    <message>
        <source>CD Простая коробка (12,15x12,05)</source>
        <translation>CD simple case (12.15x12.05)</translation>
    </message>
    <message>
        <source>CD Вставка (15,0x14,85)</source>
        <translation>CD insert (15.0x14.85)</translation>
    </message>
    <message>
        <source>CD Вкладыш в Slib Вох 2 полосы (12,0x12,0)


</source>
        <translation>CD slim box booklet, 2 panels (12.0x12.0)</translation>
    </message>
    <message>
        <source>CD Вкладыш в Slib Вох 4 полосы (24,0x12,0)


</source>
        <translation>CD slim box booklet, 4 panels (24.0x12.0)</translation>
    </message>
    <message>
        <source>CD Инлей Jewel Вох (15,1x11,8)</source>
        <translation>CD jewel box inlay (15.1x11.8)</translation>
    </message>
    <message>
        <source>Мини CD Передняя (8,8x8,99)</source>
        <translation>Mini CD front (8.8x8.99)</translation>
    </message>
    <message>
        <source>Мини CD Задняя (11,0x8,99)</source>
        <translation>Mini CD back (11.0x8.99)</translation>
    </message>
    <message>
        <source>DVD Вох 7мм. (26,8x18,5)</source>
        <translation>DVD box 7 mm (26.8x18.5)</translation>
    </message>
    <message>
        <source>DVD Вох 9мм.(27,0x18,5)</source>
        <translation>DVD box 9 mm (27.0x18.5)</translation>
    </message>
    <message>
        <source>DVD Вох 14мм.(27,5x18,5)</source>
        <translation>DVD box 14 mm (27.5x18.5)</translation>
    </message>
    <message>
        <source>DVD Внутринний буклет (12,0x18,0)</source>
        <translation>DVD inner booklet (12.0x18.0)</translation>
    </message>
    <message>
        <source>Форматы ряда А</source>
        <translation>A series</translation>
    </message>
    <message>
        <source>A0 (84,1x118,9)</source>
        <translation>A0 (84.1x118.9)</translation>
    </message>
    <message>
        <source>A1 (59,4x84,1)</source>
        <translation>A1 (59.4x84.1)</translation>
    </message>
    <message>
        <source>A2 (42x59,4)</source>
        <translation>A2 (42x59.4)</translation>
    </message>
    <message>
        <source>A3 (29,7x42)</source>
        <translation>A3 (29.7x42)</translation>
    </message>
    <message>
        <source>A4 (21x29,7)</source>
        <translation>A4 (21x29.7)</translation>
    </message>
    <message>
        <source>A5 (14,8x21,0)</source>
        <translation>A5 (14.8x21.0)</translation>
    </message>
    <message>
        <source>A6 (10,5x14,8)</source>
        <translation>A6 (10.5x14.8)</translation>
    </message>
    <message>
        <source>A7 (7,4x10,5)</source>
        <translation>A7 (7.4x10.5)</translation>
    </message>
    <message>
        <source>A8 (5,2x7,4)</source>
        <translation>A8 (5.2x7.4)</translation>
    </message>
    <message>
        <source>A9 (3,7x5,2)</source>
        <translation>A9 (3.7x5.2)</translation>
    </message>
    <message>
        <source>Форматы ряда B</source>
        <translation>B series</translation>
    </message>
    <message>
        <source>В0 (100x141,4)</source>
        <translation>B0 (100x141.4)</translation>
    </message>
    <message>
        <source>В1 (70,7x100)</source>
        <translation>B1 (70.7x100)</translation>
    </message>
    <message>
        <source>B2 (50x70,7)</source>
        <translation>B2 (50x70.7)</translation>
    </message>
    <message>
        <source>B3 (35,3x50)</source>
        <translation>B3 (35.3x50)</translation>
    </message>
    <message>
        <source>B4 (25x35,3)</source>
        <translation>B4 (25x35.3)</translation>
    </message>
    <message>
        <source>B5 (17,6x25)</source>
        <translation>B5 (17.6x25)</translation>
    </message>
    <message>
        <source>B6 (12,5x17,6)</source>
        <translation>B6 (12.5x17.6)</translation>
    </message>
    <message>
        <source>B7 (8,8x12,5)</source>
        <translation>B7 (8.8x12.5)</translation>
    </message>
    <message>
        <source>B8 (6,2x8,8)</source>
        <translation>B8 (6.2x8.8)</translation>
    </message>
    <message>
        <source>B9 (4,4x6,2)</source>
        <translation>B9 (4.4x6.2)</translation>
    </message>
    <message>
        <source>B10 (3,1x4,4)</source>
        <translation>B10 (3.1x4.4)</translation>
    </message>
    <message>
        <source>B11 (2,2x3,1)</source>
        <translation>B11 (2.2x3.1)</translation>
    </message>
    <message>
        <source>Форматы ряда C</source>
        <translation>C series</translation>
    </message>
    <message>
        <source>C0 (91,7x129,7)</source>
        <translation>C0 (91.7x129.7)</translation>
    </message>
    <message>
        <source>C1 (64,8x91,7)</source>
        <translation>C1 (64.8x91.7)</translation>
    </message>
    <message>
        <source>C2 (45,8x64,8)</source>
        <translation>C2 (45.8x64.8)</translation>
    </message>
    <message>
        <source>C3 (32,4x45,8)</source>
        <translation>C3 (32.4x45.8)</translation>
    </message>
    <message>
        <source>C4 (22,9x32,4)</source>
        <translation>C4 (22.9x32.4)</translation>
    </message>
    <message>
        <source>C5 (16,2x22,9)</source>
        <translation>C5 (16.2x22.9)</translation>
    </message>
    <message>
        <source>C6 (11,4x16,2)</source>
        <translation>C6 (11.4x16.2)</translation>
    </message>
    <message>
        <source>C7 (8,1x11,4)</source>
        <translation>C7 (8.1x11.4)</translation>
    </message>
    <message>
        <source>C8 (5,7x8,1)</source>
        <translation>C8 (5.7x8.1)</translation>
    </message>
    <message>
        <source>Североамериканский стандарт</source>
        <translation>North American sizes</translation>
    </message>
    <message>
        <source>Letter (21,6x27,9)</source>
        <translation>Letter (21.6x27.9)</translation>
    </message>
    <message>
        <source>Legal (21,6x35,6)</source>
        <translation>Legal (21.6x35.6)</translation>
    </message>
    <message>
        <source>Ledger (43,2x27,9)</source>
        <translation>Ledger (43.2x27.9)</translation>
    </message>
    <message>
        <source>Tabloid (27,9x43,2)</source>
        <translation>Tabloid (27.9x43.2)</translation>
    </message>
    <message>
        <source>ANSI C (43,2x55,9)</source>
        <translation>ANSI C (43.2x55.9)</translation>
    </message>
    <message>
        <source>ANSI D (55,9x86,4)</source>
        <translation>ANSI D (55.9x86.4)</translation>
    </message>
    <message>
        <source>ANSI E (86,4x111,8)</source>
        <translation>ANSI E (86.4x111.8)</translation>
    </message>
    <message>
        <source>Размер не найден в названии «%1»: нужен вид «(ширина x высота)».</source>
        <translation>No size in the name &quot;%1&quot;: it needs the form &quot;(width x height)&quot;.</translation>
    </message>
    <message>
        <source>«%1» не является правильным числом.</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
</context>
<context>
    <name>StockChooser</name>
    <message>
        <source>Лист %1 × %2 мм, этикетка %3 × %4 мм: разница %5 × %6 мм</source>
        <translation>Sheet %1 × %2 mm, label %3 × %4 mm: difference %5 × %6 mm</translation>
    </message>
    <message>
        <source>Лист этикеток</source>
        <translation>Label sheet</translation>
    </message>
    <message>
        <source>Поиск: марка, артикул или описание</source>
        <translation>Search: brand, part or description</translation>
    </message>
    <message>
        <source>Все виды</source>
        <translation>All kinds</translation>
    </message>
    <message>
        <source>Любая бумага</source>
        <translation>Any paper</translation>
    </message>
    <message>
        <source>Особая</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Марка</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Артикул</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Этикетка, мм</source>
        <translation>Label, mm</translation>
    </message>
    <message>
        <source>На листе</source>
        <translation>Per sheet</translation>
    </message>
    <message>
        <source>Бумага</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Изделий: %1, из них с этикеткой размером с лист (%2 × %3 мм): %4.</source>
        <translation>Products: %1, with a label the size of the sheet (%2 × %3 mm): %4.</translation>
    </message>
    <message>
        <source>Файлы с ошибками пропущены: %1.</source>
        <translation>Files with faults skipped: %1.</translation>
    </message>
</context>
<context>
    <name>StockPanel</name>
    <message>
        <source>Лист этикеток</source>
        <translation>Label sheet</translation>
    </message>
    <message>
        <source>Выбор листа этикеток или карточек</source>
        <translation>Choose a sheet of labels or cards</translation>
    </message>
    <message>
        <source>Лист по размеру этикетки</source>
        <translation>Sheet to label size</translation>
    </message>
    <message>
        <source>Начать с этикетки</source>
        <translation>Start at label</translation>
    </message>
    <message>
        <source>Первая свободная этикетка начатого листа: слева направо, сверху вниз</source>
        <translation>The first free label of a partly used sheet: left to right, top to bottom</translation>
    </message>
    <message>
        <source>Контуры этикеток</source>
        <translation>Label outlines</translation>
    </message>
    <message>
        <source>Напечатать контуры этикеток тонкой серой линией</source>
        <translation>Print the label outlines as thin grey lines</translation>
    </message>
    <message>
        <source>Пробная страница</source>
        <translation>Test page</translation>
    </message>
    <message>
        <source>Напечатать только контуры этикеток и сетку с линейками, чтобы приложить отпечаток к листу этикеток</source>
        <translation>Print only the label outlines and a ruler grid, to hold the print against a sheet of labels</translation>
    </message>
    <message>
        <source>Поправка…</source>
        <translation>Correction…</translation>
    </message>
    <message>
        <source>Сдвиг и масштаб печати для этого принтера</source>
        <translation>Shift and scale of the print for this printer</translation>
    </message>
    <message>
        <source>Выбрать изделие…</source>
        <translation>Choose a product…</translation>
    </message>
    <message>
        <source>Не удалось начать печать: принтер недоступен.</source>
        <translation>Printing could not start: the printer is not available.</translation>
    </message>
    <message>
        <source>Не удалось завершить печать: принтер не принял страницу.</source>
        <translation>Printing could not finish: the printer did not accept the page.</translation>
    </message>
    <message>
        <source>Не удалось сохранить поправку принтера: %1</source>
        <translation>The printer correction could not be saved: %1</translation>
    </message>
    <message>
        <source>Поправка принтера «%1»</source>
        <translation>Correction of printer &quot;%1&quot;</translation>
    </message>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Сдвиг вправо</source>
        <translation>Shift right</translation>
    </message>
    <message>
        <source>Сдвиг вниз</source>
        <translation>Shift down</translation>
    </message>
    <message>
        <source>Масштаб по ширине</source>
        <translation>Scale of the width</translation>
    </message>
    <message>
        <source>Масштаб по высоте</source>
        <translation>Scale of the height</translation>
    </message>
    <message>
        <source>Только для печати на этом принтере; файлы PDF не меняются. Значения помогает найти пробная страница с линейками.</source>
        <translation>For printing on this printer only; PDF files do not change. The test page with rulers helps to find the values.</translation>
    </message>
    <message>
        <source>печать в файл</source>
        <translation>print to file</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Не хватает памяти, чтобы вычислить ключ защиты: файл «%1» не записан.</source>
        <translation>Not enough memory to derive the sealing key: the file &quot;%1&quot; was not written.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Сохранить </source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить изменения в файле проекта</source>
        <translation>Save the changes in the project file</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Создать проект</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Вывести результат проекта</source>
        <translation>Output the project</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Объекты</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Создать QR код</source>
        <translation>New QR code</translation>
    </message>
    <message>
        <source>Создать группу объектов</source>
        <translation>New group of objects</translation>
    </message>
    <message>
        <source>Создать текст (надпись)</source>
        <translation>New text (label)</translation>
    </message>
    <message>
        <source>Создать изображение</source>
        <translation>New picture</translation>
    </message>
    <message>
        <source>Создать фигуру</source>
        <translation>New shape</translation>
    </message>
    <message>
        <source>Создать линию</source>
        <translation>New line</translation>
    </message>
    <message>
        <source>Видимость объекта</source>
        <translation>Object visibility</translation>
    </message>
    <message>
        <source>Вырезать элемент</source>
        <translation>Cut element</translation>
    </message>
    <message>
        <source>Копировать элемент</source>
        <translation>Copy element</translation>
    </message>
    <message>
        <source>Вставить элемент</source>
        <translation>Paste element</translation>
    </message>
    <message>
        <source>Дублировать элемент</source>
        <translation>Duplicate element</translation>
    </message>
    <message>
        <source>Страница</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Обрезка краев</source>
        <translation>Trim edges</translation>
    </message>
    <message>
        <source>Обрезка краев страницы</source>
        <translation>Trim the edges of the page</translation>
    </message>
    <message>
        <source>Фон страницы</source>
        <translation>Page background</translation>
    </message>
    <message>
        <source>Установка стандартного размера страницы</source>
        <translation>Standard page size</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Тема интерфейса</source>
        <translation>Interface theme</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Параметры принтера</source>
        <translation>Printer settings</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Web-сайт Quillora_QR</source>
        <translation>Quillora_QR web site</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Установка параметров принтера по умолчанию</source>
        <translation>Default printer settings</translation>
    </message>
    <message>
        <source>Проект</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Создание </source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Изображение</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Создать текст</source>
        <translation>New text</translation>
    </message>
    <message>
        <source>Фигура</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Линия</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>QR код</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Создать группу объединенных объектов</source>
        <translation>New group of joined objects</translation>
    </message>
    <message>
        <source>Изменение </source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Порядок</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Положение объекта относительно других</source>
        <translation>Position of the object among the others</translation>
    </message>
    <message>
        <source>Лист</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Тип штриховки фигуры</source>
        <translation>Fill pattern of the shape</translation>
    </message>
    <message>
        <source>Стиль контура фигуры</source>
        <translation>Outline style of the shape</translation>
    </message>
    <message>
        <source>Лист (страница)</source>
        <translation>Sheet (page)</translation>
    </message>
    <message>
        <source>Лист документа</source>
        <translation>Document sheet</translation>
    </message>
    <message>
        <source>Толщина линии</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>  Фон   </source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Изменение фона листа</source>
        <translation>Change the sheet background</translation>
    </message>
    <message>
        <source>Стандарт</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Выбор из стандартных размеров листа</source>
        <translation>Choose a standard sheet size</translation>
    </message>
    <message>
        <source>Отступы (см)</source>
        <translation>Margins (cm)</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Изменение размеров листа</source>
        <translation>Resize the sheet</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Масштаб листа</source>
        <translation>Sheet zoom</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Масштаб 100 %</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation>Fit to window</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Сохранение проекта</source>
        <translation>Saving the project</translation>
    </message>
    <message>
        <source>Открытый проект был изменен</source>
        <translation>The open project was changed</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Шифрование проекта</source>
        <translation>Project encryption</translation>
    </message>
    <message>
        <source>Шифр </source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Шифр (повторный ввод)</source>
        <translation>Key (again)</translation>
    </message>
    <message>
        <source>Включить шифрование</source>
        <translation>Turn encryption on</translation>
    </message>
    <message>
        <source>Надёжная защита (файл читает только эта программа)</source>
        <translation>Strong protection (only this program reads the file)</translation>
    </message>
    <message>
        <source>Обычное шифрование лишь прячет проект от случайного взгляда: тот, кто настойчиво захочет его прочесть, прочтёт и без шифра. Надёжная защита с вашим шифром шифрует файл современным способом: без шифра его не прочесть и незаметно не изменить.</source>
        <translation>The classic cipher only keeps the project from casual eyes: whoever is set on reading it will read it without the key. Strong protection with your key encrypts the file in a modern way: without the key it can be neither read nor changed unnoticed.</translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>пустые данные рисунка</source>
        <translation>empty picture data</translation>
    </message>
    <message>
        <source>данные не являются рисунком формата %1</source>
        <translation>the data are not a picture in the %1 format</translation>
    </message>
    <message>
        <source>размер рисунка не читается (%1)</source>
        <translation>the size of the picture cannot be read (%1)</translation>
    </message>
    <message>
        <source>рисунок %1×%2 пикселей больше допустимого (%3 Мпикс)</source>
        <translation>the picture of %1×%2 pixels is larger than allowed (%3 Mpx)</translation>
    </message>
    <message>
        <source>рисунок %1×%2 пикселей слишком велик, чтобы прочитать его в этом формате (предел %3 МБ)</source>
        <translation>the picture of %1×%2 pixels is too large to read in this format (the limit is %3 MB)</translation>
    </message>
    <message>
        <source>рисунок повреждён или не читается (%1)</source>
        <translation>the picture is damaged or cannot be read (%1)</translation>
    </message>
    <message>
        <source>класс рисунка «%1» не поддерживается</source>
        <translation>the picture class &quot;%1&quot; is not supported</translation>
    </message>
    <message>
        <source>формат рисунка не распознан: поддерживаются JPEG, BMP, XPM, PNG, PBM/PGM/PPM, TIFF, GIF и ICO</source>
        <translation>the picture format is not recognised: JPEG, BMP, XPM, PNG, PBM/PGM/PPM, TIFF, GIF and ICO are supported</translation>
    </message>
    <message>
        <source>нет рисунка</source>
        <translation>no picture</translation>
    </message>
</context>
<context>
    <name>TableFiles</name>
    <message>
        <source>Таблицы (*.csv;*.txt;*.xlsx;*.ods;*.vcf)|*.csv;*.txt;*.xlsx;*.ods;*.vcf|Таблицы CSV (*.csv;*.txt)|*.csv;*.txt|Электронные таблицы (*.xlsx;*.ods)|*.xlsx;*.ods|Контакты vCard (*.vcf)|*.vcf|Все файлы |*.*</source>
        <translation>Tables (*.csv;*.txt;*.xlsx;*.ods;*.vcf)|*.csv;*.txt;*.xlsx;*.ods;*.vcf|CSV tables (*.csv;*.txt)|*.csv;*.txt|Spreadsheets (*.xlsx;*.ods)|*.xlsx;*.ods|vCard contacts (*.vcf)|*.vcf|All files |*.*</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Не удалось открыть файл &quot;%1&quot;: %2</source>
        <translation>Could not open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; слишком большой для надписи (больше 10 МБ)</source>
        <translation>The file &quot;%1&quot; is too large for a text (over 10 MB)</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Tree</name>
    <message>
        <source>Проект</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>Файл контактов «%1», контакт %2 (строка %3): %4</source>
        <translation>The contacts file &quot;%1&quot;, contact %2 (line %3): %4</translation>
    </message>
    <message>
        <source>значение длиннее %1 млн знаков.</source>
        <translation>a value is longer than %1 million characters.</translation>
    </message>
    <message>
        <source>нет строки END:VCARD — файл обрезан или повреждён.</source>
        <translation>there is no END:VCARD line - the file is cut off or damaged.</translation>
    </message>
    <message>
        <source>В файле «%1» нет контактов: это не файл vCard (BEGIN:VCARD).</source>
        <translation>The file &quot;%1&quot; holds no contacts: it is not a vCard file (BEGIN:VCARD).</translation>
    </message>
    <message>
        <source>«%1» не является файлом данных: это папка, канал или устройство.</source>
        <translation>&quot;%1&quot; is not a data file: it is a folder, a pipe or a device.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл контактов «%1»: %2.</source>
        <translation>Could not open the contacts file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Файл контактов «%1» не найден.</source>
        <translation>The contacts file &quot;%1&quot; was not found.</translation>
    </message>
</context>
<context>
    <name>ZipParts</name>
    <message>
        <source>в нём нет части %1</source>
        <translation>it has no part %1</translation>
    </message>
    <message>
        <source>он зашифрован паролем</source>
        <translation>it is encrypted with a password</translation>
    </message>
    <message>
        <source>его часть %1 распаковывается больше чем в %2 МБ</source>
        <translation>its part %1 unpacks to more than %2 MB</translation>
    </message>
    <message>
        <source>его часть %1 не читается: %2</source>
        <translation>its part %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>его часть %1 повреждена: %2</source>
        <translation>its part %1 is damaged: %2</translation>
    </message>
    <message>
        <source>его XML повреждён: %1</source>
        <translation>its XML is damaged: %1</translation>
    </message>
    <message>
        <source>он повреждён: %1</source>
        <translation>it is damaged: %1</translation>
    </message>
    <message>
        <source>его XML обрывается</source>
        <translation>its XML breaks off</translation>
    </message>
    <message>
        <source>его часть распаковывается больше чем в %1 МБ</source>
        <translation>its part unpacks to more than %1 MB</translation>
    </message>
    <message>
        <source>в нём значение или тег длиннее %1 МБ</source>
        <translation>it holds a value or a tag longer than %1 MB</translation>
    </message>
</context>
</TS>
