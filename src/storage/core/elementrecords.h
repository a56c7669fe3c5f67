#pragma once
// Element record sets: a subtree of the project tree in plain form, shared by project files,
// checkpoints, the element clipboard and duplication. One record per node in depth-first
// pre-order with its level, kind and text; element nodes carry their control.
#include "platform/core/controlprops.h"
#include "storage/core/bytestream.h"

#include <QUuid>
#include <optional>
#include <vector>

namespace storage {

// Deepest nesting that reading builds (the project node is at depth 0): a record that would lie
// deeper is read into the deepest group open at this depth. The tree view and tree items walk
// their nesting recursively, and far deeper nesting overflows the stack.
constexpr int kMaxNestingDepth = 1000;

constexpr int kProjectNodeKind = 0;
constexpr int kGroupKind = 169;

inline bool hasControl(int kind) {
    return kind != kProjectNodeKind && kind != kGroupKind;
}

struct ElementRecord {
    int level = 0;
    int kind = 0;
    QString text;
    std::optional<ControlRecord> control; // exactly when hasControl(kind)
};

using ElementRecordSet = std::vector<ElementRecord>;

// "ID" followed by the 32 hexadecimal digits of the GUID: a control name no live control has.
QString TemporaryName(const QUuid& guid);

// Int64 byte count, then the control's component stream.
void writeComponentRecord(ByteWriter& out, const ControlRecord& control);
// Reads one component record into a control of `className`. Throws DecodeError.
ControlRecord readComponentRecord(ByteReader& in, const QString& className);

// Int32 count, then the records.
void writeElementRecordSet(ByteWriter& out, const ElementRecordSet& records);
// Throws DecodeError for a damaged set, an unknown element kind or a bad control.
ElementRecordSet readElementRecordSet(ByteReader& in);

// Buffer entry points (the element clipboard keeps a bare record set).
QByteArray encodeElementRecordSet(const ElementRecordSet& records);
struct RecordSetResult {
    std::optional<ElementRecordSet> records;
    QString error;
};
RecordSetResult decodeElementRecordSet(const QByteArray& bytes);

} // namespace storage
