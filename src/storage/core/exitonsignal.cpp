#include "storage/core/exitonsignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end of the pipe, for the handler; a signal handler can reach nothing else.
volatile int signalPipeWrite = -1;

extern "C" void onTerminationSignal(int number) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipeWrite, &byte, 1);
    errno = savedErrno;
}

void exitOnPipeByte(int readEnd) {
    unsigned char number = 0;
    if (::read(readEnd, &number, 1) == 1)
        QCoreApplication::exit(128 + number);
}

bool install() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    signalPipeWrite = ends[1];
    // Lives as long as the application; the application object owns it.
    auto* notifier =
        new QSocketNotifier(ends[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [readEnd = ends[0]] { exitOnPipeByte(readEnd); });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // The handler runs once per signal kind; a second request finds the default again.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
    return true;
}

} // namespace

void exitEventLoopOnTerminationSignals() {
    if (!QCoreApplication::instance())
        return;
    static const bool installed = install();
    Q_UNUSED(installed);
}
