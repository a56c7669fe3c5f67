// Qt's file dialog as the program sets it up.
#include "platform/qtplatform.h"
#include "prefs/core/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(FileDialogDiag, Texts) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installTranslations(*qApp, QStringLiteral("ru"));
    QFileDialog dlg;
    prepareFileDialog(dlg, {QStringLiteral("О&ткрыть проект"), QStringLiteral("Файлы Quillora (*.qlrdoc)|*.QlrDoc|Все файлы |*.*"), {}, {}, 1}, QFileDialog::AcceptOpen, false);
    dlg.setDirectory(QDir::tempPath());
    dlg.show();
    QTest::qWait(300);
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) std::cout << "label " << l->text().toStdString() << "\n";
        if (auto* b = qobject_cast<QAbstractButton*>(w)) std::cout << "button " << b->text().toStdString() << " / " << b->toolTip().toStdString() << "\n";
        if (auto* c = qobject_cast<QComboBox*>(w)) for (int i=0;i<c->count();++i) std::cout << "combo " << c->itemText(i).toStdString() << "\n";
        if (auto* t = qobject_cast<QTreeView*>(w)) {
            auto* m = t->model();
            for (int c=0;c<m->columnCount();++c) std::cout << "header " << m->headerData(c, Qt::Horizontal).toString().toStdString() << "\n";
            QModelIndex root = t->rootIndex();
            for (int r=0;r<std::min(5,m->rowCount(root));++r) { for (int c=0;c<m->columnCount();++c) std::cout << m->index(r,c,root).data().toString().toStdString() << " | "; std::cout << "\n"; }
        }
    }
    QImage shot = dlg.grab().toImage(); shot.save("/tmp/editor-a-filedialog.png");
}
