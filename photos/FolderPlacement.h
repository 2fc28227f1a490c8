#pragma once

#include "CatchPhotos.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>

class Fishbait;

// A catch a folder's photos may go on: its day and, when its time of day can be read, that time.
struct CatchDay {
    qint64 record = 0;
    QString catchId;
    QDate day;
    std::optional<QTime> time;
};

// A file of the folder as read for the plan: its facts, or why it is no photo.
struct FolderPhoto {
    QString path;
    QString fileName;
    QByteArray digest; // of its bytes, so two copies of one picture are known whatever their names
    std::optional<PhotoFacts> facts;
    QString problem;
};

enum class Placement { Placed, AlreadyAttached, NotAPicture, NoDateTaken, NoCatchThatDay, NotStored };

struct PhotoPlace {
    FolderPhoto photo;
    Placement placement = Placement::NotAPicture;
    qint64 record = 0; // the catch it goes on (Placed) or is on already (AlreadyAttached)
    QString catchId;
    QString problem; // why it is not a picture or was not stored
};

// Why a photo goes where it goes, or nowhere, in a few words ("no date taken"); empty for a placed
// one.
QString placementNote(const PhotoPlace &place);

// The catch's time of day as a clock time: the time written, or a time typical of the part of the day
// named.
std::optional<QTime> catchTimeOf(const QString &timeOfDay);

// Each photo on the catch of the day it was taken; of several that day, the one of the nearest time
// of day, one whose time cannot be read losing to one whose can, a tie going to the lower record.
// A photo on a catch already (same file name, date taken and pixel size) or a copy of one placed
// before it in the folder is not placed again.
QList<PhotoPlace> placePhotos(
    const QList<FolderPhoto> &photos, const QList<CatchDay> &catches, const QList<LoggedPhoto> &attached);

// The folder's files as photos, by name; not recursive. Files that are no picture and are not named
// as one are left out; every other is read (a picture is told by its content, whatever its name).
// Nothing, with the reason, when the folder cannot be listed.
std::optional<QList<FolderPhoto>> readFolderPhotos(const QString &folder, QString *problem);

// The folder's plan against the log: its catches and the photos they have already.
std::optional<QList<PhotoPlace>> planFolder(const QString &folder, Fishbait &fishbait, QString *problem);

// The placed photos read again and stored, one transaction per catch. A file that changed since the
// plan or cannot be decoded becomes not a picture; when a catch's photos cannot be stored, they and
// every placed photo after them become not stored, and false is returned with the reason. `goOn`,
// when given, is asked after each photo is read: false stops there, the catch being read and every
// one after it not stored ("cancelled").
bool storePlacedPhotos(
    CatchPhotos &photos, QList<PhotoPlace> *places, QString *problem, const std::function<bool()> &goOn = {});
