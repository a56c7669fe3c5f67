/*
 * Creates, selects and edits a picture element on the sheet. PictureCommand() turns a code into
 * one private step, and the steps that edit work on the tree's CurrentElement, returning early
 * when it is not a TImage. A file is decoded into a local TPicture before the project is marked or
 * an element touched, so a failed load leaves the sheet as it was. Replacing or pasting a picture
 * also refreshes the small preview in the panel.
 */
#include "document/picturekind.h"

#include "app/exsystem.h"
#include "app/fileactions.h"
#include "app/tform1.h"
#include "document/core/picturefiles.h"
#include "document/frame.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "platform/platform.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTreeWidget>

// Codes 1 and 2 are not marked here either: create() marks the project itself once the file has
// been decoded, so a cancelled dialog leaves no mark.
void PictureKind::PictureCommand(int code) {
    // Every editing code marks the project modified. Saving the picture to a file and copying it
    // change nothing; replacing from a file or the clipboard marks once there is a new picture.
    if (code >= 3 && (code < 11 || code > 14))
        x_.CheckpointCommand(0);
    switch (code) {
    case 1: create(); break;
    case 2: select(); break;
    case 4: restore(); break;
    case 11: replaceFromFile(); break;
    case 12: save(); break;
    case 13: copyToClipboard(); break;
    case 14: pasteFromClipboard(); break;
    case 15: proportionalFromButton(); break;
    default: break;
    }
}

// Null when there is no current element or it is of another kind, so callers test the result
// before using it.
TImage* PictureKind::current() const {
    return qobject_cast<TImage*>(x_.tree().CurrentElement.data());
}

bool PictureKind::loadPicture(const QString& fileName, const TImage* replaced, TPicture* picture) {
    // The element takes the picture's own size, so it is decoded at that size, within what the
    // other pictures of the sheet leave of the budget.
    QString error;
    auto loaded =
        TPicture::fromFile(fileName, QSize(), pictureBudgetLeft(x_.f1.Panel1, replaced), &error);
    // `*picture` is written only on success. Callers pass a fresh local and change the element
    // only after true comes back.
    if (!loaded) {
        x_.ServiceCommand(21, QCoreApplication::translate(
                                  "PictureKind", "Не удалось загрузить рисунок из файла \"%1\": %2")
                                  .arg(fileName, error));
        return false;
    }
    *picture = std::move(*loaded);
    return true;
}

bool PictureKind::choosePicture(TPicture* picture) {
    FileDialogSpec spec{QCoreApplication::translate("PictureKind", "Открыть рисунок"),
                        openPictureFilter(TPicture::knownFormats()), QString(),
                        OpenPictureDialog1FileName, 1};
    const auto answer = x_.platform.openFileDialog(&x_.f1, spec, true);
    if (!answer || answer->fileNames.isEmpty())
        return false;
    // The name is stored before decoding, so even a file that fails to load is proposed next time.
    OpenPictureDialog1FileName = answer->fileNames.first();
    return loadPicture(OpenPictureDialog1FileName, nullptr, picture);
}

void PictureKind::create() {
    TPicture picture;
    // On this path CurrentElement stays the null that Placement::Action4Execute() put there, which
    // is how that caller knows not to go on to selecting.
    if (!choosePicture(&picture))
        return;
    x_.CheckpointCommand(0);
    Tree& t = x_.tree();
    auto* image = new TImage();
    t.CurrentElement = image;
    ImageProps props;
    props.Picture = picture;
    props.Stretch = true;
    image->setProps(props);
    // The element takes the picture's own pixel size.
    image->setGeometry(t.PlacementX, t.PlacementY, picture.width(), picture.height());
    t.adoptControl(image);
    x_.TreeCommand(7);
}

void PictureKind::restore() {
    x_.tree().restoreControl<TImage>();
}

void PictureKind::select() {
    TForm1& f = x_.f1;
    TImage* image = current();
    x_.CheckpointCommand(1);
    x_.HideEditingPanels();
    if (!image)
        return;
    x_.tree().showKindPanel(f.GroupBox6);
    showPreview(image);
    f.action(QStringLiteral("Action28"))->setChecked(image->props().Proportional);
    // Dragging the frame runs Action0, and Action29 gives the element the frame's bounds less 2 px
    // on every side: a 104 x 54 frame makes a 100 x 50 picture.
    x_.frame().Action0Target = QStringLiteral("Action29");
    x_.FrameCommand(1);
    x_.FrameCommand(3);
}

// The preview shows a small copy, so a very large picture costs its pixels only once.
void PictureKind::showPreview(const TImage* image) {
    // The preview's flags are its own: it stays proportional even when the element is not, so
    // proportionalFromButton() has no need to refresh it.
    TImage* preview = x_.f1.Image6;
    ImageProps p;
    p.Picture = TPicture::fromImage(previewImage(image->picture().image(), preview->size()));
    p.Stretch = true;
    p.Proportional = true;
    p.Transparent = true;
    preview->setProps(p);
}

void PictureKind::replaceFromFile() {
    TImage* image = current();
    TPicture picture;
    // Passing `image` leaves the picture about to be replaced out of the budget count. Without a
    // current picture the file is not read at all.
    if (!image ||
        !loadPicture(x_.files().state(QStringLiteral("FileOpen3")).fileName(), image, &picture))
        return;
    x_.CheckpointCommand(0);
    image->setPicture(picture);
    image->resize(picture.width(), picture.height());
    showPreview(image);
    x_.FrameCommand(3);
}

void PictureKind::save() {
    const TImage* image = current();
    if (!image)
        return;
    const PictureSaveTarget target =
        pictureSaveTarget(x_.files().state(QStringLiteral("FileSaveAs5")).fileName());
    QString error;
    // The message names target.fileName, the name the write was tried with, not the one taken from
    // the dialog.
    if (!writePictureFile(image->picture(), target, &error))
        x_.ServiceCommand(21, QCoreApplication::translate(
                                  "PictureKind", "Не удалось сохранить рисунок в файл \"%1\": %2")
                                  .arg(target.fileName, error));
}

void PictureKind::copyToClipboard() {
    if (const TImage* image = current(); image && !image->picture().isEmpty())
        x_.platform.clipboardSetImage(image->picture().imageForOutput(image->picture().size()));
}

void PictureKind::pasteFromClipboard() {
    TImage* image = current();
    if (!image)
        return;
    if (x_.platform.clipboardHasImage()) {
        const QImage pasted = x_.platform.clipboardImage();
        // A clipboard that reports an image may still deliver a null one; testing the image itself
        // keeps the old picture in that case.
        if (!pasted.isNull()) {
            x_.CheckpointCommand(0);
            ImageProps p = image->props();
            // Unlike replaceFromFile(), this step does not resize the element to the new picture's
            // pixel size.
            p.Picture = TPicture::fromImage(pasted);
            p.Transparent = true;
            image->setProps(p);
        }
    }
    showPreview(image);
    x_.FrameCommand(3);
}

void PictureKind::proportionalFromButton() {
    TImage* image = current();
    if (!image)
        return;
    ImageProps p = image->props();
    p.Proportional = x_.f1.action(QStringLiteral("Action28"))->isChecked();
    image->setProps(p);
    x_.FrameCommand(3);
}
