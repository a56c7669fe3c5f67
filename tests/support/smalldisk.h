#pragma once
// A real, tiny file system for full-disk tests: a tmpfs of a few kilobytes mounted in a
// temporary folder (needs root, as on the CI machine) and unmounted at the end. `fill()` takes
// every free block, so the next write that needs one fails with "no space left on device".
// Header-only, so pure and widget tests can both use it.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk {
  public:
    explicit SmallDisk(int kilobytes = 64) {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                    MS_NOSUID | MS_NODEV, options.constData()) == 0)
            mounted_ = true;
        else
            why_ = QStringLiteral("cannot mount a tmpfs here (%1); run as root to test a full "
                                  "disk")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString why() const { return why_; }
    QString path(const QString& name = {}) const {
        return name.isEmpty() ? dir_.path() : dir_.filePath(name);
    }

    // Writes a filler file until the disk is full; returns the bytes it took.
    qint64 fill() {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral(".filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return 0;
        static const char block[512] = {};
        qint64 taken = 0;
        for (ssize_t n; (n = ::write(fd, block, sizeof block)) > 0;)
            taken += n;
        ::close(fd);
        return taken;
    }
    // Gives the filler's space back.
    void unfill() { QFile::remove(path(QStringLiteral(".filler"))); }

    // Mounts the disk again read-only, as a write-protected medium or folder is, even for root.
    bool makeReadOnly() {
        return mounted_ && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

    // The names in the disk's root, without the filler.
    QStringList entries() const {
        return QDir(path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_;
};
