// Runs the real program as a shell script would, for the tests of its command line: without a
// display, without a key in the environment unless one is given, killed when it does not finish.
#pragma once

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

struct ProgramRun {
    int exitCode = -1; // -1: crashed, or did not finish within two minutes
    QString out;
    QString err;
};

// `oldKey` goes to QUILLORA_OLD_KEY, the key an input of --seal may have been written with.
inline ProgramRun runProgram(const QStringList& args, const QByteArray& key = {},
                             const QByteArray& oldKey = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QUILLORA_KEY", "QUILLORA_OLD_KEY", "QT_QPA_PLATFORM", "DISPLAY"})
        env.remove(QString::fromLatin1(name));
    if (!key.isEmpty())
        env.insert(QStringLiteral("QUILLORA_KEY"), QString::fromUtf8(key));
    if (!oldKey.isEmpty())
        env.insert(QStringLiteral("QUILLORA_OLD_KEY"), QString::fromUtf8(oldKey));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QLR_APP_PATH), args);
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

struct MeasuredRun {
    int exitCode = -1; // -1: crashed, or did not finish within two minutes
    QString err;
    double peakMegabytes = 0; // the program's own peak resident memory
};

// Runs the real program as runProgram does (standard output discarded) and reads its peak
// resident memory from the system when it ends; killed after `limitMs`.
inline MeasuredRun runProgramMeasured(const QStringList& args, int limitMs = 120000) {
    QTemporaryFile errFile;
    if (!errFile.open())
        return {};
    std::vector<QByteArray> argBytes{QByteArray(QLR_APP_PATH)};
    for (const QString& a : args)
        argBytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envBytes;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        const QByteArray name = entry.left(entry.indexOf('='));
        if (name != "QUILLORA_KEY" && name != "QT_QPA_PLATFORM" && name != "DISPLAY")
            envBytes.push_back(entry);
    }
    std::vector<char*> envp;
    for (QByteArray& e : envBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, errFile.handle(), 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    for (int waited = 0; ::wait4(pid, &status, WNOHANG, &usage) == 0; waited += 50) {
        if (waited > limitMs) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            return {};
        }
        QThread::msleep(50);
    }
    MeasuredRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    errFile.seek(0);
    run.err = QString::fromUtf8(errFile.readAll());
    run.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    return run;
}
