#pragma once
#include <QString>

class Exsystem;

// Picture elements: creation from a file, the picture panel, clipboard and proportions.
class PictureKind {
public:
    explicit PictureKind(Exsystem& x) : x_(x) {}
    void PictureCommand(int code);

private:
    Exsystem& x_;
};
