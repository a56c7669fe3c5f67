/*
 * Presents a CSV file as numbered rows and remembers the place of the next one as offset, line and
 * row number together. Opening resolves the dialect, builds the reader with it and takes the first
 * record as the column names, so the rows begin right after it. Reading and seeking move the
 * remembered place only once the reader has succeeded.
 */
#include "merge/core/csvtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

std::unique_ptr<CsvRowSource> CsvRowSource::open(const QString& path, CsvDialect wanted,
                                                 QString* error, qint64 maxRecordBytes) {
    const QString shown = QDir::toNativeSeparators(path);
    // Opening a pipe would wait for a writer for ever, and a device never ends: only regular
    // files are read.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        if (error)
            *error = QCoreApplication::translate(
                         "CsvTable", "«%1» не является файлом данных: это папка, канал или "
                                     "устройство.")
                         .arg(shown);
        return nullptr;
    }
    std::unique_ptr<CsvRowSource> source(new CsvRowSource(path, wanted));
    // A missing path passes the check above and fails here, where exists() chooses between the two
    // messages.
    if (!source->file_.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source->file_.exists()
                         ? QCoreApplication::translate("CsvTable",
                                                       "Не удалось открыть файл данных «%1»: %2.")
                               .arg(shown, source->file_.errorString())
                         : QCoreApplication::translate("CsvTable", "Файл данных «%1» не найден.")
                               .arg(shown);
        return nullptr;
    }
    source->dialect_ = resolveCsvDialect(source->file_, wanted);
    // Resolving only peeked at the file, so the reader still starts at offset 0 and can skip a
    // byte order mark itself.
    source->reader_ = std::make_unique<CsvReader>(source->file_, source->dialect_, maxRecordBytes);
    CsvRecord header;
    // No record and no error means that the file is empty or holds nothing but blank lines.
    if (!source->reader_->next(header)) {
        if (error)
            *error =
                source->reader_->error().isEmpty()
                    ? QCoreApplication::translate(
                          "CsvTable", "Файл данных «%1» пуст: нет строки с названиями столбцов.")
                          .arg(shown)
                    : QCoreApplication::translate("CsvTable", "Файл данных «%1»: %2")
                          .arg(shown, source->reader_->error());
        return nullptr;
    }
    // Only the names are trimmed; the values of the rows keep their spaces.
    for (const QString& name : header.fields)
        source->columns_ << name.trimmed();
    source->first_ = {source->reader_->position(), source->reader_->line(), 1};
    source->next_ = source->first_;
    return source;
}

bool CsvRowSource::next(MergeRow& row) {
    CsvRecord record;
    if (!reader_->next(record))
        return false;
    // The number is taken before next_ moves on to the following row. The count of values is not
    // compared with the columns, so a row may be shorter or longer than the header.
    row.number = next_.number;
    row.values = std::move(record.fields);
    next_ = {reader_->position(), reader_->line(), next_.number + 1};
    return true;
}

QString CsvRowSource::error() const {
    const QString reason = reader_->error();
    return reason.isEmpty() ? QString()
                            : QCoreApplication::translate("CsvTable", "Файл данных «%1»: %2")
                                  .arg(QDir::toNativeSeparators(path()), reason);
}

bool CsvRowSource::seek(const Place& place) {
    if (!reader_->seek(place.offset, place.line))
        return false;
    next_ = place;
    return true;
}
