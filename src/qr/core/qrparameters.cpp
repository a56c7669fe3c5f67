/*
 * Turns a stored quality into a clamped index for two parallel four-entry tables, names and byte
 * limits, and works out which cause to report for an undrawn symbol from the payload's size alone.
 */
#include "qr/core/qrparameters.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr const char* kQualityNames[] = {
    QT_TRANSLATE_NOOP("QrSymbol", "(низкое)"), QT_TRANSLATE_NOOP("QrSymbol", "(среднее)"),
    QT_TRANSLATE_NOOP("QrSymbol", "(стандарт)"), QT_TRANSLATE_NOOP("QrSymbol", "(высокое)")};
// 8-bit mode capacity of the largest symbol (version 40) at L, M, Q, H.
constexpr int kCapacity[] = {2953, 2331, 1663, 1273};

} // namespace

QString qrUndrawableReason(const QrFields& fields) {
    const int level = qrLevelIndex(fields.tb3);
    // The limits count UTF-8 bytes, not letters: 1477 Cyrillic letters take 2954 bytes and exceed
    // the 2953 of level L.
    const qsizetype bytes = fields.tx1.toUtf8().size();
    if (bytes == 0)
        return QCoreApplication::translate("QrSymbol", "QR код не нарисован: нет данных");
    if (bytes > kCapacity[level])
        return QCoreApplication::translate("QrSymbol",
                                           "QR код не нарисован: %1 байт данных, при качестве %2 "
                                           "помещается не более %3")
            .arg(bytes)
            .arg(qrQualityName(fields.tb3))
            .arg(kCapacity[level]);
    // Left for a payload of allowed size, so this text holds only after drawing has failed;
    // nothing is encoded here to find out.
    return QCoreApplication::translate("QrSymbol",
                                       "QR код не нарисован: кодировщик не смог построить символ");
}

int qrLevelIndex(int tb3) {
    return std::clamp(tb3, kQrQualityMin, kQrQualityMax) - 1;
}

QString qrQualityName(int tb3) {
    return QCoreApplication::translate("QrSymbol", kQualityNames[qrLevelIndex(tb3)]);
}

int qrCapacityBytes(int levelIndex) {
    return kCapacity[std::clamp(levelIndex, 0, 3)];
}
