#include "sheet/output.h"

#include "app/exsystem.h"
#include "app/tform1.h"

#include <QPainter>

void Output::OutputCommand(int code) {
    switch (code) {
    default: break;
    }
}

QImage Output::RenderSheet() {
    QWidget* sheet = x_.f1.Panel1;
    QImage image(sheet->size(), QImage::Format_RGB32);
    image.fill(sheet->palette().color(QPalette::Window));
    QPainter p(&image);
    sheet->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
