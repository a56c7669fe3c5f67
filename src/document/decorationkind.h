#pragma once
// Decoration elements: raised and sunken platforms, frames and lines (TBevel) in eight kinds,
// edited in the decoration panel GroupBox8 with its sample Bevel1. Changing the kind between
// the families (box, horizontal line, vertical line) resizes the element.
#include <QString>

class Exsystem;
class QToolButton;
class TBevel;

class DecorationKind {
  public:
    explicit DecorationKind(Exsystem& x) : x_(x) {}
    void DecorationCommand(int code);
    // A decoration style button of the panel: the current decoration takes its kind.
    void ToolButton72Click(QToolButton* sender);
    // The current decoration becomes `kind`; its node is renamed to `text`.
    void SetDecorationKind(int kind, const QString& text);

  private:
    TBevel* current() const;
    void create();
    void select();
    void restore();
    void showSample(const TBevel* bevel);
    Exsystem& x_;
};
