// The record navigator and the record view: while the switch is on, the sheet shows the card of
// the chosen row, drawn by the same painters as every output, in a picture laid over the sheet.
// The design itself is never changed by it; a click on the picture goes back to the design.
#include "app/exsystem.h"
#include "app/tform1.h"
#include "merge/merge.h"
#include "platform/controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>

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
