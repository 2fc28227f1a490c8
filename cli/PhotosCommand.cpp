/*
 * Runs the two photo commands of the command line, picked by the first argument. Import has
 * planFolder decide a placement for each picture, stores the placed ones unless it is a dry run,
 * then prints a line for each entry of that same list. Export goes through the stored pictures and
 * writes them to numbered files, creating files but never replacing one. In both, exitFailed
 * stands for a run that could not start, read or store, and exitPartly for one that finished with
 * some pictures left out.
 */
#include "PhotosCommand.h"

#include "CommandLine.h"

#include "CatchPhotos.h"
#include "DatabaseConnection.h"
#include "Fishbait.h"
#include "FolderPlacement.h"
#include "PositionTag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// A placed photo's line starts with the catch ID, as in C7, a tab, a.jpg; the others start with a
// fixed English word and end with a note. Placements without a case of their own fall to the
// default and read as not placed.
QString placeLine(const PhotoPlace &place)
{
    const QString name = place.photo.fileName;
    switch (place.placement) {
    case Placement::Placed:
        return place.catchId + QLatin1Char('\t') + name;
    case Placement::AlreadyAttached:
        return QStringLiteral("skipped\t%1\t%2").arg(name, placementNote(place));
    default:
        return QStringLiteral("not placed\t%1\t%2").arg(name, placementNote(place));
    }
}

int runImport(const QStringList &arguments)
{
    CommandLine command(QStringLiteral("photos import"), QLatin1String(photosSynopsis));
    const QString dryRun = QStringLiteral("dry-run");
    command.parser().addOption({ dryRun, QStringLiteral("Say where each photo would go; store nothing.") });
    if (!command.parse(arguments, 1) || !command.checkDatabase())
        return exitFailed;

    Fishbait fishbait;
    fishbait.conDataBase()->setDatabasePath(command.database());
    const QString folder = command.positional(0);
    QString problem;
    std::optional<QList<PhotoPlace>> places = planFolder(folder, fishbait, &problem);
    if (!places) {
        sayError(QCoreApplication::translate("CommandLine", "%1 could not be read: %2").arg(folder, problem));
        return exitFailed;
    }
    const bool anyToStore = std::any_of(
        places->cbegin(), places->cend(), [](const PhotoPlace &place) { return place.placement == Placement::Placed; });
    bool stored = true;
    // A dry run, or a plan with nothing to place, skips the upgrade as well as the storing.
    if (anyToStore && !command.parser().isSet(dryRun)) {
        if (!command.upgradeDatabase())
            return exitFailed;
        CatchPhotos photos(fishbait.conDataBase());
        stored = storePlacedPhotos(photos, &*places, &problem);
    }
    bool allPlaced = true;
    // Printed after storePlacedPhotos has had the list by pointer, and also when storing failed,
    // so the lines come before the error.
    for (const PhotoPlace &place : std::as_const(*places)) {
        sayOut(placeLine(place));
        allPlaced
            = allPlaced && (place.placement == Placement::Placed || place.placement == Placement::AlreadyAttached);
    }
    if (!stored) {
        sayError(QCoreApplication::translate("CommandLine", "Some photos were not stored: %1").arg(problem));
        return exitFailed;
    }
    return allPlaced ? exitDone : exitPartly;
}

// A catch ID as the start of a file name: anything but letters, digits, "-" and "_" becomes "_",
// so no ID can name a file in another folder.
QString fileNameOfCatch(const QString &catchId)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    const QString name = QString(catchId).replace(unsafe, QStringLiteral("_"));
    // An empty ID still gives a usable start: its first photo becomes _-1.jpg.
    return name.isEmpty() ? QStringLiteral("_") : name;
}

// A new file only: nothing already there, whatever it is, is opened, let alone overwritten.
bool writeNewFile(const QString &path, const QByteArray &bytes, bool *wasThere, QString *problem)
{
    QFile file(path);
    *wasThere = false;
    // NewOnly makes the check and the creation one step, so a file that appears meanwhile makes
    // the open fail. A link whose target is gone counts as there too; exists() alone follows the
    // link and would miss it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *wasThere = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
        *problem = file.errorString();
        return false;
    }
    // flush() brings out a full disk here and not at closing. The part file is removed, or the
    // next run would find its name taken and pass the photo over.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *problem = file.errorString();
        file.remove();
        return false;
    }
    return true;
}

int runExport(const QStringList &arguments)
{
    CommandLine command(QStringLiteral("photos export"), QLatin1String(photosSynopsis));
    const QString withPositions = QStringLiteral("with-positions");
    command.parser().addOption(
        { withPositions, QStringLiteral("Write where each photo was taken into its file; left out otherwise.") });
    if (!command.parse(arguments, 1) || !command.checkDatabase())
        return exitFailed;
    const QString folder = command.positional(0);
    if (!QFileInfo(folder).isDir()) {
        sayError(QCoreApplication::translate("CommandLine", "%1 is not a folder.").arg(folder));
        return exitFailed;
    }
    Fishbait fishbait;
    fishbait.conDataBase()->setDatabasePath(command.database());
    CatchPhotos photos(fishbait.conDataBase());
    const std::optional<QList<LoggedPhoto>> logged = photos.everyPhoto();
    if (!logged) {
        sayError(
            QCoreApplication::translate("CommandLine", "The photos in %1 could not be read.").arg(command.database()));
        return exitFailed;
    }
    int written = 0;
    int there = 0;
    int number = 0;
    for (qsizetype at = 0; at < logged->size(); ++at) {
        const LoggedPhoto &photo = logged->at(at);
        // Counts within a catch by looking at the entry before, so it relies on everyPhoto()
        // giving a catch's photos side by side: records 7, 7, 9 are numbered 1, 2, 1. Photos that
        // were there already use up their number too, so repeating the export of an unchanged log
        // arrives at the same names.
        number = at > 0 && logged->at(at - 1).catchRecord == photo.catchRecord ? number + 1 : 1;
        const QString name = QStringLiteral("%1-%2.jpg").arg(fileNameOfCatch(photo.catchId)).arg(number);
        QByteArray picture = photos.picture(photo.facts.photoId);
        // A photo with only one of the two coordinates is exported without a position.
        const bool placed = command.parser().isSet(withPositions) && photo.facts.latitude && photo.facts.longitude;
        if (placed && !picture.isEmpty())
            picture = jpegWithPosition(picture, *photo.facts.latitude, *photo.facts.longitude);
        bool wasThere = false;
        QString problem;
        if (picture.isEmpty()) {
            problem = placed
                ? QCoreApplication::translate("CommandLine", "its picture could not be read with its position")
                : QCoreApplication::translate("CommandLine", "its picture could not be read");
        } else if (writeNewFile(QDir(folder).filePath(name), picture, &wasThere, &problem)) {
            sayOut(name);
            ++written;
            continue;
        }
        // An unreadable picture or a failed write ends the export at once; files written before it
        // stay. Only a name already taken lets the loop go on.
        if (!wasThere) {
            sayError(QCoreApplication::translate("CommandLine", "%1 was NOT exported: %2").arg(name, problem));
            return exitFailed;
        }
        sayError(QCoreApplication::translate("CommandLine", "%1 is there already; it was not overwritten.").arg(name));
        ++there;
    }
    sayOut(QStringLiteral("%1 photos exported to %2").arg(written).arg(folder));
    return there > 0 ? exitPartly : exitDone;
}

} // namespace

int runPhotosCommand(const QStringList &arguments)
{
    // value(0) is an empty string when no argument was given, which leads to the usage line.
    const QString verb = arguments.value(0);
    if (verb == QLatin1String("import"))
        return runImport(arguments.mid(1));
    if (verb == QLatin1String("export"))
        return runExport(arguments.mid(1));
    sayError(QCoreApplication::translate("CommandLine", "Usage: creelix-cli %1").arg(QLatin1String(photosSynopsis)));
    return exitFailed;
}
