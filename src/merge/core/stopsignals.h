#pragma once
// While a merge run lasts, a termination request (SIGTERM, SIGINT, SIGHUP) stops the run the way
// "Отмена" does instead of ending the process in the middle of it, so the run removes its
// staging folder and its temporary file before anything else happens. When the run is over, the
// handlers that were there before come back and the request is passed on to them: the command
// line still ends on it, and the editor still leaves its event loop as it does on these signals.
// A signal the process ignores is left ignored.
//
// The handler only records the signal's number (async-signal-safe); the row stream asks after
// every row whether a stop was requested.
class RunSignalGuard {
  public:
    RunSignalGuard();  // catches the signals; a guard inside another one leaves them as they are
    ~RunSignalGuard(); // gives them back, then raises the one that came (if any) again
    RunSignalGuard(const RunSignalGuard&) = delete;
    RunSignalGuard& operator=(const RunSignalGuard&) = delete;

    // Whether a termination request came while a guard was in place.
    static bool stopRequested();
};
