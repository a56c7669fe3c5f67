/*
 * Turns a project into its plain bytes and back. The stream carries no field tags, so the order of
 * calls in the writer and the reader is the format itself, and a change to one needs the same
 * change in the other. Failures anywhere below arrive as DecodeError and leave as a message
 * without a project.
 */
#include "storage/core/projectstream.h"

#include "storage/core/picturedecoding.h"

#include <QCoreApplication>

namespace storage {

namespace {

const QString kImageClass = QStringLiteral("TImage");

void writeProjectStream(ByteWriter& out, const ProjectStream& p) {
    out.string(p.title);
    out.string(p.startText);
    writeComponentRecord(out, p.thumbnail);
    writeElementRecordSet(out, p.elements);
    out.i32(p.rightEdge);
    out.i32(p.bottomEdge);
    out.i32(p.sheetColor);
    out.u8(p.backgroundShown ? 1 : 0);
    writeComponentRecord(out, p.background);
}

ProjectStream readProjectStream(ByteReader& in) {
    ProjectStream p;
    p.title = in.string();
    p.startText = in.string();
    p.thumbnail = readComponentRecord(in, kImageClass);
    p.elements = readElementRecordSet(in);
    // front() is valid here because readElementRecordSet() refuses an empty set.
    if (hasControl(p.elements.front().kind))
        throw DecodeError{
            QCoreApplication::translate("ProjectFile", "первая запись не проект и не группа")};
    p.rightEdge = in.i32();
    p.bottomEdge = in.i32();
    p.sheetColor = in.i32();
    p.backgroundShown = in.u8() != 0;
    p.background = readComponentRecord(in, kImageClass);
    return p;
}

} // namespace

QByteArray encodeProjectStream(const ProjectStream& project) {
    QByteArray bytes;
    ByteWriter out(bytes);
    writeProjectStream(out, project);
    return bytes;
}

ProjectStreamResult decodeProjectStream(const QByteArray& bytes) {
    try {
        ByteReader in(bytes);
        ProjectStream project = readProjectStream(in);
        // Runs once the background, the last field, is read, so that all pictures share one
        // budget.
        decodePictures(project);
        return {std::move(project), QString()};
    } catch (const DecodeError& e) {
        return {std::nullopt, e.message};
    }
}

} // namespace storage
