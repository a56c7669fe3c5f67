#pragma once
// Shape elements: a figure (TShape) with fill colour and pattern, outline colour, style and
// width, edited in the shape panel GroupBox7 whose sample Shape8 shows the current look. The
// figure can be changed later through ToolButton32 and the shape menu.
#include <QString>

class Exsystem;
class TShape;
struct ShapeProps;

class ShapeKind {
  public:
    explicit ShapeKind(Exsystem& x) : x_(x) {}
    void ShapeCommand(int code, int tag);
    // Set by the change-figure button: the next choice in the shape menu changes the figure of
    // the current shape instead of starting a placement.
    bool ShapeKindChangePending = false;
    void SetShapeKind(int kind, const QString& caption);
    // Image index of the chosen fill pattern or outline style item.
    int PatternChoice = 0;

  private:
    TShape* current() const;
    void create();
    void select();
    void restore();
    void askForNewFigure();
    void chooseFillColour();
    void chooseOutlineColour();
    void patternFromChoice();
    void outlineStyleFromChoice();
    void widthFromTrackBar();
    // The element takes `p`, and the sample Shape8 shows it.
    void apply(TShape* shape, const ShapeProps& p);
    void showSample(const TShape* shape);
    // TrackBar1 shows the width; its change event is muted meanwhile, so merely selecting a
    // shape never counts as an edit.
    void showWidth(int width);
    bool TrackBar1Live = true;
    Exsystem& x_;
};
