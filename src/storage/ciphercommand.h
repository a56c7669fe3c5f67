#pragma once
// The project key and the cipher panel. The key lives only in memory for the run: it is never
// written to a file, a log or the settings, and its bytes are wiped when it is replaced.
#include "storage/core/projectfile.h"

#include <QByteArray>
#include <QString>
#include <optional>

class Exsystem;

class CipherProc {
  public:
    explicit CipherProc(Exsystem& x);
    ~CipherProc();
    // Code 4 names `fileName`, the file that could not be read, after the message when given.
    void CipherCommand(int code, const QString& fileName = {});

    // The key of every file read or written from now on.
    QByteArray ProjectKey;
    // A key of the user's is in force (the check mark of Action96).
    bool UserKeyInForce = false;
    // "Надёжная защита" is ticked: with a user key in force, files are written sealed.
    bool Sealed = false;
    bool sealsFiles() const { return UserKeyInForce && Sealed; }

    // The key checkpoints are sealed with: derived from the key in force once per run (again only
    // when the key changes); nullptr when there is no memory for the derivation.
    const storage::SealKey* checkpointSealKey();
    // That key when it was derived already, so that reading a checkpoint derives nothing.
    const storage::SealKey* knownSealKey() const;

    // Asks for the key of `fileName`, whose reading `first` failed for want of its key, in a
    // password field, and reads the file with each key typed until one fits or the user cancels
    // (nothing then). With `adoptKey`, a key that fits stays in force until the editor closes;
    // otherwise it reads this file only.
    std::optional<storage::ProjectFileRead>
    readWithAskedKey(const QString& fileName, const storage::ProjectFileRead& first, bool adoptKey);

  private:
    void showPanel();
    void editsChanged();
    void accept();
    void reportUnreadable(const QString& fileName);
    void showCheckMark();
    // Puts `key` in force (a user key when `user`), wiping the previous one.
    void setKey(const QByteArray& key, bool user, bool sealed);
    Exsystem& x_;
    std::optional<storage::SealKey> checkpointKey_;
};
