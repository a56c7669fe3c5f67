// Feeds arbitrary bytes to the project file reader: as a file (decipher, unpack, trailer check,
// project stream), as a plain project stream, and as a bare element record set (the element
// clipboard's form). Every path decodes into plain structures, pictures included.
#include "storage/core/elementrecords.h"
#include "storage/core/projectfile.h"
#include "storage/core/projectkey.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    storage::decodeProjectFile(bytes, DefaultProjectKey(), QStringLiteral("fuzz.qlrdoc"));
    storage::decodeProjectStream(bytes);
    storage::decodeElementRecordSet(bytes);
    return 0;
}
