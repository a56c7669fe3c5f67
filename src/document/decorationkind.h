#pragma once
#include <QString>

class Exsystem;
class QToolButton;

// Raised and sunken decorations: creation and the eight bevel kinds.
class DecorationKind {
public:
    explicit DecorationKind(Exsystem& x) : x_(x) {}
    void DecorationCommand(int code);
    // A decoration style button of the panel: the current decoration takes its kind.
    void ToolButton72Click(QToolButton* sender);

private:
    Exsystem& x_;
};
