#include "storage/storage.h"

#include "app/exsystem.h"
#include "app/project.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "sheet/sheet.h"
#include "storage/ciphercommand.h"
#include "storage/core/cipher.h"
#include "storage/core/classcodec.h"
#include "storage/core/projectfile.h"

#include <QAction>
#include <QRandomGenerator>
#include <QTreeWidget>

using namespace storage;

void Storage::StorageCommand(int code, const QString& fileName) {
    switch (code) {
    case 11: writeProject(fileName); break;
    case 12: readProject(fileName); break;
    case 13: readIntoGroup(fileName); break;
    case 21: cutOrCopy(true); break;
    case 22: cutOrCopy(false); break;
    case 23: paste(); break;
    case 24: duplicate(); break;
    default: break;
    }
}

QString Storage::temporaryName() {
    return QStringLiteral("ID") + x_.platform.newGuid();
}

namespace {

int depthOf(const QTreeWidgetItem* node) {
    int depth = 0;
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

ElementRecord recordOf(const QTreeWidgetItem* node) {
    ElementRecord r{depthOf(node), nodeKind(node), node->text(0), std::nullopt};
    if (hasControl(r.kind))
        if (auto* control = qobject_cast<TGraphicControl*>(nodeControl(node)))
            r.control = control->record();
    return r;
}

} // namespace

ElementRecordSet Storage::WriteElements(QTreeWidgetItem* node) {
    ElementRecordSet records;
    if (!node)
        return records;
    records.push_back(recordOf(node));
    for (QTreeWidgetItem* n : descendants(node))
        records.push_back(recordOf(n));
    for (ElementRecord& r : records) {
        if (hasControl(r.kind) && !r.control) // a kind whose control is not stored yet
            r.control = defaultControl(classNameForKind(r.kind).value_or("TImage"));
        if (r.control)
            r.control->Name = temporaryName();
    }
    return records;
}

void Storage::ReadElements(int mode, const ElementRecordSet& records, QTreeWidgetItem* target) {
    Tree& t = x_.tree();
    t.selectNode(target);
    QTreeWidgetItem* first = nullptr;
    int prev = 0;
    for (size_t r = 0; r < records.size(); ++r) {
        const ElementRecord& rec = records[r];
        if (r == 0) {
            prev = rec.level;
            if (mode == 13)
                x_.TreeCommand(21);
            else if (mode == 14)
                x_.TreeCommand(1);
            first = t.selectedNode();
        } else if (rec.level > prev) {
            x_.TreeCommand(2);
            prev = rec.level;
        } else {
            for (; rec.level < prev; --prev)
                if (QTreeWidgetItem* sel = t.selectedNode(); sel && sel->parent())
                    t.selectNode(sel->parent());
            x_.TreeCommand(1);
        }
        QTreeWidgetItem* node = t.selectedNode();
        setNodeKind(node, rec.kind);
        node->setText(0, rec.text);
        if (!rec.control)
            continue;
        t.CurrentKind = rec.kind;
        t.Restoring = &*rec.control;
        x_.KindDispatch(4);
        t.Restoring = nullptr;
        if (QWidget* control = nodeControl(node); control && mode == 14)
            control->move(control->pos() + QPoint(10, 10));
    }
    if (mode == 12 && target)
        for (QTreeWidgetItem* n : descendants(target))
            n->setExpanded(false);
    t.selectNode(first ? first : target);
    t.restack();
}

// --- Project files

void Storage::writeProject(const QString& fileName) {
    TForm1& f = x_.f1;
    Tree& t = x_.tree();
    QTreeWidgetItem* start = t.selectedNode() ? t.selectedNode() : t.projectNode();
    if (start && start == t.projectNode())
        t.showThumbnail();
    ProjectStream p;
    p.title = x_.project().ProductTitle;
    p.startText = start ? start->text(0) : QString();
    p.thumbnail = f.Image7->record();
    p.elements = WriteElements(start);
    p.rightEdge = f.Splitter2->x();
    p.bottomEdge = f.Splitter3->y();
    p.sheetColor = x_.sheet().sheetColor();
    p.backgroundShown = !f.Image1->isHidden();
    p.background = f.Image1->record();
    const QPoint mouse = x_.platform.cursorPos();
    const std::int64_t check = mixCheckValue(x_.platform.nowMs(), mouse.x(), mouse.y(),
                                             QRandomGenerator::system()->generate64());
    QByteArray stream = encodeProjectStream(p);
    appendTrailer(stream, check);
    encipherProject(stream, x_.cipher().ProjectKey, fileBuffer_);
    const QString error = writeProjectFile(fileName, fileBuffer_);
    LastSucceeded = error.isEmpty();
    if (!LastSucceeded)
        x_.ServiceCommand(21, error);
}

// Reads and decodes the whole file; on any problem shows its message and gives nothing.
std::optional<ProjectStream> Storage::load(const QString& fileName) {
    ProjectFileRead r = readProjectFile(fileName, x_.cipher().ProjectKey);
    LastSucceeded = r.status == ReadStatus::Ok;
    if (r.status == ReadStatus::WrongKey)
        x_.CipherCommand(4);
    else if (!LastSucceeded)
        x_.ServiceCommand(21, r.error);
    return std::move(r.project);
}

void Storage::applySheet(const ProjectStream& p) {
    TForm1& f = x_.f1;
    f.setSheetSize(p.rightEdge - f.Panel1->x(), p.bottomEdge - f.Panel1->y());
    x_.sheet().setSheetColor(p.sheetColor);
    f.Image1->applyRecord(p.background);
    f.Image1->setVisible(p.backgroundShown);
}

void Storage::readProject(const QString& fileName) {
    const std::optional<ProjectStream> p = load(fileName);
    if (!p)
        return;
    Tree& t = x_.tree();
    x_.TreeCommand(12);
    x_.ProjectNodeCommand(1);
    x_.project().ProductTitle = p->title;
    if (const auto* thumb = std::get_if<ImageProps>(&p->thumbnail.Props))
        x_.f1.Image7->setPicture(thumb->Picture);
    QTreeWidgetItem* root = t.selectedNode();
    ReadElements(12, p->elements, root);
    setNodeKind(root, kProjectNodeKind);
    applySheet(*p);
    x_.f1.TreeView1->expandAll();
    t.CurrentContainer = root;
    t.selectNode(root);
    x_.FrameCommand(0);
    x_.TreeCommand(6);
}

void Storage::readIntoGroup(const QString& fileName) {
    Tree& t = x_.tree();
    QTreeWidgetItem* group = t.selectedNode();
    if (!group || group == t.projectNode())
        return;
    const std::optional<ProjectStream> p = load(fileName);
    if (!p)
        return;
    for (QTreeWidgetItem* n : descendants(group)) {
        // The sheet owns the controls; freeing one takes it off the sheet.
        std::unique_ptr<QWidget> control(nodeControl(n));
    }
    t.forgetSubtree(group);
    qDeleteAll(group->takeChildren());
    if (const auto* thumb = std::get_if<ImageProps>(&p->thumbnail.Props))
        x_.f1.Image7->setPicture(thumb->Picture);
    ReadElements(12, p->elements, group);
    setNodeKind(group, kGroupKind);
    group->setExpanded(true);
    for (QTreeWidgetItem* n : descendants(group))
        n->setExpanded(true);
    t.CurrentContainer = group->parent();
    t.selectNode(group);
    x_.FrameCommand(0);
    x_.TreeCommand(6);
}

// --- Element clipboard

void Storage::cutOrCopy(bool cut) {
    Tree& t = x_.tree();
    QTreeWidgetItem* node = t.selectedNode();
    if (!node || nodeKind(node) == kProjectNodeKind)
        return;
    x_.f1.action(QStringLiteral("Action67"))->setEnabled(true);
    ElementClipboard = encodeElementRecordSet(WriteElements(node));
    if (cut)
        x_.TreeCommand(10);
}

void Storage::paste() {
    if (ElementClipboard.isEmpty())
        return;
    // Pasted pictures share what the pictures on the sheet leave of the budget.
    const RecordSetResult r =
        decodeElementRecordSet(ElementClipboard, pictureBudgetLeft(x_.f1.Panel1));
    if (!r.records) {
        x_.ServiceCommand(21, r.error);
        return;
    }
    ReadElements(13, *r.records, x_.tree().selectedNode());
}

void Storage::duplicate() {
    QTreeWidgetItem* node = x_.tree().selectedNode();
    if (!node || nodeKind(node) == kProjectNodeKind)
        return;
    ReadElements(14, WriteElements(node), node);
    x_.TreeCommand(6);
}
