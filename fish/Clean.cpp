#include "Clean.h"

namespace {

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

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
