// Feeds arbitrary bytes to the reader of the label designers' product files: it either rejects
// the file with a message or gives products whose labels all have a size and a layout, and the
// positions of every label can be listed without running away.
#include "sheet/core/labelreader.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    const LabelFileContents c = readLabelFile(buffer, QStringLiteral("fuzz-templates.xml"));
    if (!c.Error.isEmpty() && (!c.Products.empty() || !c.Papers.empty()))
        __builtin_trap();
    for (const LabelProduct& p : c.Products) {
        if (p.isAlias())
            continue;
        if (p.Frames.empty())
            __builtin_trap();
        for (const LabelFrame& f : p.Frames)
            if (f.Width <= 0 || f.Height <= 0 || f.Layouts.empty())
                __builtin_trap();
        // At most 1000 x 1000 labels a layout: listing them stays bounded.
        if (p.labelRects().size() != size_t(p.labelsPerSheet()))
            __builtin_trap();
    }
    return 0;
}
