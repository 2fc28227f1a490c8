/*
 * Prepares text for storing: both functions drop NULs before trimming, so blanks hidden behind a
 * NUL at an end go too.
 */
#include "Clean.h"

#include "Blanks.h"

namespace {

QString withoutNul(QString text)
{
    text.remove(QChar(u'\0'));
    return text;
}

} // namespace

QString Clean(const QString &strText)
{
    QString s = strText;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return trimBlanks(withoutNul(s));
}

QString cleanedStoredValue(const QString &strText)
{
    return trimBlanks(withoutNul(strText));
}
