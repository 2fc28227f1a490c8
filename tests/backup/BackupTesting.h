#pragma once

#include "TestProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>

// The bytes of a file, to show that nothing wrote to it.
inline QByteArray fileChecksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Every catch and the profile as one text, to tell one log's content from another's.
inline QString logContent(const QString &path)
{
    return TestProgramFolder::readOnlyScalarOn(path,
        "SELECT (SELECT group_concat(ID || '|' || CatchID || '|' || Location || '|' || Notes, '\n') "
        "FROM (SELECT * FROM tblMain ORDER BY ID)) || '#' || "
        "(SELECT ifnull(group_concat(FullName), '') FROM tblOwner)");
}

// `count` catches whose IDs and locations carry `prefix`, with notes long enough to fill many pages.
inline void addCatches(const TestProgramFolder &folder, const QString &prefix, int count)
{
    folder.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO tblMain (CatchID, Location, Notes) "
                               "SELECT '%2-' || i, '%2', printf('%.300c', 'n') FROM n")
                    .arg(count)
                    .arg(prefix));
}

inline void setProfile(const TestProgramFolder &folder, const QString &fullName)
{
    folder.exec(QStringLiteral("DELETE FROM tblOwner; INSERT INTO tblOwner (OwnerID, FullName) VALUES ('O-1', '%1')")
                    .arg(fullName));
}

inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
