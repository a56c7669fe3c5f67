/*
 * Creates, selects and edits a text label on the sheet. The panel's memo and the label's caption
 * are kept equal: selecting copies the caption into the memo, and typing or loading a file reaches
 * the caption through Memo3Change(). The other steps copy the label's properties, change what they
 * need and set them back. TextBackgroundMemory links selection, the background dialog and the
 * transparency button, so an opaque background can be given back.
 */
#include "document/textkind.h"

#include "app/exsystem.h"
#include "app/fileactions.h"
#include "app/tform1.h"
#include "document/core/fontsize.h"
#include "document/core/textfile.h"
#include "document/frame.h"
#include "document/tree.h"
#include "document/treenodes.h"
#include "platform/controls.h"
#include "platform/platform.h"

#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {
// Remembered in place of the label's own colour when a transparent label is selected, so it
// becomes the background if transparency is then switched off.
constexpr TColor kTransparentMemory = 0x808080;
}

void TextKind::TextCommand(int code) {
    // The dialog commands mark the project themselves, and only when they change it: a cancelled
    // or unchanged font or colour, a saved text file and a loaded one equal to the caption are
    // no change (a loaded text reaches the caption through the memo, which marks it).
    if (code != 2 && (code < 10 || code > 14))
        x_.CheckpointCommand(0);
    switch (code) {
    case 1: create(); break;
    case 2: select(); break;
    case 4: restore(); break;
    case 9: followFrame(); break;
    case 10: chooseFont(); break;
    case 11: loadFile(); break;
    case 12: saveFile(); break;
    case 13: chooseTextColor(); break;
    case 14: chooseBackground(); break;
    case 15: transparencyFromButton(); break;
    case 16: alignmentFromButtons(); break;
    default: break;
    }
}

TLabel* TextKind::current() const { return qobject_cast<TLabel*>(x_.tree().CurrentElement.data()); }

void TextKind::create() {
    Tree& t = x_.tree();
    auto* label = new TLabel();
    t.CurrentElement = label;
    LabelProps props;
    // The first caption is a stored value of the project, the same in every interface language.
    props.Caption = QStringLiteral("Текст");
    // The font stores a height, not points, so the default size is converted first.
    props.Font.Height = fontHeightForPoints(kDefaultFontPoints);
    label->setGeometry(t.PlacementX, t.PlacementY, 120, 30);
    label->setProps(props);
    t.adoptControl(label);
    x_.TreeCommand(7);
}

void TextKind::restore() { x_.tree().restoreControl<TLabel>(); }

void TextKind::select() {
    TForm1& f = x_.f1;
    TLabel* label = current();
    x_.CheckpointCommand(1);
    x_.HideEditingPanels();
    if (!label)
        return;
    x_.tree().showKindPanel(f.GroupBox5);
    // If this raises the memo's change event, Memo3Change() finds the text equal to the caption
    // and returns, so selecting a label does not count as typing.
    f.Memo3->setPlainText(label->caption());
    const LabelProps& p = label->props();
    f.action(QStringLiteral("Action15"))->setChecked(p.Transparent);
    // Text has its own frame action: the label follows a drag by changing its font height, where
    // pictures and shapes take the frame's bounds through Action29.
    x_.frame().Action0Target = QStringLiteral("Action3");
    // An opaque red label stores red here, so switching transparency on and off again gives red
    // back.
    TextBackgroundMemory = p.Transparent ? kTransparentMemory : p.Color;
    const char* alignAction = p.Alignment == TAlignment::taCenter         ? "Action22"
                              : p.Alignment == TAlignment::taRightJustify ? "Action23"
                                                                          : "Action21";
    f.action(QLatin1String(alignAction))->setChecked(true);
    x_.FrameCommand(1);
    x_.FrameCommand(3);
}

void TextKind::Memo3Change() {
    TLabel* label = current();
    if (!label)
        return;
    const QString text = x_.f1.Memo3->toPlainText();
    // Besides saving work, this keeps the project unmarked when the memo is merely filled with the
    // caption it already shows.
    if (text == label->caption())
        return;
    // Typing is an edit like any other: the project is marked modified.
    x_.CheckpointCommand(0);
    label->setCaption(text);
    x_.FrameCommand(3);
}

void TextKind::followFrame() {
    TLabel* label = current();
    if (!label)
        return;
    const QRect frame = x_.frame().frameRect();
    LabelProps p = label->props();
    // The new height is worked out from the label's present height and the frame's, so it must be
    // read before setProps() changes the label.
    p.Font.Height = steppedFontHeight(p.Font.Height, label->height(), frame.height());
    label->setProps(p);
    // The frame lies 2 px outside the element: a frame at (98, 48) puts the label at (100, 50). No
    // size is set here; the frame's height acts only through the font.
    label->move(frame.x() + 2, frame.y() + 2);
    x_.FrameCommand(3);
}

void TextKind::chooseFont() {
    TLabel* label = current();
    if (!label)
        return;
    const auto font = x_.platform.fontDialog(&x_.f1, label->props().Font);
    // The font carries the text colour as well, so a change of colour alone in this dialog also
    // counts as a change.
    if (!font || *font == label->props().Font)
        return;
    x_.CheckpointCommand(0);
    LabelProps p = label->props();
    p.Font = *font;
    label->setProps(p);
    x_.FrameCommand(3);
}

void TextKind::chooseTextColor() {
    TLabel* label = current();
    if (!label)
        return;
    if (const auto c = x_.platform.colorDialog(&x_.f1, label->props().Font.Color);
        c && *c != label->props().Font.Color) {
        x_.CheckpointCommand(0);
        LabelProps p = label->props();
        p.Font.Color = *c;
        label->setProps(p);
    }
}

void TextKind::chooseBackground() {
    TLabel* label = current();
    if (!label)
        return;
    if (const auto c = x_.platform.colorDialog(&x_.f1, label->props().Color);
        c && *c != label->props().Color) {
        x_.CheckpointCommand(0);
        LabelProps p = label->props();
        p.Color = *c;
        label->setProps(p);
        // Without this, switching transparency off later would bring back the colour remembered
        // before the dialog.
        TextBackgroundMemory = *c;
    }
}

void TextKind::transparencyFromButton() {
    TLabel* label = current();
    if (!label)
        return;
    LabelProps p = label->props();
    p.Transparent = x_.f1.action(QStringLiteral("Action15"))->isChecked();
    // Switching transparency on leaves Color alone; only switching it off writes the remembered
    // colour.
    if (!p.Transparent)
        p.Color = TextBackgroundMemory;
    label->setProps(p);
}

void TextKind::alignmentFromButtons() {
    TLabel* label = current();
    if (!label)
        return;
    LabelProps p = label->props();
    TForm1& f = x_.f1;
    // Centre and right are tested in turn and left is the fallback, matching select(), which
    // checks Action21 for any other alignment.
    if (f.action(QStringLiteral("Action22"))->isChecked())
        p.Alignment = TAlignment::taCenter;
    else if (f.action(QStringLiteral("Action23"))->isChecked())
        p.Alignment = TAlignment::taRightJustify;
    else
        p.Alignment = TAlignment::taLeftJustify;
    label->setProps(p);
}

void TextKind::loadFile() {
    QString error;
    const auto text = readTextFile(x_.files().state("FileOpen2").fileName(), &error);
    // This tests for a missing result, not for an empty text. On failure the memo, and so the
    // caption, stays as it was.
    if (!text) {
        x_.ServiceCommand(21, error);
        return;
    }
    // The label is not touched directly: Memo3Change() compares, marks the project and sets the
    // caption. With no current label only the memo changes.
    x_.f1.Memo3->setPlainText(*text);
}

void TextKind::saveFile() {
    QString error;
    // What is written is the memo's text, so this step needs no current label and changes nothing
    // in the project.
    if (!writeTextFile(x_.files().state("FileSaveAs2").fileName(), x_.f1.Memo3->toPlainText(), &error))
        x_.ServiceCommand(21, error);
}
