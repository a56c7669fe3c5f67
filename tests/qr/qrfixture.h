#pragma once
// Widget-test helpers for QR elements: place an element of a kind through the QR menu and read
// its symbol back.
#include "app/tform2.h"
#include "document/tree.h"
#include "qr/core/zxingdecode.h"
#include "qr/qreditors.h"
#include "qr/qrkind.h"
#include "qr/tqrimage.h"
#include "support/editorfixture.h"

#include <QSlider>

class QrFixture : public EditorFixture {
  protected:
    Tqrimage* current() { return qobject_cast<Tqrimage*>(x().tree().CurrentElement.data()); }
    QrKind& qrKind() { return x().qr(); }
    QrEditors& editors() { return x().qr().editors(); }
    TForm2& f2() { return f().form2(); }

    Tqrimage* placeQr(int kind, int px = 40, int py = 40) {
        placeKind(kind, px, py);
        return current();
    }

    // The payload bytes the element's picture carries, as an independent reader sees them.
    static QByteArray scanned(const Tqrimage* element) {
#ifdef QLR_HAVE_ZXING
        if (const auto bytes = decodeQrBytes(element->picture().image()))
            return *bytes;
        return "<not decoded>";
#else
        return element->fields().tx1.toUtf8();
#endif
    }
};
