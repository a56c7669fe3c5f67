// Background of the sheet: its colour and the picture Image1 that lies below every element.
#include "sheet/sheet.h"

#include "app/exsystem.h"
#include "app/tform1.h"
#include "document/tree.h"
#include "platform/controls.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

QString pictureFilter() {
    return QCoreApplication::translate(
        "Sheet",
        "Рисунки (*.jpg;*.jpeg;*.jpe;*.jfif;*.bmp;*.xpm;*.png;*.pbm;*.pgm;*.ppm;*.tif;*.tiff)|"
        "*.jpg;*.jpeg;*.jpe;*.jfif;*.bmp;*.xpm;*.png;*.pbm;*.pgm;*.ppm;*.tif;*.tiff|"
        "Все файлы (*.*)|*.*");
}

// Image1 fills the sheet, stretched, its transparent colour left out.
void showBackground(TImage& image, const TPicture& picture) {
    ImageProps props = image.props();
    props.Picture = picture;
    props.Stretch = true;
    props.Transparent = true;
    image.setProps(props);
    image.show();
}

} // namespace

void Sheet::backgroundColour() {
    const std::optional<TColor> colour = x_.platform.colorDialog(&x_.f1, color_);
    if (!colour || *colour == color_)
        return;
    x_.CheckpointCommand(0);
    setSheetColor(*colour);
    x_.tree().refreshThumbnail();
}

// A picture that does not decode leaves the background as it was and says why.
void Sheet::backgroundFromFile() {
    const FileDialogSpec spec{
        QCoreApplication::translate("Sheet", "Фоновый рисунок"), pictureFilter(), {}, {}, 1};
    const auto answer = x_.platform.openFileDialog(&x_.f1, spec, true);
    if (!answer || answer->fileNames.isEmpty())
        return;
    const QString path = answer->fileNames.first();
    // Decoded at the sheet's size, which the background is stretched over.
    QString error;
    const std::optional<TPicture> picture = TPicture::fromFile(
        path, x_.f1.sheetSize(), pictureBudgetLeft(x_.f1.Panel1, x_.f1.Image1), &error);
    if (!picture) {
        x_.ServiceCommand(
            21, QCoreApplication::translate("Sheet", "Не удалось загрузить рисунок «%1»: %2")
                    .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    x_.CheckpointCommand(0);
    showBackground(*x_.f1.Image1, *picture);
    x_.tree().refreshThumbnail();
}

void Sheet::backgroundFromClipboard() {
    if (!x_.platform.clipboardHasImage())
        return;
    const QImage image = x_.platform.clipboardImage();
    if (image.isNull())
        return;
    x_.CheckpointCommand(0);
    showBackground(*x_.f1.Image1, TPicture::fromImage(image));
    x_.tree().refreshThumbnail();
}

// The picture stays in Image1 (the project file keeps it) until another one replaces it.
void Sheet::defaultBackground() {
    setSheetColor(clWhite);
    x_.f1.Image1->hide();
    x_.tree().refreshThumbnail();
}
