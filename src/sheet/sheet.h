#pragma once
#include <QString>

class Exsystem;

// Sheet size, orientation, margins, trimming and background.
class Sheet {
public:
    explicit Sheet(Exsystem& x) : x_(x) {}
    void SheetCommand(int code, const QString& text);

private:
    Exsystem& x_;
};
