#include "UserSettings.h"

#include "ErrorLog.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Said once a run: a settings file that fails fails on every window that asks.
void logOnce(QSettings::Status status)
{
    static bool logged = false;
    if (status == QSettings::NoError || logged)
        return;
    logged = true;
    AppendErrorLog({ ErrorLogEntry::Method, QStringLiteral("UserSettings"), qint64(status),
        (status == QSettings::FormatError ? QStringLiteral("The settings file cannot be read: ")
                                          : QStringLiteral("The settings file cannot be written: "))
            + QDir::toNativeSeparators(UserSettings::filePath()) });
}

} // namespace

QString UserSettings::filePath()
{
    // Asked each time, so a test's own config folder is the one used.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Creelix/Creelix.conf");
}

QVariant UserSettings::value(const QString &key, const QVariant &fallback)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    const QVariant stored = settings.value(key, fallback);
    if (settings.status() != QSettings::NoError) {
        logOnce(settings.status());
        return fallback;
    }
    return stored;
}

void UserSettings::setValue(const QString &key, const QVariant &value)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        // Writing over a file that could not be read would lose what else it holds.
        logOnce(settings.status());
        return;
    }
    settings.setValue(key, value);
    settings.sync();
    logOnce(settings.status());
}
