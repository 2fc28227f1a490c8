#include "UserSettings.h"

#include "ErrorLog.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

// A file found unreadable is left alone for the rest of the run: the settings library keeps what it
// parsed of a file and does not say again that it failed, so a later write would replace the file
// with the part it could read.
QString &unreadableFile()
{
    static QString file;
    return file;
}

// Said once a run for each file: a settings file that fails fails on every window that asks.
enum class Doing { Reading, Writing };

void logOnce(QSettings::Status status, const QString &file, Doing doing)
{
    static QString logged;
    if (status == QSettings::NoError || logged == file)
        return;
    logged = file;
    AppendErrorLog({ ErrorLogEntry::Method, QStringLiteral("UserSettings"), qint64(status),
        (doing == Doing::Reading ? QStringLiteral("The settings file cannot be read: ")
                                 : QStringLiteral("The settings file cannot be written: "))
            + QDir::toNativeSeparators(file) });
}

// The file, unless it cannot be read; then the reason is logged and null is given.
std::unique_ptr<QSettings> openReadable(const QString &file)
{
    if (file == unreadableFile())
        return nullptr;
    auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    if (settings->status() == QSettings::NoError)
        return settings;
    unreadableFile() = file;
    logOnce(settings->status(), file, Doing::Reading);
    return nullptr;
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
    const std::unique_ptr<QSettings> settings = openReadable(filePath());
    return settings != nullptr ? settings->value(key, fallback) : fallback;
}

void UserSettings::setValue(const QString &key, const QVariant &value)
{
    const QString file = filePath();
    const std::unique_ptr<QSettings> settings = openReadable(file);
    if (settings == nullptr)
        return;
    settings->setValue(key, value);
    settings->sync();
    logOnce(settings->status(), file, Doing::Writing);
}
