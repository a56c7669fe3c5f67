#include "storage/storage.h"

#include "app/exsystem.h"
#include "app/project.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "sheet/core/projectexport.h"
#include "sheet/sheet.h"
#include "storage/ciphercommand.h"
#include "storage/core/cipher.h"
#include "storage/core/classcodec.h"
#include "storage/core/elementcopies.h"
#include "storage/core/projectfile.h"
#include "storage/history.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QTreeWidget>

using namespace storage;

void Storage::StorageCommand(int code, const QString& fileName) {
    // A file operation runs nested commands (reading a project commits a checkpoint, which
    // writes a file of its own); only its own outcome counts, so it is recorded last.
    switch (code) {
    case 11: LastSucceeded = writeProject(fileName); break;
    case 12: LastSucceeded = readProject(fileName); break;
    case 13: LastSucceeded = readIntoGroup(fileName); break;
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

ElementRecord recordOf(const QTreeWidgetItem* node, int level) {
    ElementRecord r{level, nodeKind(node), node->text(0), std::nullopt};
    if (hasControl(r.kind))
        if (auto* control = qobject_cast<TGraphicControl*>(nodeControl(node)))
            r.control = control->record();
    return r;
}

// While a record set is read, the tree view does no work per new node: it neither scrolls to
// the node (which walks all of its ancestors) nor hears of each change of the current node
// (each of which lays out every visible row again). Either made reading quadratic, in the depth
// of the nesting or in the number of nodes. The reader's final selection, made after this,
// lays the view out and scrolls once.
class QuietTreeView {
  public:
    QuietTreeView(Tree& tree, QTreeWidget* view)
        : tree_(tree), selection_(view->selectionModel()),
          selectionSignals_(selection_->blockSignals(true)) {
        tree_.QuietSelection = true;
    }
    ~QuietTreeView() {
        tree_.QuietSelection = false;
        selection_->blockSignals(selectionSignals_);
    }
    QuietTreeView(const QuietTreeView&) = delete;
    QuietTreeView& operator=(const QuietTreeView&) = delete;

  private:
    Tree& tree_;
    QItemSelectionModel* selection_;
    bool selectionSignals_;
};

// The open nodes of a read: from the first record down to the last one read, with their levels
// and depths in the tree.
struct OpenNode {
    int level;
    int depth;
    QTreeWidgetItem* node;
};

// The node that takes a record of `level`: the deepest open node above that level and above
// the deepest nesting allowed; the nodes below it are closed. However the levels of a foreign
// file jump, every record lands below the first one, so what is shown is what the next save
// writes.
QTreeWidgetItem* parentFor(std::vector<OpenNode>& open, int level) {
    while (open.size() > 1 && (open.back().level >= level || open.back().depth >= kMaxNestingDepth))
        open.pop_back();
    return open.back().node;
}

} // namespace

ElementRecordSet Storage::WriteElements(QTreeWidgetItem* node) {
    ElementRecordSet records;
    if (!node)
        return records;
    // Depth-first pre-order with the levels counted on the way down: no walk up to the root for
    // every node, however deep the groups nest.
    std::vector<std::pair<const QTreeWidgetItem*, int>> pending{{node, depthOf(node)}};
    while (!pending.empty()) {
        const auto [n, level] = pending.back();
        pending.pop_back();
        records.push_back(recordOf(n, level));
        for (int i = n->childCount() - 1; i >= 0; --i)
            pending.emplace_back(n->child(i), level + 1);
    }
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
    std::optional<QuietTreeView> quiet(std::in_place, t, x_.f1.TreeView1);
    // The first node added below an expanded node makes the view lay itself out again later,
    // and until then it only takes note of expansions and changes: one layout for the whole
    // read instead of one for every level of nesting.
    if (mode == 12 && target)
        target->setExpanded(true);
    t.selectNode(target);
    QTreeWidgetItem* first = nullptr;
    std::vector<OpenNode> open;
    for (size_t r = 0; r < records.size(); ++r) {
        const ElementRecord& rec = records[r];
        if (r == 0) {
            if (mode == 13)
                x_.TreeCommand(21);
            else if (mode == 14)
                x_.TreeCommand(1);
            first = t.selectedNode();
            open.push_back({rec.level, depthOf(first), first});
        } else {
            if (QTreeWidgetItem* parent = parentFor(open, rec.level); t.selectedNode() != parent)
                t.selectNode(parent);
            x_.TreeCommand(2);
            open.push_back({rec.level, open.back().depth + 1, t.selectedNode()});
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
    quiet.reset();
    t.selectNode(first ? first : target);
    t.restack();
}

// --- Project files

bool Storage::writeProject(const QString& fileName) {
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
    // The edges as the sheet lies in the work area at 100 %, whatever the zoom.
    p.rightEdge = f.Panel1->x() + f.Panel1->width();
    p.bottomEdge = f.Panel1->y() + f.Panel1->height();
    p.sheetColor = x_.sheet().sheetColor();
    p.backgroundShown = !f.Image1->isHidden();
    p.background = f.Image1->record();
    const QPoint mouse = x_.platform.cursorPos();
    const std::int64_t check = mixCheckValue(x_.platform.nowMs(), mouse.x(), mouse.y(),
                                             QRandomGenerator::system()->generate64());
    QByteArray stream = encodeProjectStream(p);
    appendTrailer(stream, check);
    CipherProc& cipher = x_.cipher();
    encipherProject(stream, cipher.ProjectKey, fileBuffer_);
    if (cipher.sealsFiles() && !seal(fileBuffer_)) {
        x_.ServiceCommand(21, QCoreApplication::translate(
                                  "Storage", "Не хватает памяти, чтобы вычислить ключ защиты: "
                                             "файл «%1» не записан.")
                                  .arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    const QString error = writeProjectFile(fileName, fileBuffer_, x_.platform.fileWriter());
    if (!error.isEmpty())
        x_.ServiceCommand(21, error);
    return error.isEmpty();
}

// Wraps the classic bytes of a file in the seal: a checkpoint under the key derived once for the
// run, a project file under a key of its own salt, derived now.
bool Storage::seal(QByteArray& fileBytes) {
    CipherProc& cipher = x_.cipher();
    std::optional<SealKey> fresh;
    const SealKey* key = nullptr;
    if (x_.history().Committing) {
        key = cipher.checkpointSealKey();
    } else {
        fresh = SealKey::derive(cipher.ProjectKey, interactiveSealLimits());
        key = fresh ? &*fresh : nullptr;
    }
    if (!key)
        return false;
    fileBytes = sealBytes(fileBytes, *key);
    return true;
}

// Reads and decodes the whole file; on any problem shows its message and gives nothing. A file
// that needs another key than the one in force asks for it (not while undo or redo reads a
// checkpoint); cancelling that leaves everything as it was.
std::optional<ProjectStream> Storage::load(const QString& fileName, bool adoptKey) {
    CipherProc& cipher = x_.cipher();
    ProjectFileRead r = readProjectFile(fileName, cipher.ProjectKey, cipher.knownSealKey());
    if (r.status == ReadStatus::WrongKey && !x_.history().HistoryBusy) {
        std::optional<ProjectFileRead> asked = cipher.readWithAskedKey(fileName, r, adoptKey);
        if (!asked)
            return std::nullopt;
        r = std::move(*asked);
    }
    // A file whose trailer check fails is reported as the cipher panel words it, with the name.
    if (r.status == ReadStatus::WrongKey || r.status == ReadStatus::Cut)
        x_.cipher().CipherCommand(4, fileName);
    else if (r.status != ReadStatus::Ok)
        x_.ServiceCommand(21, r.error);
    return std::move(r.project);
}

void Storage::applySheet(const ProjectStream& p) {
    TForm1& f = x_.f1;
    const QSize size = sheetSizeFromEdges(p.rightEdge, p.bottomEdge, f.Panel1->pos());
    f.setSheetSize(size.width(), size.height());
    x_.sheet().setSheetColor(p.sheetColor);
    f.Image1->applyRecord(p.background);
    f.Image1->setVisible(p.backgroundShown);
}

bool Storage::readProject(const QString& fileName) {
    const std::optional<ProjectStream> p = load(fileName, true);
    if (!p)
        return false;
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
    return true;
}

bool Storage::readIntoGroup(const QString& fileName) {
    Tree& t = x_.tree();
    QTreeWidgetItem* group = t.selectedNode();
    if (!group || group == t.projectNode())
        return false;
    const std::optional<ProjectStream> p = load(fileName, false);
    if (!p)
        return false;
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
    return true;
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
    QTreeWidgetItem* top = x_.tree().selectedNode();
    nameCopies(top);
    showPaste(top);
    // The copy becomes the selection, as a duplicate does: its frame shows where it went.
    x_.TreeCommand(6);
}

void Storage::duplicate() {
    QTreeWidgetItem* node = x_.tree().selectedNode();
    if (!node || nodeKind(node) == kProjectNodeKind)
        return;
    ReadElements(14, WriteElements(node), node);
    nameCopies(x_.tree().selectedNode());
    x_.TreeCommand(6);
}

// Every node of a pasted or duplicated subtree takes the next free name of its own.
void Storage::nameCopies(QTreeWidgetItem* top) {
    if (!top)
        return;
    QList<QTreeWidgetItem*> copies = descendants(top);
    copies.prepend(top);
    QSet<QString> taken;
    for (QTreeWidgetItem* n : nodesInOrder(x_.f1.TreeView1))
        if (!isInSubtree(n, top))
            taken.insert(n->text(0));
    for (QTreeWidgetItem* n : copies) {
        const QString name = copyName(n->text(0), taken);
        n->setText(0, name);
        taken.insert(name);
    }
}

// A paste that would cover elements of the sheet exactly (a copy pasted over its original) is
// moved right and down until it is seen; a cut element pasted back returns to its place.
void Storage::showPaste(QTreeWidgetItem* top) {
    if (!top)
        return;
    std::vector<QWidget*> pasted;
    std::vector<QRect> pastedPlaces;
    std::vector<QRect> present;
    for (QTreeWidgetItem* n : nodesInOrder(x_.f1.TreeView1)) {
        QWidget* control = nodeControl(n);
        if (!control)
            continue;
        if (isInSubtree(n, top)) {
            pasted.push_back(control);
            pastedPlaces.push_back(control->geometry());
        } else {
            present.push_back(control->geometry());
        }
    }
    const QPoint offset = pasteOffset(pastedPlaces, present);
    for (QWidget* control : pasted)
        control->move(control->pos() + offset);
}
