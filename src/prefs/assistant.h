#pragma once
#include <QString>

class Exsystem;

// The assistant's hints in the hint box.
class Assistant {
public:
    explicit Assistant(Exsystem& x) : x_(x) {}
    void AssistantCommand(int code);

private:
    Exsystem& x_;
};
