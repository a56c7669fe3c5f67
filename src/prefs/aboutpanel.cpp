/*
 * Assembles the About panel as one column of widgets inside a group box and supplies its text.
 * buildAboutPanel() fills the memo from aboutLines(), hands the finished box to the auxiliary
 * window and returns raw pointers into it. Those pointers own nothing and are valid only while the
 * box lives. The "Ok" button gets no handler here; the caller connects it.
 */
#include "prefs/aboutpanel.h"

#include "app/tform2.h"
#include "prefs/core/artwork.h"
#include "prefs/core/productinfo.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The description is one text, so that a translation breaks its lines where its own sentences
// need; the version and copyright lines follow it.
QStringList aboutLines() {
    // The Russian text splits into 13 entries, counting the blank second one, and the three added
    // below make 16. A translation may break into another number of lines, so positions counted
    // from the top are not fixed.
    QStringList lines =
        QCoreApplication::translate(
            "AboutPanel", "Программа для быстрого создания документов, содержащих QR-код .\n"
                          "\n"
                          "Программа предназначена для создания как отдельных двумерных QR \n"
                          "кодов, так и документов различного формата, которые содержат QR код \n"
                          "(визитные карточки, бейджи, ценники, рекламные объявления и прочее). \n"
                          "Простой и удобный интерфейс позволяет создать документ хорошего \n"
                          "качества с элементами дизайна, надписями, графическими \n"
                          "изображениями и прочим. \n"
                          "Программа ориентирована на пользователей не обладающих навыками \n"
                          "компьютерного дизайна.\n"
                          "Проект может быть сохранен в виде специализированного файла.\n"
                          "Результат (графическое изображение) может быть выведен в виде \n"
                          "стандартных графических файлов, в буфер обмена или на печать. ")
            .split(QLatin1Char('\n'));
    // The empty entry leaves a blank line before the version. %1 is filled in after translation,
    // so a translated text has to keep that marker.
    lines
        << QString()
        << QCoreApplication::translate("AboutPanel", "Quillora_QR версия %1 ").arg(kProductVersion)
        << QStringLiteral("© Quillora, 2026");
    return lines;
}

AboutPanel buildAboutPanel(TForm2& form) {
    AboutPanel p;
    p.GroupBox18 = new QGroupBox;
    p.GroupBox18->setObjectName(QStringLiteral("GroupBox18"));
    // The layout belongs to the group box, so each addWidget() below also makes the box the parent
    // of a widget created without one.
    auto* col = new QVBoxLayout(p.GroupBox18);
    col->setContentsMargins(9, 9, 9, 9);

    p.Image11 = new QLabel;
    p.Image11->setObjectName(QStringLiteral("Image11"));
    p.Image11->setAlignment(Qt::AlignCenter);
    p.Image11->setPixmap(QPixmap::fromImage(drawAboutBanner()));
    col->addWidget(p.Image11);

    p.Label4 = new QLabel(QStringLiteral("Quillora_QR "));
    p.Label4->setObjectName(QStringLiteral("Label4"));
    p.Label4->setAlignment(Qt::AlignCenter);
    p.Label4->setWordWrap(true);
    QFont title = p.Label4->font();
    title.setPixelSize(30);
    p.Label4->setFont(title);
    col->addWidget(p.Label4);

    p.Memo1 = new QPlainTextEdit;
    p.Memo1->setObjectName(QStringLiteral("Memo1"));
    p.Memo1->setReadOnly(true);
    // The height is fixed whatever the length of the text; lines that do not fit are reached by
    // scrolling.
    p.Memo1->setFixedHeight(107);
    p.Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth); // long lines wrap at the box
    p.Memo1->setPlainText(aboutLines().join(QLatin1Char('\n')));
    col->addWidget(p.Memo1);

    p.BitBtn6 = new QPushButton(QStringLiteral("Ok"));
    p.BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    p.BitBtn6->setFixedSize(102, 42);
    col->addWidget(p.BitBtn6, 0, Qt::AlignRight | Qt::AlignBottom);

    form.addPanel(p.GroupBox18);
    return p;
}
