// "Картинки из колонок" of the data panel: which picture elements of the design show each row's
// picture from a column, and how it fills their frames. The choice is kept in the side file, so
// the project file stays as it is; the record view shows the row's picture at once.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "merge/merge.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

QString fitCaption(PictureFit fit) {
    return fit == PictureFit::Fill
               ? QCoreApplication::translate("MergePictures", "заполнить (обрезать по рамке)")
               : QCoreApplication::translate("MergePictures", "как у элемента");
}

// The titles of the design's picture elements, in tree order.
QStringList pictureTitles(const MergeDesign& design) {
    QStringList titles;
    for (size_t i = 0; i < design.elements.size(); ++i)
        if (std::holds_alternative<ImageProps>(design.scene.Elements[i].Props))
            titles << design.elements[i].title;
    return titles;
}

void refill(QComboBox* box, const QStringList& items, const QString& preferred) {
    const QString keep = preferred.isEmpty() ? box->currentText() : preferred;
    box->clear();
    box->addItems(items);
    if (const int at = box->findText(keep); at >= 0)
        box->setCurrentIndex(at);
}

} // namespace

void Merge::refreshPictures() {
    const bool rows = link_ && source_;
    const MergeDesign design = designFromEditor();
    const QTreeWidgetItem* selected = x_.f1.TreeView1->currentItem();
    const QStringList titles = pictureTitles(design);
    const QString chosen =
        selected && titles.contains(selected->text(0)) ? selected->text(0) : QString();
    filling_ = true;
    refill(panel.PictureElementBox, titles, chosen);
    refill(panel.PictureColumnBox, source_ ? source_->columns() : QStringList(), {});
    const int row = panel.PicturesList->currentRow();
    panel.PicturesList->clear();
    if (link_)
        for (const PictureColumn& p : link_->pictures)
            panel.PicturesList->addItem(
                u"%1 ← %2 (%3)"_s.arg(p.element, p.column, fitCaption(p.fit)));
    panel.PicturesList->setCurrentRow(std::min(row, panel.PicturesList->count() - 1));
    panel.PictureAddButton->setEnabled(rows && !titles.isEmpty() &&
                                       panel.PictureColumnBox->count() > 0);
    panel.PictureRemoveButton->setEnabled(link_ && panel.PicturesList->count() > 0);
    filling_ = false;
}

// The chosen element takes its pictures from the chosen column, with the chosen fit; an element
// chosen again has its column replaced.
void Merge::addPictureColumn() {
    if (!link_ || !source_ || panel.PictureElementBox->currentText().isEmpty() ||
        panel.PictureColumnBox->currentText().isEmpty())
        return;
    const PictureColumn entry{panel.PictureElementBox->currentText(),
                              panel.PictureColumnBox->currentText(),
                              PictureFit(panel.PictureFitBox->currentData().toInt())};
    auto& pictures = link_->pictures;
    auto same = std::find_if(pictures.begin(), pictures.end(),
                             [&](const PictureColumn& p) { return p.element == entry.element; });
    if (same != pictures.end())
        *same = entry;
    else
        pictures.push_back(entry);
    saveLink();
    refreshPictures();
    refreshWarnings();
    refreshRecordView();
}

void Merge::removePictureColumn() {
    const int row = panel.PicturesList->currentRow();
    if (!link_ || row < 0 || row >= int(link_->pictures.size()))
        return;
    link_->pictures.erase(link_->pictures.begin() + row);
    saveLink();
    refreshPictures();
    refreshWarnings();
    refreshRecordView();
}

// Entries the design or the table cannot serve: an element renamed or removed, a column gone.
QString Merge::pictureWarnings(const MergeDesign& design) const {
    if (!link_ || !source_)
        return {};
    QStringList lines;
    const QStringList titles = pictureTitles(design);
    for (const PictureColumn& p : link_->pictures)
        if (!titles.contains(p.element))
            lines << QCoreApplication::translate(
                         "MergePictures", "Рисунка «%1» нет в макете: картинки из столбца «%2» "
                                          "не показываются.")
                         .arg(p.element, p.column);
    for (const QString& column : unknownPictureColumns(design, FieldColumns(source_->columns())))
        lines << QCoreApplication::translate("MergePictures",
                                             "Столбца рисунков «%1» нет в таблице: строки не дадут "
                                             "карточек.")
                     .arg(column);
    return lines.join(u'\n');
}
