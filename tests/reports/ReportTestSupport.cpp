/*
 * Prepares the surroundings a report test runs in and reads report rows back through dataReport.
 * ReportFolder changes state the whole process shares, namely the current directory, objFishbait
 * and strFullName, so the row and report calls belong inside its lifetime. Rows go straight into
 * tblMain by SQL, and commandData then runs a report command on the shared dataReport instance.
 * FakeHost collects the windows a report action opens and deletes the ones still alive.
 */
#include "ReportTestSupport.h"

#include "ReportActions.h"
#include "ReportData.h"
#include "ReportLayout.h"
#include "dataReport.h"

#include "modGlobal.h"

#include "Fishbait.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <QtTest>

namespace {

// A null string becomes the bare word NULL and an empty one becomes '', so a test can store
// either. Apostrophes are doubled: Dan's is written as 'Dan''s'.
QString quoted(const QString &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

ReportFolder::ReportFolder()
    : m_previousCurrent(QDir::currentPath())
{
    QDir(folder.path()).mkpath(QStringLiteral("images"));
    // QFile::copy does not create folders, so images/ has to be made first.
    QFile::copy(QStringLiteral(CREELIX_IMAGES_DIR "/earth.svg"), folder.path() + QStringLiteral("/images/earth.svg"));
    QDir::setCurrent(folder.path());
    objFishbait = std::make_unique<Fishbait>();
    strFullName = QStringLiteral("Ann Lee");
}

ReportFolder::~ReportFolder()
{
    // The folder member is destroyed after this body, so the data source and data access object
    // go, and the current directory moves away, while the folder still exists.
    dataReport::release();
    objFishbait.reset();
    QDir::setCurrent(m_previousCurrent);
}

void ReportFolder::insert(const CatchRow &row) const
{
    // One arg() call fills all places in a single pass, so a value containing "%1" is not
    // substituted again. Pounds go in unquoted, as a number.
    folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID,WaterType,Location,CatchType,Species,Pounds,Ounces,"
                               "CaughtDate,TimeOfDay,Rod,Reel,Bait,Boat,Weather,Wind,OSTemp,WaterTemp,Depth,Qty,Notes) "
                               "VALUES (%1,%2,%3,'Single Fish',%4,%5,4,%6,'Morning','Ultralight','Spinning','Cricket',"
                               "%7,'Clear - Warm','North',78,71,6,1,%8)")
                    .arg(quoted(row.catchId), quoted(row.waterType), quoted(row.location), quoted(row.species),
                        row.pounds.isNull() ? QStringLiteral("NULL") : row.pounds, quoted(row.caughtDate),
                        quoted(row.boat), quoted(row.notes)));
}

void ReportFolder::insertCatches(const QStringList &locations, const QString &waterType) const
{
    // Numbering goes on from the row count: with one row stored, the next is C-2. A gap in the
    // stored IDs could make a number repeat.
    const int first = folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain")).toInt() + 1;
    for (int i = 0; i < locations.size(); ++i) {
        CatchRow row;
        row.catchId = QStringLiteral("C-%1").arg(first + i);
        row.location = locations.at(i);
        row.waterType = waterType;
        insert(row);
    }
}

void ReportFolder::removeIcon() const
{
    QFile::remove(folder.path() + QStringLiteral("/images/earth.svg"));
}

FakeHost::~FakeHost()
{
    // A window already deleted has left a null QPointer here, and deleting null does nothing.
    for (const QPointer<QWidget> &window : shown)
        delete window.data();
}

void FakeHost::showChildWindow(QWidget *window)
{
    shown.emplace_back(window);
    window->show();
}

void flushDeletes()
{
    // The tests run no event loop between steps, so pending deletions are delivered here; the null
    // receiver means those of any object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ReportData commandData(int command)
{
    dataReport &source = dataReport::instance();
    const auto which = ReportCommand(command);
    if (!source.run(which))
        qFatal("the report command did not run");
    return *source.resultSet(which).data();
}

ReportData reportCommandData(ReportKind kind)
{
    return commandData(int(reportCommand(kind)));
}

std::vector<ReportPage> allPages(const ReportDocument &document)
{
    std::vector<ReportPage> pages;
    for (int page = 0; page < document.pageCount(); ++page)
        pages.push_back(document.page(page));
    return pages;
}
