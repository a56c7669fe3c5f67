/*
 * Keeps a project's tie to its data table in a small JSON file beside the project. encodeMergeLink
 * and decodeMergeLink convert between the link and the JSON, and readMergeLink and writeMergeLink
 * add the file access. The data path is stored relative to the project's folder and made absolute
 * again on decoding, so the two can be moved together. Decoding takes everything or nothing: one
 * bad entry gives no link at all. The failure paths write through `error` without testing it, so
 * callers must pass a valid pointer.
 */
#include "merge/core/mergelink.h"

#include "platform/core/filewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QJsonArray picturesJson(const std::vector<PictureColumn>& pictures) {
    QJsonArray array;
    for (const PictureColumn& p : pictures)
        array.append(QJsonObject{{u"element"_s, p.element},
                                 {u"column"_s, p.column},
                                 {u"fit"_s, pictureFitName(p.fit)}});
    return array;
}

// The "pictures" entries; nothing when one is not an object with a title, a column and a known fit.
std::optional<std::vector<PictureColumn>> picturesFromJson(const QJsonValue& value) {
    // A missing key is an empty list, not damage, because encodeMergeLink leaves the key out when
    // there are no pictures.
    if (value.isUndefined())
        return std::vector<PictureColumn>();
    if (!value.isArray())
        return std::nullopt;
    std::vector<PictureColumn> pictures;
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonObject object = entry.toObject();
        const QString element = object.value(u"element"_s).toString();
        const QString column = object.value(u"column"_s).toString();
        // A missing fit, or one that is not a string, is read as "element"; a string that names no
        // known fit makes the whole list invalid.
        const auto fit = pictureFitFromName(object.value(u"fit"_s).toString(u"element"_s));
        if (!entry.isObject() || element.isEmpty() || column.isEmpty() || !fit)
            return std::nullopt;
        pictures.push_back({element, column, *fit});
    }
    return pictures;
}

} // namespace

QString mergeLinkPath(const QString& projectPath) {
    // Added to the full name, suffix included, so projects that differ only in their suffix get
    // separate side files.
    return projectPath + u".qlrmerge"_s;
}

QByteArray encodeMergeLink(const MergeLink& link, const QString& projectPath) {
    const QDir folder = QFileInfo(projectPath).absoluteDir();
    // For a project in /work/a and data in /work/data/list.csv this stores "../data/list.csv",
    // with forward slashes on every platform.
    QJsonObject object{
        {u"data"_s, QDir::fromNativeSeparators(folder.relativeFilePath(link.dataPath))},
        {u"delimiter"_s, csvDelimiterName(link.dialect.delimiter)},
        {u"encoding"_s, csvEncodingName(link.dialect.encoding)}};
    // This key and the two below are written only when they have something to say; decoding takes
    // their absence as empty.
    if (!link.shrinkToFit.isEmpty())
        object.insert(u"shrinkToFit"_s, QJsonArray::fromStringList(link.shrinkToFit));
    if (!link.sheet.isEmpty())
        object.insert(u"sheet"_s, link.sheet);
    if (!link.pictures.empty())
        object.insert(u"pictures"_s, picturesJson(link.pictures));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<MergeLink> decodeMergeLink(const QByteArray& json, const QString& projectPath,
                                         QString* error) {
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    // Nothing is tested yet: Qt's JSON getters give empty values for a broken document, so the
    // fields can be read first and judged together below.
    const QJsonObject object = doc.object();
    const QString data = object.value(u"data"_s).toString();
    const auto delimiter = csvDelimiterFromName(object.value(u"delimiter"_s).toString());
    const auto encoding = csvEncodingFromName(object.value(u"encoding"_s).toString());
    const QJsonValue shrink = object.value(u"shrinkToFit"_s);
    QStringList shrinkToFit;
    bool shrinkValid = shrink.isUndefined() || shrink.isArray();
    for (const QJsonValue& title : shrink.toArray()) {
        // One entry that is not a string spoils the list: ["A", 5] is refused, not cut down to
        // "A".
        shrinkValid &= title.isString();
        shrinkToFit << title.toString();
    }
    const QJsonValue sheet = object.value(u"sheet"_s);
    const auto pictures = picturesFromJson(object.value(u"pictures"_s));
    if (parse.error != QJsonParseError::NoError || !doc.isObject() || data.isEmpty() ||
        !delimiter || !encoding || !shrinkValid || !(sheet.isUndefined() || sheet.isString()) ||
        !pictures) {
        *error = QCoreApplication::translate(
                     "MergeLink", "Файл связи с данными «%1» повреждён: данные не подключены.")
                     .arg(shown(mergeLinkPath(projectPath)));
        return std::nullopt;
    }
    const QDir folder = QFileInfo(projectPath).absoluteDir();
    // cleanPath folds the "..": /work/a/../data/list.csv becomes /work/data/list.csv. A stored
    // path that is already absolute is kept.
    return MergeLink{QDir::cleanPath(folder.absoluteFilePath(data)),
                     {*delimiter, *encoding},
                     shrinkToFit,
                     sheet.toString(),
                     *pictures};
}

bool hasMergeLink(const QString& projectPath) {
    return QFileInfo::exists(mergeLinkPath(projectPath));
}

std::optional<MergeLink> readMergeLink(const QString& projectPath, QString* error) {
    QFile file(mergeLinkPath(projectPath));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("MergeLink",
                                             "Не удалось прочитать файл связи с данными «%1»: %2.")
                     .arg(shown(file.fileName()), file.errorString());
        return std::nullopt;
    }
    // At most 64 KiB is read, which bounds the memory used. JSON cut off at that point no longer
    // parses and is reported as damaged, not taken in part.
    return decodeMergeLink(file.read(64 * 1024), projectPath, error);
}

bool writeMergeLink(const QString& projectPath, const MergeLink& link, QString* error) {
    const QString path = mergeLinkPath(projectPath);
    QString reason;
    // An empty result is the success case; otherwise `reason` goes into the message.
    if (systemFileWriter().write(path, encodeMergeLink(link, projectPath), &reason).isEmpty())
        return true;
    *error = QCoreApplication::translate("MergeLink",
                                         "Не удалось записать файл связи с данными «%1»: %2.")
                 .arg(shown(path), reason);
    return false;
}
