#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

enum class ReportKind { CatchRecords, Freshwater, Saltwater, Species, CatchRecordsWithPhotos };

// What the main window offers the windows it hosts: child windows in its work area.
class ChildWindowHost
{
public:
    virtual ~ChildWindowHost() = default;
    // Shows the window as a modeless child (the host takes ownership), or brings it forward.
    virtual void showChildWindow(QWidget *window) = 0;
    virtual void cascade() = 0;
};

// The shell knows the other subsystems' windows only through these, set up by the program's entry,
// so the subsystems build and test on their own.
struct ShellHooks {
    std::function<QWidget *()> makeCatchWindow;
    std::function<QWidget *()> makeEditOwnerWindow;
    // Shows the first-use profile window modally; returns once a profile is saved (or never).
    std::function<void()> showFirstUseProfile;
    std::function<void(ReportKind, ChildWindowHost &)> runReport;
    std::function<QWidget *()> makeFindWindow;
    std::function<QWidget *()> makeStatsWindow;
    std::function<QWidget *()> makeOwnSpeciesWindow;
    std::function<QWidget *()> makeSpotsWindow;
    // The units and the language, chosen in a window of their own in front of the given one.
    std::function<void(QWidget &owner)> chooseUnitsAndLanguage;
    // What one window asks of another: a catch loaded into the catch window's update panel, and the
    // catch records report of the given catches, in their order.
    std::function<void(const QString &catchId)> openCatchRecord;
    std::function<void(const QStringList &catchIds)> previewCatches;
    // The whole log in and out of files (CSV), and its dated backups; each asks its own questions
    // in front of the given window.
    std::function<void(QWidget &owner)> exportCatches;
    // The named catches, in their order, through the same export.
    std::function<void(QWidget &owner, const QStringList &catchIds)> exportFoundCatches;
    std::function<void(QWidget &owner)> importCatches;
    std::function<void(QWidget &owner)> attachPhotosFromFolder;
    std::function<void(QWidget &owner)> backUpNow;
    std::function<void(QWidget &owner)> restoreFromBackup;
    std::function<void(QWidget &owner)> chooseSecondBackupFolder;
    // Once the main window shows: what the user should hear about before working (a reminder).
    std::function<void()> afterStart;
};

ShellHooks &shellHooks();

// Tells every open window that a stored catch was added, changed or deleted.
class CatchChanges final : public QObject
{
    Q_OBJECT

public:
    static CatchChanges &instance();
    void announce(const QString &catchId) { emit changed(catchId); }
    // Many catches at once, or a different log (an import, a restore): lists read the log again.
    void announceWholeLog() { emit wholeLogChanged(); }
    // The angler's own species names were added to or taken from.
    void announceOwnSpecies() { emit ownSpeciesChanged(); }
    // A location's spot was given, moved or taken away.
    void announceSpots() { emit spotsChanged(); }
    // The units measures are shown in were changed: windows show what they hold in the new ones,
    // without reading the log again.
    void announceUnits() { emit unitsChanged(); }

signals:
    void changed(const QString &catchId);
    void wholeLogChanged();
    void ownSpeciesChanged();
    void spotsChanged();
    void unitsChanged();
};

// Closes a window whether it stands alone or inside the main window's work area.
void closeWindow(QWidget *form);
