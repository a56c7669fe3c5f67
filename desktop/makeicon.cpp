// Writes the program icon, drawn by the program's own code, as a PNG of the given size:
//   qlr-makeicon SIZE FILE
#include "prefs/core/artwork.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int side = argc == 3 ? std::atoi(argv[1]) : 0;
    if (side < 8 || side > 1024) {
        std::fputs("usage: qlr-makeicon SIZE FILE (SIZE 8..1024)\n", stderr);
        return 2;
    }
    if (!drawAppIcon(side).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "qlr-makeicon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
