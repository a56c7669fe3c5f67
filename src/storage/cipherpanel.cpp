// The panel "Шифрование проекта" of the auxiliary window.
#include "app/tform2.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The widgets inside the group are created without a parent; the layouts make them children of
// GroupBox17, which then deletes them with itself. No signal is connected and no box is ticked
// here, so both check boxes start unticked.
void TForm2::buildCipherPanel() {
    GroupBox17 = new QGroupBox;
    GroupBox17->setObjectName(QStringLiteral("GroupBox17"));
    auto* col = new QVBoxLayout(GroupBox17);
    Image10 = new QLabel;
    Image10->setObjectName(QStringLiteral("Image10"));
    Image10->setAlignment(Qt::AlignCenter);
    col->addWidget(Image10);
    Label3 = new QLabel(tr("Шифрование проекта"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    // Works on a copy of the label's font, so only the size changes and the family stays; the
    // label takes it on at setFont.
    QFont title = Label3->font();
    title.setPixelSize(20);
    Label3->setFont(title);
    col->addWidget(Label3);
    auto* form = new QFormLayout;
    auto edit = [form](const char* name, const QString& label) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(name));
        e->setEchoMode(QLineEdit::Password);
        form->addRow(label, e);
        return e;
    };
    LabeledEdit3 = edit("LabeledEdit3", tr("Шифр "));
    LabeledEdit4 = edit("LabeledEdit4", tr("Шифр (повторный ввод)"));
    // Until this call `form` belongs to no widget, so the two edits have no parent; joining `col`
    // gives them to GroupBox17.
    col->addLayout(form);
    CheckBox1 = new QCheckBox(tr("Включить шифрование"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    col->addWidget(CheckBox1);
    CheckBox2 = new QCheckBox(tr("Надёжная защита (файл читает только эта программа)"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    col->addWidget(CheckBox2);
    StaticText2 = new QLabel(
        tr("Обычное шифрование лишь прячет проект от случайного взгляда: тот, кто настойчиво "
           "захочет его прочесть, прочтёт и без шифра. Надёжная защита с вашим шифром шифрует "
           "файл современным способом: без шифра его не прочесть и незаметно не изменить."));
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->setWordWrap(true);
    col->addWidget(StaticText2);
    BitBtn5 = new QPushButton(QStringLiteral("Ok"));
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    col->addWidget(BitBtn5, 0, Qt::AlignHCenter);
    // Takes up the spare height, which would otherwise be spread between the rows above.
    col->addStretch();
    addPanel(GroupBox17);
}
