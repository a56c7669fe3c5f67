/*
 * Builds projects in memory, writes them as real files, drives the editor's open and save commands
 * with them, and reads the outcome back in forms that compare easily. A usual path is crafted(),
 * writeFile(), openFile(), then treeView() before and after some step; saveAs() followed by
 * readFile() checks the other direction without the editor's own reader state.
 */
#pragma once
// The editor with helpers for project files: a crafted project with nested groups, texts with
// non-default properties and a background, and a view of the tree and sheet to compare.
#include "app/project.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "storage/core/classcodec.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"
#include "storage/history.h"
#include "storage/storage.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QTreeWidget>

class StorageFixture : public EditorFixture {
  protected:
    // The three bytes of Color differ, so swapped colour channels would show. The labels all get
    // the name LabelX; tell them apart by caption.
    static ControlRecord label(const QString& caption, int left, int top) {
        LabelProps p;
        p.Caption = caption;
        p.Alignment = TAlignment::taRightJustify;
        p.Color = 0x00112233;
        p.Font.Color = clRed;
        p.Font.Height = -18;
        p.Font.Style = fsItalic;
        p.Transparent = false;
        return {"TLabel", "LabelX", {left, top, 90, 24, true}, p};
    }

    static TPicture picture(QColor colour) {
        QImage img(8, 6, QImage::Format_RGB32);
        img.fill(colour);
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        QImageWriter(&buf, "png").write(img);
        return *TPicture::fromBytes(bytes);
    }

    // Project: a text, a group with a text and a nested group holding a text, another text.
    static storage::ProjectStream crafted() {
        storage::ProjectStream p;
        p.title = "Quillora_QR";
        p.startText = "Проект";
        p.thumbnail = *storage::defaultControl("TImage");
        p.thumbnail.Name = "Image7";
        // The first number is the depth: a node belongs to the nearest earlier one that is a level
        // higher. "Третий" at 3 lies in "Вложенная", and "Четвёртый" at 1 leaves both groups and
        // returns to the root.
        p.elements = {{0, 0, "Проект", std::nullopt},
                      {1, 2, "Первый", label("один", 10, 10)},
                      {1, 169, "Группа", std::nullopt},
                      {2, 2, "Второй", label("два", 50, 60)},
                      {2, 169, "Вложенная", std::nullopt},
                      {3, 2, "Третий", label("три", 100, 120)},
                      {1, 2, "Четвёртый", label("четыре", 200, 20)}};
        // The edges are 325 and 225: the background's 300 by 200 plus 25 each way.
        p.rightEdge = 25 + 300;
        p.bottomEdge = 25 + 200;
        p.sheetColor = 0x00E0F0FF;
        p.backgroundShown = true;
        ImageProps bg;
        bg.Picture = picture(Qt::cyan);
        bg.Stretch = true;
        p.background = {"TImage", "Image1", {0, 0, 300, 200, true}, bg};
        return p;
    }

    QString writeFile(const QString& name, const storage::ProjectStream& p,
                      const QByteArray& key = DefaultProjectKey()) {
        const QString path = platform->tempPath(name);
        const QByteArray bytes =
            storage::encodeProjectFile(storage::encodeProjectStream(p), key, 0x5A17C3E99B04D2F1);
        EXPECT_EQ(storage::writeProjectFile(path, bytes), QString());
        return path;
    }

    storage::ProjectStream readFile(const QString& path,
                                    const QByteArray& key = DefaultProjectKey()) {
        // A failed read is recorded and gives an empty project, so the caller can go on without
        // dereferencing nothing.
        storage::ProjectFileRead r = storage::readProjectFile(path, key);
        EXPECT_EQ(r.status, storage::ReadStatus::Ok) << r.error.toStdString();
        return r.project.value_or(storage::ProjectStream{});
    }

    // Opens the file through the "Открыть" action as the user does.
    void openFile(const QString& path) {
        // The answer must be in place first, because trigger() runs the action before it returns.
        platform->answerFile(path);
        f().action("Action76")->trigger();
    }

    void saveAs(const QString& path) {
        platform->answerFile(path);
        x().executeFileAction("FileSaveAs1");
    }

    // Level, kind and text of every node, and the label captions, in tree order.
    QStringList treeView() const {
        QStringList out;
        for (QTreeWidgetItem* n : nodesInOrder(form->TreeView1)) {
            int level = 0;
            for (auto* p = n->parent(); p; p = p->parent())
                ++level;
            // The text goes in last, so a "%1" typed in a node is not taken for a placeholder.
            QString line = QStringLiteral("%1 %2 %3").arg(level).arg(nodeKind(n)).arg(n->text(0));
            if (auto* l = qobject_cast<TLabel*>(nodeControl(n)))
                line += " [" + l->caption() + "]";
            out << line;
        }
        return out;
    }

    QList<QWidget*> sheetControlsInStackingOrder() const {
        QList<QWidget*> out;
        // Qt moves a raised widget to the end of its parent's child list, so this order runs from
        // the bottom up.
        for (QObject* o : form->Panel1->children())
            if (auto* l = qobject_cast<TLabel*>(o))
                out << l;
        return out;
    }

    bool messageShown(const QString& part) {
        // The panel must be the one on view, so text left in a hidden label does not count. An
        // empty `part` matches any message.
        TForm2& f2 = x().f2;
        return f2.isVisible() && f2.currentPanel() == f2.GroupBox11 &&
               f2.Label2->text().contains(part);
    }
};
