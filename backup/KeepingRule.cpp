#include "KeepingRule.h"

#include <algorithm>
#include <set>

namespace {

// Months counted from year zero, so twelve months back is a plain subtraction across a new year.
int monthNumber(const QDate &date)
{
    return date.year() * 12 + date.month() - 1;
}

} // namespace

QList<BackupName> backupsToLetGo(QList<BackupName> backups, const QDate &today)
{
    std::sort(backups.begin(), backups.end(), [](const BackupName &a, const BackupName &b) { return b < a; });
    const int thisMonth = monthNumber(today);
    std::set<int> monthsSeen;
    QList<BackupName> letGo;
    for (int i = 0; i < backups.size(); ++i) {
        const int month = monthNumber(backups.at(i).made.date());
        const bool newestOfItsMonth = monthsSeen.insert(month).second;
        const bool recentMonth = month <= thisMonth && month > thisMonth - monthsKeptNewestOf;
        if (i >= backupsKeptLast && !(newestOfItsMonth && recentMonth))
            letGo << backups.at(i);
    }
    return letGo;
}
