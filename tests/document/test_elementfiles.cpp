#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "storage/history.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QFile>
#include <QImageWriter>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

// Pictures, shapes and decorations with every stored property away from its default survive a
// save and an open: the same tree, the same records, the picture's own bytes.
class ElementFilesTest : public EditorFixture {
  protected:
    QString jpegFile() {
        QImage img(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(4 * x, 5 * y, 100));
        const QString path = platform->tempPath(QStringLiteral("photo.jpg"));
        EXPECT_TRUE(QImageWriter(path, "jpeg").write(img));
        return path;
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QWidget* current() { return x().tree().CurrentElement; }

    // Level, kind and text of every node with its control's record (without its name).
    struct Entry {
        int level;
        int kind;
        QString text;
        std::optional<ControlRecord> record;
    };
    std::vector<Entry> snapshot() const {
        std::vector<Entry> out;
        for (QTreeWidgetItem* n : nodesInOrder(form->TreeView1)) {
            int level = 0;
            for (auto* p = n->parent(); p; p = p->parent())
                ++level;
            Entry e{level, nodeKind(n), n->text(0), std::nullopt};
            if (auto* c = qobject_cast<TGraphicControl*>(nodeControl(n)))
                e.record = c->record();
            out.push_back(std::move(e));
        }
        return out;
    }
};

TEST_F(ElementFilesTest, PicturesShapesAndDecorationsSurviveSaveAndOpen) {
    // A picture from a JPEG, proportional, moved and resized.
    const QString jpeg = jpegFile();
    platform->answerFile(jpeg);
    placeWith(f().ToolButton67, 15, 25);
    f().ToolButton62->click();
    current()->setGeometry(15, 25, 90, 30);
    // A group holding a hatched, coloured triangle with a thick dotted outline, and a raised
    // frame that is hidden.
    click(f().ToolButton17);
    placeKind(68, 120, 40);
    platform->colorAnswers.push_back(0x00336699);
    f().action(QStringLiteral("Action30"))->trigger();
    platform->colorAnswers.push_back(clNavy);
    f().action(QStringLiteral("Action31"))->trigger();
    for (QAction* a : f().PopupMenu6->actions())
        if (a->data().toInt() == 81)
            a->trigger();
    for (QAction* a : f().PopupMenu7->actions())
        if (a->data().toInt() == 89)
            a->trigger();
    f().TrackBar1->setValue(6);
    placeKind(94, 200, 100);
    f().action(QStringLiteral("Action79"))->trigger();
    // A vertical sunken line at the top level, and a pasted (transparent) picture.
    clickNode(x().tree().projectNode());
    placeKind(97, 300, 10);
    platform->answerFile(jpeg);
    placeWith(f().ToolButton67, 330, 30);
    QImage red(5, 5, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0, 128));
    platform->clipboard = red;
    f().action(QStringLiteral("Action27"))->trigger();

    const auto before = snapshot();
    ASSERT_EQ(before.size(), 7u);
    const QString path = platform->tempPath(QStringLiteral("elements.qlrdoc"));
    platform->answerFile(path);
    x().executeFileAction("FileSaveAs1");
    ASSERT_TRUE(QFile::exists(path));

    x().NewProject();
    ASSERT_EQ(nodeTexts().size(), 1);
    platform->answerFile(path);
    f().action(QStringLiteral("Action76"))->trigger();

    const auto after = snapshot();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const Entry& a = before[i];
        const Entry& b = after[i];
        EXPECT_EQ(a.level, b.level) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.text, b.text) << i;
        ASSERT_EQ(a.record.has_value(), b.record.has_value()) << i;
        if (!a.record)
            continue;
        EXPECT_EQ(a.record->ClassName, b.record->ClassName) << i;
        EXPECT_EQ(a.record->Bounds, b.record->Bounds) << i;
        if (const auto* pa = std::get_if<ShapeProps>(&a.record->Props))
            EXPECT_EQ(*pa, std::get<ShapeProps>(b.record->Props)) << i;
        if (const auto* pa = std::get_if<BevelProps>(&a.record->Props))
            EXPECT_EQ(*pa, std::get<BevelProps>(b.record->Props)) << i;
        if (const auto* pa = std::get_if<ImageProps>(&a.record->Props)) {
            const auto& pb = std::get<ImageProps>(b.record->Props);
            EXPECT_EQ(pa->Stretch, pb.Stretch) << i;
            EXPECT_EQ(pa->Proportional, pb.Proportional) << i;
            EXPECT_EQ(pa->Transparent, pb.Transparent) << i;
            EXPECT_EQ(pa->Picture.bytes(), pb.Picture.bytes()) << i;
            // Opened, a picture is decoded at the size it is shown; at full size it is the same.
            EXPECT_EQ(pa->Picture.size(), pb.Picture.size()) << i;
            EXPECT_EQ(
                pa->Picture.imageForOutput(pa->Picture.size())
                    .convertToFormat(QImage::Format_ARGB32),
                pb.Picture.imageForOutput(pb.Picture.size()).convertToFormat(QImage::Format_ARGB32))
                << i;
        }
    }
    // The first picture still carries the JPEG file as it was loaded.
    auto* photo = qobject_cast<TImage*>(nodeControl(nodesInOrder(f().TreeView1).at(1)));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->picture().bytes(), bytesOf(jpeg));
    EXPECT_EQ(photo->picture().className(), QStringLiteral("TJPEGImage"));
    EXPECT_FALSE(x().history().ModifiedFlag);
}
