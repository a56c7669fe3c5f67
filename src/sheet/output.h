#pragma once
#include <QImage>
#include <QString>

class Exsystem;

// Output of the sheet to the clipboard, picture files, HTML pages and the printer.
class Output {
public:
    explicit Output(Exsystem& x) : x_(x) {}
    void OutputCommand(int code);
    // The sheet painted into a picture of its pixel size, with every visible element.
    QImage RenderSheet();

private:
    Exsystem& x_;
};
