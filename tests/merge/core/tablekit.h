/*
 * Builds zip archives from lists of ZipPart and supplies ready lists for two spreadsheet formats.
 * A builder returns its parts by value, so a caller can alter or extend them before handing them
 * to writeZip, which registers one Generated per part with libzip. No content moves at that point:
 * zip_close pulls it through the generate callback, which asks Generated::copy for one contiguous
 * piece after another.
 */
#pragma once
// Spreadsheet packages written by the tests with libzip: parts given whole, or generated as a
// head, a piece repeated many times and a tail, streamed into the archive without holding it in
// memory (for the hostile files). Small .xlsx and .ods builders on top.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <vector>
#include <zip.h>

// A fixed part needs just name and head, since the other fields default to nothing. A 10-byte
// repeated with times = 100000000 stands for 1 GB of content while holding 10 bytes.
struct ZipPart {
    QByteArray name;
    QByteArray head;
    QByteArray repeated = {};
    qint64 times = 0;
    QByteArray tail = {};
    bool encrypted = false; // AES with the password "secret"
};

namespace tablekit {

// Hands out head + repeated × times + tail to libzip piece by piece.
struct Generated {
    // Borrowed from the list given to writeZip, which has to stay alive and unchanged until
    // zip_close has read it.
    const ZipPart* part;
    qint64 at = 0;
    qint64 size() const {
        return part->head.size() + part->repeated.size() * part->times + part->tail.size();
    }
    // Copies up to `n` bytes from `at` on; the count copied (at least 1 before the end).
    qint64 copy(char* out, qint64 n) const {
        // A call stops at the first boundary it meets, so the caller loops. With head "ab",
        // repeated "xyz", times 2 and tail "!", size() is 9. At position 6 the offset past the
        // head is 4 of a middle of 6; 4 % 3 = 1, so "yz" is copied and 2 returned. Position 8 then
        // reaches the tail.
        qint64 i = at;
        const qint64 middle = part->repeated.size() * part->times;
        if (i < part->head.size()) {
            n = std::min(n, part->head.size() - i);
            std::memcpy(out, part->head.constData() + i, size_t(n));
            return n;
        }
        i -= part->head.size();
        if (i < middle) {
            // An empty repeated makes middle 0, so the modulo is never reached with a zero
            // divisor.
            const qint64 offset = i % part->repeated.size();
            n = std::min({n, part->repeated.size() - offset, middle - i});
            std::memcpy(out, part->repeated.constData() + offset, size_t(n));
            return n;
        }
        i -= middle;
        n = std::min(n, part->tail.size() - i);
        std::memcpy(out, part->tail.constData() + i, size_t(n));
        return n;
    }
};

inline zip_int64_t generate(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* g = static_cast<Generated*>(state);
    switch (cmd) {
    // Opening rewinds, so a source opened more than once yields the same bytes each time.
    case ZIP_SOURCE_OPEN: g->at = 0; return 0;
    case ZIP_SOURCE_READ: {
        char* out = static_cast<char*>(data);
        qint64 done = 0;
        // Joins pieces until the buffer is full. A short count means the content ended, and 0
        // tells libzip that it is at the end of the entry.
        while (done < qint64(len) && g->at < g->size()) {
            const qint64 n = g->copy(out + done, qint64(len) - done);
            done += n, g->at += n;
        }
        return done;
    }
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        // The size is computed without producing a byte; ZIP_STAT_SIZE marks it as the field that
        // is filled in.
        st->size = zip_uint64_t(g->size());
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: return 2 * sizeof(int);
    // libzip holds the Generated once the source exists and sends this command when it drops the
    // source, so nothing else may delete it.
    case ZIP_SOURCE_FREE: delete g; return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The argument list is variadic and ends at -1. No seek command is offered, so content is
        // read forward only.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default: return -1;
    }
}

} // namespace tablekit

// Writes a zip archive of `parts` at `path`; false when libzip refuses.
inline bool writeZip(const QString& path, const std::vector<ZipPart>& parts) {
    int code = 0;
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const ZipPart& part : parts) {
        zip_source_t* source =
            zip_source_function(archive, tablekit::generate, new tablekit::Generated{&part});
        // With ZIP_FL_OVERWRITE a later part of the same name replaces the earlier entry instead
        // of failing. On success the archive takes over the source.
        const zip_int64_t index =
            source ? zip_file_add(archive, part.name.constData(), source, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // A failed add leaves the source with the caller. The call accepts null, which covers
            // a source that could not be created.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
        if (part.encrypted &&
            zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, "secret") < 0) {
            zip_discard(archive);
            return false;
        }
    }
    // Content is generated, compressed and written here, so an error in any of these steps
    // surfaces as false only now.
    return zip_close(archive) == 0;
}

// A workbook of sheets (name, sheetData rows XML), with shared strings and cell styles; style 1
// is the built-in date format 14, style 2 the custom "dd.mm.yyyy hh:mm".
inline std::vector<ZipPart> xlsxParts(const std::vector<std::pair<QByteArray, QByteArray>>& sheets,
                                      const QByteArray& sharedStrings) {
    // Names, rows and shared strings are pasted in unchanged, so callers pass text already escaped
    // for XML.
    QByteArray book = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/"
                      "spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/"
                      "officeDocument/2006/relationships\"><sheets>";
    QByteArray rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas."
                      "openxmlformats.org/package/2006/relationships\">";
    std::vector<ZipPart> parts;
    for (size_t i = 0; i < sheets.size(); ++i) {
        // The number ties the pieces together: the second sheet gets sheetId 2, relationship rId2
        // and the file xl/worksheets/sheet2.xml. Target is relative to xl/, where the workbook
        // lies.
        const QByteArray n = QByteArray::number(qsizetype(i + 1));
        book +=
            "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                "worksheet\" Target=\"worksheets/sheet" +
                n + ".xml\"/>";
        parts.push_back({"xl/worksheets/sheet" + n + ".xml",
                         "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas."
                         "openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
                             sheets[i].second + "</sheetData></worksheet>"});
    }
    // The letter suffixes keep these two ids apart from the numbered sheet ids.
    rels += "<Relationship Id=\"rIdS\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
            "2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
            "<Relationship Id=\"rIdT\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
            "2006/relationships/styles\" Target=\"styles.xml\"/></Relationships>";
    parts.push_back({"xl/workbook.xml", book + "</sheets></workbook>"});
    parts.push_back({"xl/_rels/workbook.xml.rels", rels});
    parts.push_back({"xl/sharedStrings.xml",
                     "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/"
                     "spreadsheetml/2006/main\">" +
                         sharedStrings + "</sst>"});
    // Cells refer to cellXfs entries by position, so reordering the xf elements would change which
    // style number means a date.
    parts.push_back({"xl/styles.xml",
                     "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats."
                     "org/spreadsheetml/2006/main\"><numFmts count=\"1\"><numFmt numFmtId=\"164\""
                     " formatCode=\"dd\\.mm\\.yyyy\\ hh:mm\"/></numFmts><cellStyleXfs count=\"1\">"
                     "<xf numFmtId=\"0\"/></cellStyleXfs><cellXfs count=\"3\"><xf numFmtId=\"0\"/>"
                     "<xf numFmtId=\"14\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>"});
    return parts;
}

// A spreadsheet document of tables (name, rows XML) in content.xml; `manifestExtra` goes into the
// manifest's entry of content.xml (an encryption-data element for an encrypted file).
inline std::vector<ZipPart> odsParts(const std::vector<std::pair<QByteArray, QByteArray>>& tables,
                                     const QByteArray& manifestExtra = {}) {
    QByteArray content =
        "<?xml version=\"1.0\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
        "<office:spreadsheet>";
    for (const auto& [name, rows] : tables)
        content += "<table:table table:name=\"" + name + "\"><table:table-column/>" + rows +
                   "</table:table>";
    content += "</office:spreadsheet></office:body></office:document-content>";
    return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
            {"content.xml", content},
            {"META-INF/manifest.xml",
             "<?xml version=\"1.0\"?><manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:"
             "opendocument:xmlns:manifest:1.0\"><manifest:file-entry manifest:full-path=\""
             "content.xml\" manifest:media-type=\"text/xml\">" +
                 manifestExtra + "</manifest:file-entry></manifest:manifest>"}};
}
