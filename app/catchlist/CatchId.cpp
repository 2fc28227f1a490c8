/*
 * Parses a catch ID strictly: at most 18 digits may follow "C-", so the number fits a qint64.
 */
#include "CatchId.h"

qint64 catchIdNumber(QStringView catchId)
{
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
