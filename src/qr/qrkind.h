#pragma once
#include <QString>

class Exsystem;

// QR elements: creation, selection, restoring, rendering and the payload editors.
class QrKind {
public:
    explicit QrKind(Exsystem& x) : x_(x) {}
    void QrCommand(int code);

private:
    Exsystem& x_;
};
