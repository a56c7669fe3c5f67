#pragma once
#include <QString>

class Exsystem;

// Project files and the element clipboard.
class Storage {
public:
    explicit Storage(Exsystem& x) : x_(x) {}
    void StorageCommand(int code, const QString& fileName);

private:
    Exsystem& x_;
};
