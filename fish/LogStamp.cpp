/*
 * Reads the file's status and its header counter through one descriptor, so both come from the
 * same file even if the path is replaced meanwhile.
 */
#include "LogStamp.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

std::optional<LogStamp> stampOfLog(const QString &path)
{
    // Without O_NONBLOCK, opening a FIFO here would wait for a writer before S_ISREG could turn it
    // away.
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status {
    };
    // The header's change counter: four bytes, big-endian, at offset 24.
    std::array<unsigned char, 4> counter {};
    const bool read = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode)
        && ::pread(file, counter.data(), counter.size(), 24) == ssize_t(counter.size());
    ::close(file);
    if (!read)
        return std::nullopt;
    LogStamp stamp;
    stamp.device = quint64(status.st_dev);
    stamp.inode = quint64(status.st_ino);
    stamp.size = qint64(status.st_size);
    stamp.changedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    // Bytes are widened before the shift, so a high one cannot reach a sign bit; 00 00 01 02 gives
    // 258.
    stamp.changeCounter = quint32(counter[0]) << 24 | quint32(counter[1]) << 16 | quint32(counter[2]) << 8 | counter[3];
    return stamp;
}
