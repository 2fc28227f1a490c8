#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>

class Fishbait;
class Recordset;
class QWidget;

// The globals the windows share. Each window that loads makes a fresh objFishbait, replacing the
// one before; a recordset taken into rsData is released within the same command.
extern std::unique_ptr<Fishbait> objFishbait;
extern std::unique_ptr<Recordset> rsData;
extern QString strFullName;
extern QString strProcedure;

// Closes and releases rsData; nothing when it is empty.
void ReleaseRecordset();

// Trims the blanks (and only blanks) at both ends of every text box and rich text box of a window.
void TrimTextBoxes(QWidget &form);

// Lets window events run until the clock, read to the whole second, has moved more than the
// given number of seconds. Always true.
bool PauseSeconds(const qint16 &seconds);

// Ends the program at once: releases the shared objects, makes the program folder current, and
// leaves without any window's close handling.
[[noreturn]] void ShutDown();

// Steps ShutDown runs before it ends the process (the report data source registers one).
void addShutDownStep(std::function<void()> step);

// Registry root flags, in the order ReadRegistryString and SelectRootKey take them.
enum class RegistryRoot : int {
    ClassesRoot = 1,
    CurrentConfig,
    CurrentUser,
    DynData,
    LocalMachine,
    PerformanceData,
    Users,
};
using RegistryRootFlags = std::array<qint16, 7>;

// There is no registry here: a small table answers the lookups the program makes (the default
// web page viewer's command). Tests add their own values.
void setRegistryValue(RegistryRoot root, const QString &keyPath, const QString &valueName, const QString &value);

QString ReadRegistryString(
    const QString &keyPath, const QString &valueName, const RegistryRootFlags &roots, const qint16 &addBackslash);
int SelectRootKey(const RegistryRootFlags &roots);

// The key that names the default web page viewer's command.
inline const QString webViewerCommandKey = QStringLiteral("htmlfile\\shell\\open\\command");
