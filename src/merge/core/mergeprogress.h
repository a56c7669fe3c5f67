#pragma once
// The progress line of a long merge on a terminal: rows done, rows per second and the time left,
// written over itself with a carriage return. The arithmetic and the text are pure functions of
// the counts and the time gone by, so they are tested without a terminal or a clock.
#include <QString>
#include <QtGlobal>
#include <optional>

struct MergeProgress {
    qint64 rows = 0;       // rows done
    qint64 bytesRead = 0;  // of the table, so far
    qint64 bytesTotal = 0; // of the table, in all (0: unknown)
    qint64 elapsedMs = 0;  // since the run began
};

// Rows per second so far; 0 before any time has gone by.
double rowsPerSecond(const MergeProgress& p);
// Seconds left, from the part of the table still to read at the pace so far; nothing while that
// cannot be told (no time gone by, nothing read, the size unknown).
std::optional<qint64> secondsLeft(const MergeProgress& p);
// "строк: 1200, 340 строк/с, осталось 0:07" (the time left as m:ss or h:mm:ss).
QString progressText(const MergeProgress& p);

// When a progress line is due: not before the run has lasted kFirstMs (a short merge shows
// nothing), then at most every kEveryMs.
class ProgressLine {
  public:
    static constexpr qint64 kFirstMs = 500;
    static constexpr qint64 kEveryMs = 250;
    // The text to write over the line now ("\r" + text, padded over a longer line before), or
    // nothing when no update is due.
    std::optional<QString> update(const MergeProgress& p);
    // What ends the line: the last counts and a newline when a line was shown, else nothing.
    QString finish(const MergeProgress& p);
    // What clears the line so that a message starts at its beginning ("" when nothing shows);
    // the next update then writes it again.
    QString clear();

  private:
    QString over(const QString& text);
    qint64 lastMs_ = -1;
    qsizetype shownWidth_ = 0;
};
