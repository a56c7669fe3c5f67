// The record navigator and the record view: while the switch is on, the sheet shows the card of
// the chosen row, drawn by the same painters as every output, in a picture laid over the sheet.
// The design itself is never changed by it; a click on the picture goes back to the design.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/treenodes.h"
#include "merge/merge.h"
#include "platform/controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

TImage* Merge::recordView() const {
    return preview_;
}

void Merge::goToRow(qint64 row) {
    if (rowCount() == 0)
        return;
    currentRow_ = std::clamp<qint64>(row, 1, rowCount());
    filling_ = true;
    panel.RowSpin->setValue(int(currentRow_));
    panel.RecordCheck->setChecked(true); // navigating shows the record
    filling_ = false;
    refreshRecordView();
}

void Merge::stepRow(qint64 delta) {
    goToRow(currentRow_ + delta);
}

void Merge::rowNumberChanged() {
    goToRow(panel.RowSpin->value());
}

void Merge::recordSwitchChanged() {
    refreshRecordView();
}

void Merge::refreshRecordView() {
    if (!source_ || currentRow_ < 1 || !panel.RecordCheck->isChecked()) {
        hideRecordView();
        return;
    }
    const std::optional<MergeRow> row = index_.row(*source_, currentRow_);
    if (!row) {
        panel.WarningLabel->setText(source_->error());
        hideRecordView();
        return;
    }
    const MergeDesign design = designFromEditor();
    const MergedCard card = mergeCard(design, FieldColumns(source_->columns()), *row);
    refreshWarnings();
    if (!card.error.isEmpty())
        panel.WarningLabel->setText(
            QCoreApplication::translate("MergeRecord", "Запись %1 не даёт карточку: %2")
                .arg(currentRow_)
                .arg(card.error));
    QStringList lines(panel.WarningLabel->text());
    lines.removeAll(QString());
    for (const QString& warning : card.warnings)
        lines << QCoreApplication::translate("MergeRecord", "Запись %1: %2")
                     .arg(currentRow_)
                     .arg(warning);
    panel.WarningLabel->setText(lines.join(u'\n'));
    if (!preview_) {
        preview_ = new TImage(x_.f1.Panel1);
        preview_->setObjectName(u"MergeRecordView"_s);
        preview_->setToolTip(QCoreApplication::translate(
            "MergeRecord", "Карточка записи; щелчок — вернуться к макету"));
        preview_->OnClick = [this](QWidget*) { panel.RecordCheck->setChecked(false); };
    }
    x_.FrameCommand(0); // the selection frame belongs to the design
    preview_->setPicture(TPicture::fromImage(renderSheet(card.scene)));
    preview_->setGeometry(QRect(QPoint(0, 0), design.scene.Size));
    preview_->show();
    preview_->raise();
}

void Merge::hideRecordView() {
    if (preview_)
        preview_->hide();
}

// The selected element's title when it is a text whose caption takes values from the table.
QString Merge::selectedMergedText() const {
    const QTreeWidgetItem* node = x_.f1.TreeView1->currentItem();
    const auto* control = node ? qobject_cast<const TGraphicControl*>(nodeControl(node)) : nullptr;
    if (!control)
        return {};
    const ControlRecord record = control->record();
    const auto* label = std::get_if<LabelProps>(&record.Props);
    return label && hasFieldSyntax(label->Caption) ? node->text(0) : QString();
}

void Merge::refreshShrinkCheck() {
    const QString title = selectedMergedText();
    filling_ = true;
    panel.ShrinkCheck->setEnabled(link_ && !title.isEmpty());
    panel.ShrinkCheck->setChecked(link_ && !title.isEmpty() && link_->shrinkToFit.contains(title));
    filling_ = false;
}

// The option is kept in the side file, so the project file stays as it is.
void Merge::shrinkChanged() {
    const QString title = selectedMergedText();
    if (!link_ || title.isEmpty())
        return;
    link_->shrinkToFit.removeAll(title);
    if (panel.ShrinkCheck->isChecked())
        link_->shrinkToFit << title;
    saveLink();
    refreshRecordView();
}
