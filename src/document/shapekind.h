#pragma once
#include <QString>

class Exsystem;

// Shapes and lines: creation, colours, fill pattern, outline and change of figure.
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
    Exsystem& x_;
};
