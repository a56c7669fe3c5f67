#pragma once
// The row stream of a merge: rows are read in order, each is turned into its result on a pool of
// worker threads (payload composition, QR encoding, drawing), and the results come back to the
// calling thread in row order. At most `window` rows are in flight, so memory stays the same
// whatever the number of rows; the caller's thread reads, consumes (writes files, draws pages)
// and reports progress, which also lets a window stay responsive and be cancelled.
#include "merge/core/rowsource.h"
#include "merge/core/stopsignals.h"
#include "sheet/core/sheetscan.h"

#include <QString>
#include <QThreadPool>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>

// What a merge run reports as it goes; the defaults report nothing and never stop.
class MergeMonitor {
  public:
    virtual ~MergeMonitor() = default;
    // After each row: rows done, bytes of the table read and in all. False cancels the run.
    virtual bool keepGoing(qint64 rowsDone, qint64 bytesRead, qint64 bytesTotal) {
        (void)rowsDone, (void)bytesRead, (void)bytesTotal;
        return true;
    }
    // A row that gives no card, with the reason; the run goes on without it.
    virtual void rowFailed(qint64 row, const QString& reason) { (void)row, (void)reason; }
    // A row whose card is put out, but one of whose merged texts runs off the sheet or into a
    // symbol's clear space; one call per such text.
    virtual void rowWarned(qint64 row, const QString& warning) { (void)row, (void)warning; }
    // Whether every card's QR codes are read back as they are put out (the scan check, on the
    // worker threads); the verdicts then come to rowScanned in row order.
    virtual bool checksScans() const { return false; }
    virtual void rowScanned(qint64 row, const std::vector<ElementScan>& scans) {
        (void)row, (void)scans;
    }
};

enum class RowStreamEnd { Finished, Cancelled, Failed };

// Rows in flight per worker thread: enough to keep every core busy while the caller consumes.
inline constexpr int kRowsInFlightPerThread = 4;

// For every row of `source`, in row order on the calling thread, `makeTask(MergeRow&&)` gives
// the work for that row (a callable returning a Result, or nothing to fail the run after saying
// why); the work runs on `pool`, and each Result goes to `consume(Result&&) -> bool` in row order
// on the calling thread. `consume` returning false fails the run; a termination request during
// a RunSignalGuard cancels it. On any end every task has finished before this returns.
template <class Result, class MakeTask, class Consume>
RowStreamEnd streamRows(RowSource& source, QThreadPool& pool, const MakeTask& makeTask,
                        const Consume& consume, MergeMonitor& monitor) {
    const size_t window = size_t(std::max(1, pool.maxThreadCount()) * kRowsInFlightPerThread);
    std::deque<std::future<Result>> inFlight;
    auto drain = [&](RowStreamEnd end) {
        for (std::future<Result>& f : inFlight)
            f.wait();
        return end;
    };
    bool more = true;
    qint64 done = 0;
    MergeRow row;
    for (;;) {
        while (more && inFlight.size() < window) {
            more = source.next(row);
            if (!more)
                break;
            std::optional<std::function<Result()>> work = makeTask(std::move(row));
            if (!work)
                return drain(RowStreamEnd::Failed);
            auto task = std::make_shared<std::packaged_task<Result()>>(std::move(*work));
            inFlight.push_back(task->get_future());
            pool.start([task] { (*task)(); });
        }
        if (inFlight.empty())
            break;
        Result result = inFlight.front().get();
        inFlight.pop_front();
        if (!consume(std::move(result)))
            return drain(RowStreamEnd::Failed);
        if (!monitor.keepGoing(++done, source.position(), source.size()) ||
            RunSignalGuard::stopRequested())
            return drain(RowStreamEnd::Cancelled);
    }
    return source.error().isEmpty() ? RowStreamEnd::Finished : RowStreamEnd::Failed;
}
