#pragma once
// The project key and the cipher panel. The key lives only in memory for the run: it is never
// written to a file, a log or the settings.
#include <QByteArray>
#include <QString>

class Exsystem;

class CipherProc {
  public:
    explicit CipherProc(Exsystem& x);
    // Code 4 names `fileName`, the file that could not be read, after the message when given.
    void CipherCommand(int code, const QString& fileName = {});

    // The key of every file read or written from now on.
    QByteArray ProjectKey;
    // A key of the user's is in force (the check mark of Action96).
    bool UserKeyInForce = false;

  private:
    void showPanel();
    void editsChanged();
    void accept();
    void reportUnreadable(const QString& fileName);
    void showCheckMark();
    Exsystem& x_;
};
