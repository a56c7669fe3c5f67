#pragma once
#include <QString>

class Exsystem;

// The project key and the cipher panel.
class CipherProc {
public:
    explicit CipherProc(Exsystem& x) : x_(x) {}
    void CipherCommand(int code);

private:
    Exsystem& x_;
};
