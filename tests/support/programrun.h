// Runs the real program as a shell script would, for the tests of its command line: without a
// display, without a key in the environment unless one is given, killed when it does not finish.
#pragma once

#include <QProcess>
#include <QStringList>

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
