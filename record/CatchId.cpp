/*
 * Turns catch IDs into numbers, and the largest record number into the next catch ID.
 */
#include "CatchId.h"

#include <QVariant>

qint64 catchIdNumber(QStringView catchId)
{
    // Twenty characters leave at most 18 digits after the prefix, which cannot overflow qint64.
    if (catchId.size() < 3 || catchId.size() > 20 || !catchId.startsWith(u"C-"))
        return -1;
    qint64 number = 0;
    for (const QChar c : catchId.mid(2)) {
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + c.digitValue();
    }
    return number;
}

QString catchIdAfter(const QVariant &largestRecordNumber, qint64 &number)
{
    bool isNumber = false;
    // `isNumber` stays false for null, so null and unconvertible values both start at 1.
    const qint64 largest = largestRecordNumber.isNull() ? 0 : largestRecordNumber.toLongLong(&isNumber);
    number = isNumber && largest != 0 ? largest + 1 : 1;
    return QLatin1String("C-") + QString::number(number);
}
