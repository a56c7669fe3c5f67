#pragma once
// Text measurement, drawing and picture decoding need the font database and the image plugins of
// a GUI application; a test that draws makes one once, the first time it asks.
#include <QGuiApplication>

inline void ensureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "quillora-qr-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
