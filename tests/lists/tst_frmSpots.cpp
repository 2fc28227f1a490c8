/*
 * Checks the window that lists fishing locations with their positions, using a small log that
 * fillLog() writes before the window is built. The tests select a row, type a position and call
 * the window's methods, then compare the table widget, tblSpots, the message boxes and the change
 * signal. Map links are caught by a URL handler in the test object, so no browser opens.
 */
#include "frmSpots.h"

#include "ShellHooks.h"

#include "FindControl.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

class tst_frmSpots : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name, so it has to be a slot. It is a public one because
    // Qt Test runs private slots as tests.
    void openUrl(const QUrl &url) { m_opened << url.toString(); }

private slots:
    void everyLocationIsListedOnceWithItsPosition();
    void aPositionIsSavedClearedAndShownOnAMap();
    void aPositionThatCannotBeReadIsRefusedWithItsReason();

private:
    QStringList m_opened;
};

namespace {

QStringList rows(const frmSpots &window)
{
    const auto *table = control<QTableWidget>(window, QStringLiteral("lstSpots"));
    QStringList shown;
    // A row reads as "location|position". Both cells need an item, even where the position is
    // blank, because item() gives null for a cell that has none.
    for (int row = 0; row < table->rowCount(); ++row)
        shown << table->item(row, 0)->text() + QLatin1Char('|') + table->item(row, 1)->text();
    return shown;
}

void select(frmSpots &window, int row)
{
    control<QTableWidget>(window, QStringLiteral("lstSpots"))->selectRow(row);
}

void fillLog(const TestProgramFolder &folder)
{
    // One pond is spelt three ways, one catch has a blank location, and Gone Creek has a position
    // but no catch. Three rows come of it: the pond once, in the spelling of tblSpots, no row for
    // the blank, and Gone Creek all the same.
    folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID, Location) VALUES ('C-1', 'Mill Pond'), "
                               "('C-2', 'mill pond'), ('C-3', ''), ('C-4', 'Bass Lake');"
                               "INSERT INTO tblSpots VALUES ('MILL POND', 41.5, -81.7), ('Gone Creek', 10, 20);"));
}

} // namespace

void tst_frmSpots::everyLocationIsListedOnceWithItsPosition()
{
    TestProgramFolder folder;
    fillLog(folder);
    ScriptedMessageBoxes boxes;
    frmSpots window;

    QCOMPARE(rows(window),
        (QStringList { QStringLiteral("Bass Lake|"), QStringLiteral("Gone Creek|10.00000, 20.00000"),
            QStringLiteral("MILL POND|41.50000, -81.70000") }));
}

void tst_frmSpots::aPositionIsSavedClearedAndShownOnAMap()
{
    TestProgramFolder folder;
    fillLog(folder);
    ScriptedMessageBoxes boxes;
    frmSpots window;
    auto *position = control<QLineEdit>(window, QStringLiteral("txtPosition"));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    m_opened.clear();
    QSignalSpy announced(&CatchChanges::instance(), &CatchChanges::spotsChanged);

    select(window, 0);
    // Degrees and minutes: 45 + 30/60 is 45.5, and 93 + 15/60 is 93.25, negative for west.
    position->setText(QStringLiteral("45 30 N, 93 15 W"));
    window.saveTypedPosition();
    window.showOnMap();
    select(window, 2);
    window.clearPosition();
    // The handler is taken out before the comparisons, because a failing QCOMPARE leaves the
    // function at once and the handler would stay set.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(folder.scalar(QStringLiteral("SELECT group_concat(Location || ' ' || Latitude || ' ' || Longitude, ', ') "
                                          "FROM (SELECT * FROM tblSpots ORDER BY Location)")),
        QStringLiteral("Bass Lake 45.5 -93.25, Gone Creek 10.0 20.0"));
    QCOMPARE(m_opened,
        QStringList {
            QStringLiteral("https://www.openstreetmap.org/?mlat=45.50000&mlon=-93.25000#map=15/45.50000/-93.25000") });
    QVERIFY(boxes.shown.isEmpty());
    // Saving and clearing announce one change each; showing the map announces none.
    QCOMPARE(announced.size(), 2); // the open lists take the spots in
}

void tst_frmSpots::aPositionThatCannotBeReadIsRefusedWithItsReason()
{
    TestProgramFolder folder;
    fillLog(folder);
    ScriptedMessageBoxes boxes;
    frmSpots window;
    select(window, 2);
    // The latitude is in range, so the refusal has to come from the longitude, one degree past its
    // limit.
    control<QLineEdit>(window, QStringLiteral("txtPosition"))->setText(QStringLiteral("41.5, -181"));

    boxes.answer(MessageAnswer::Ok);
    window.saveTypedPosition();

    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().text, QStringLiteral("Longitude must be between -180 and 180."));
    QCOMPARE(folder.scalar(QStringLiteral("SELECT Latitude FROM tblSpots WHERE Location = 'MILL POND'")),
        QStringLiteral("41.5"));
}

QTEST_MAIN(tst_frmSpots)
#include "tst_frmSpots.moc"
