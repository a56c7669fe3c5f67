#pragma once
// Termination requests (SIGTERM, SIGINT, SIGHUP) end the event loop instead of the process, so
// the program leaves through its ordinary way out: the windows are destroyed and the editor's
// checkpoint folder is removed as on a normal close. Unsaved changes are not asked about; a
// second request of the same kind ends the process at once.
//
// A signal handler may only do async-signal-safe work: it writes the signal's number into a
// pipe, and a socket notifier of the event loop reads it and asks the loop to exit with
// 128 + the number, as a shell reports a process ended by that signal.

// Installs the handlers once for the process; later calls do nothing. Needs a
// QCoreApplication; the request takes effect when the event loop runs.
void exitEventLoopOnTerminationSignals();
