#pragma once

#include <QByteArray>
#include <QString>

// The rules for a user's files that every reader and writer follows.

// Why nothing may be written at `path`, in words; empty when it names a regular file or nothing
// yet. A device, a FIFO or a folder is refused before anything is written (writing beside it and
// renaming would put a plain file in its place); a link is followed to what it names.
QString notWritableFileProblem(const QString &path);

// Reads a whole file of at most `largest` bytes. The cap holds for files that report no size
// (a device, a FIFO), and a file that changes while it is read is refused: half old, half new is
// no file at all. False, with the problem in words, when it is not read.
bool readWholeFile(const QString &path, qint64 largest, QByteArray *bytes, QString *problem);

// Reads a whole regular file of at most `largest` bytes as readWholeFile does; anything else (a
// folder, a pipe, a device) is refused before it is opened, so a pipe nobody writes to never holds
// the reader.
bool readWholeRegularFile(const QString &path, qint64 largest, QByteArray *bytes, QString *problem);
