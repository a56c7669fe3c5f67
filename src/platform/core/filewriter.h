#pragma once
// The one way the program writes a file. The bytes go to a temporary file beside the target;
// every write, the flush and the final rename are checked, and only when all of them succeeded
// does the temporary file replace the target. A failure at any step removes the temporary file
// and leaves the previous file exactly as it was, so a reader always finds the old complete file
// or the new complete file, never a part of one (also when the process is killed half-way).
//
// Messages name the file; a full disk says so in words instead of the system's "Unknown error".
#include <QByteArray>
#include <QString>

// The steps of a write, in order; a test double can fail any of them.
enum class WriteStep { Open, Write, Flush, Commit };

class FileWriter {
  public:
    virtual ~FileWriter() = default;

    // Writes `bytes` as the whole new content of `path`. Returns an empty string on success,
    // else a message for the user naming the file and the reason; `reason`, when given,
    // receives the reason alone for callers that word the message themselves.
    QString write(const QString& path, const QByteArray& bytes, QString* reason = nullptr) const;

  protected:
    // Asked before each step; a non-zero system error number fails that step as the file
    // system would have failed it. The program's writer never fails a step on its own; tests
    // use this to fail writes at the place files are written.
    virtual int injectedError(const QString& path, WriteStep step) const;
};

// The writer of the program (no injected faults).
const FileWriter& systemFileWriter();

// The reason of a failed write: the words for a full disk when `noSpace` is set, else `reason`.
QString writeFailureReason(const QString& reason, bool noSpace);
// "Не удалось записать файл «path»: <reason>."
QString writeFailureMessage(const QString& path, const QString& reason);
