#pragma once
// Checks of a QR symbol found in a rasterised output: it decodes to its payload, its modules
// are their nominal size within one device pixel, and it holds no colour but its two.
#include "richscene.h"

#include <QImage>
#include <QRectF>
#include <gtest/gtest.h>

// `symbol` is where the symbol lies in `raster` (device pixels); inside it only the symbol's
// two colours may appear.
::testing::AssertionResult symbolIsCrisp(const QImage& raster, const QRectF& symbol,
                                         const RichQr& qr);
// Whether the symbol inside `region` of `raster` decodes to `payload`.
::testing::AssertionResult symbolDecodes(const QImage& raster, const QRect& region,
                                         const QByteArray& payload);
