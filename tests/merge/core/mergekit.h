#pragma once
// Small fixtures of the merge tests: a GUI application for text measurement, a table file, and a
// business-card design with a name caption and a link QR taking their values from a row.
#include "merge/core/mergecard.h"
#include "platform/core/painters.h"
#include "qr/core/payloadbuilder.h"
#include "qr/core/qrkinds.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"
#include "support/pdftools.h"
#include "support/guiapp.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QString>

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// "Имя;Ссылка" and `rows` rows "Гость N;guest-N".
inline QByteArray guestTable(int rows) {
    QByteArray bytes = "Имя;Ссылка\n";
    for (int i = 1; i <= rows; ++i)
        bytes += "Гость " + QByteArray::number(i) + ";guest-" + QByteArray::number(i) + "\n";
    return bytes;
}

inline QString guestLink(const QString& value) {
    return QStringLiteral("https://example.org/") + value;
}

// A 9 x 5 cm card: the caption "{Имя}" and a link QR "https://example.org/{Ссылка}".
inline MergeDesign guestCard() {
    ensureGuiApplication();
    MergeDesign design;
    design.scene.Size = QSize(270, 150);
    LabelProps label;
    label.Caption = QStringLiteral("{Имя}");
    label.Font.Height = -16;
    const QSize text = labelTextSize(label);
    design.scene.Elements.push_back(
        {"TLabel", "Label1", {12, 12, text.width(), text.height()}, label});
    design.elements.push_back({2, QStringLiteral("Текст_1")});
    QrImageProps qr;
    qr.Image.Stretch = qr.Image.Proportional = true;
    qr.Qr.tb1 = 4, qr.Qr.tb2 = 3, qr.Qr.tb3 = 2, qr.Qr.fcl = 0, qr.Qr.bcl = 0xFFFFFF;
    qr.Qr.tx[0] = guestLink(QStringLiteral("{Ссылка}"));
    qr.Qr.tx1 = qr.Qr.tx[0];
    design.scene.Elements.push_back({"Tqrimage", "ID1", {150, 15, 110, 110}, qr});
    design.elements.push_back({qrkind::Link, QStringLiteral("QR: Ссылка (адрес в Internet)_2")});
    return design;
}

// A design (the guest card unless told) saved as a project file with the default key.
inline bool writeGuestProject(const QString& path, const MergeDesign& design = guestCard()) {
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    ImageProps picture;
    picture.Picture = TPicture::fromImage(white);
    storage::ProjectStream p;
    p.title = QStringLiteral("Quillora_QR");
    p.startText = QStringLiteral("Проект");
    p.thumbnail = {"TImage", "Image7", {0, 0, 4, 4}, picture};
    p.background = {"TImage", "Image1", {0, 0, 4, 4}, picture};
    p.elements.push_back({0, 0, QStringLiteral("Проект"), std::nullopt});
    for (size_t i = 0; i < design.elements.size(); ++i)
        p.elements.push_back(
            {1, design.elements[i].kind, design.elements[i].title, design.scene.Elements[i]});
    p.rightEdge = 25 + design.scene.Size.width();
    p.bottomEdge = 25 + design.scene.Size.height();
    const QByteArray file =
        storage::encodeProjectFile(storage::encodeProjectStream(p), DefaultProjectKey(), 42);
    return storage::writeProjectFile(path, file).isEmpty();
}

// Pages of a PDF file as poppler reads them; -1 when it cannot.
inline int pdfPageCount(const QString& path) {
    const QMap<QString, QString> info = pdfInfo(path);
    return info.contains(QStringLiteral("Pages")) ? info.value(QStringLiteral("Pages")).toInt()
                                                  : -1;
}
