#pragma once

#include <QString>
#include <QVariant>

// Settings kept between runs: window places, last folders, choices. They live in the user's config
// folder (`$XDG_CONFIG_HOME/Creelix/Creelix.conf`), never beside the program. A file that cannot be
// read or written is said once in the error log, and the program goes on with what it knows.
namespace UserSettings {

QString filePath();
// The stored value, or `fallback` when there is none or the file cannot be read.
QVariant value(const QString &key, const QVariant &fallback = {});
void setValue(const QString &key, const QVariant &value);

} // namespace UserSettings
