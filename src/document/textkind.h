#pragma once
// Text elements: a label whose caption is the text, edited in the memo of the text panel, with
// font, colours, transparency, alignment and text files; dragging the frame steps the font size.
#include "platform/core/tcolor.h"

class Exsystem;
class TLabel;

class TextKind {
public:
    explicit TextKind(Exsystem& x) : x_(x) {}
    void TextCommand(int code);
    // Memo3 changed: the element shows the memo's text.
    void Memo3Change();

    // Background colour given back when transparency is switched off.
    TColor TextBackgroundMemory = clGray;

private:
    TLabel* current() const;
    void create();
    void select();
    void restore();
    void followFrame();
    void chooseFont();
    void loadFile();
    void saveFile();
    void chooseTextColor();
    void chooseBackground();
    void transparencyFromButton();
    void alignmentFromButtons();
    Exsystem& x_;
};
