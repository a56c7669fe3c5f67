#pragma once
// Size of the sample control of a kind's panel (Shape8, Bevel1): the element's own size when it
// fits into the sample's box, else scaled down with its proportions kept. A side never shrinks
// below 3 px (or the element's side, when that is smaller), so a thin line stays visible.
#include <QSize>

QSize sampleSize(const QSize& element, const QSize& box);
