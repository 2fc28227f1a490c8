/*
 * Turns a backup's minute and sequence into a file name and back. Both kinds of name share one
 * stem, but only the plain .tfn form is parsed, so a damaged log's copy never reads as a backup.
 */
#include "BackupNames.h"

#include <QRegularExpression>

namespace {

const QString stamp = QStringLiteral("yyyy-MM-dd-HHmm");

QString stem(const BackupName &name)
{
    QString text = QLatin1String("fish-") + name.made.toString(stamp);
    // The first backup of a minute gets no number: fish-2024-05-01-0930, then
    // fish-2024-05-01-0930-2.
    if (name.sequence > 1)
        text += QLatin1Char('-') + QString::number(name.sequence);
    return text;
}

} // namespace

QString backupFileName(const BackupName &name)
{
    return stem(name) + QLatin1String(".tfn");
}

QString damagedLogFileName(const BackupName &name)
{
    return stem(name) + QLatin1String("-damaged.tfn");
}

std::optional<BackupName> parseBackupFileName(const QString &fileName)
{
    static const QRegularExpression shape(
        QStringLiteral("^fish-(\\d{4}-\\d{2}-\\d{2}-\\d{4})(?:-([1-9]\\d{0,3}))?\\.tfn$"));
    const QRegularExpressionMatch match = shape.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern checks digits only: 2024-02-30-0930 matches, but gives an invalid date and is
    // refused.
    const QDateTime made = QDateTime::fromString(match.captured(1), stamp);
    if (!made.isValid())
        return std::nullopt;
    const int sequence = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
    // "-1" is never written, so it is not read either: each backup has one name.
    if (!match.captured(2).isEmpty() && sequence < 2)
        return std::nullopt;
    return BackupName { made, sequence };
}
