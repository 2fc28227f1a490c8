/*
 * Checks attaching a folder's photos to the catches of the day they were taken. The tests write
 * real JPEG files with or without a date, let the window plan the folder, and read the plan back
 * from its table before anything is stored. One test goes on to attach and then plans the same
 * folder again; the other compares the window's translated notes with the English ones that the
 * engine gives for the same folder.
 */
#include "CatchFixtures.h"

#include "frmAttachPhotos.h"

#include "MarkingTranslator.h"
#include "ScriptedMessageBoxes.h"
#include "TestPictures.h"
#include "TestProgramFolder.h"

#include "Fishbait.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// Attach Photos from Folder: the plan shown before anything is stored, then the photos stored on
// their catches.
class tst_frmAttachPhotos : public QObject
{
    Q_OBJECT

private slots:
    void showsThePlanThenAttachesOnlyWhatIsPlaced();
    void theNotesAreInTheUsersLanguageWhileTheCommandLineKeepsEnglish();
};

namespace {

// Makes a small picture and stamps it with the date taken, in the colon form that the tag uses,
// such as 2024:05:18 07:10:00. An empty date skips exiftool, which leaves a picture without one.
// The overwrite option keeps exiftool from leaving a backup copy in the folder about to be
// planned.
void writeJpeg(const QString &path, const QString &taken)
{
    writeQuarters(path, QSize(40, 30));
    if (!taken.isEmpty())
        runExiftool({ QStringLiteral("-overwrite_original"), QStringLiteral("-DateTimeOriginal=") + taken, path });
}

// Joins file name, catch and note with bars, so "a.jpg|C-1|" is a placed photo and "d.jpg||no date
// taken" one left out. Column 2 is not compared. The three cells read here must hold an item,
// because item() gives null for a cell without one.
QStringList planRows(const frmAttachPhotos &window)
{
    QStringList rows;
    for (int row = 0; row < window.plan()->rowCount(); ++row) {
        rows << window.plan()->item(row, 0)->text() + QLatin1Char('|') + window.plan()->item(row, 1)->text()
                + QLatin1Char('|') + window.plan()->item(row, 3)->text();
    }
    return rows;
}

} // namespace

void tst_frmAttachPhotos::showsThePlanThenAttachesOnlyWhatIsPlaced()
{
    TestProgramFolder folder;
    // The value goes into SQL as it stands, so the date brings its own quotes.
    CatchFixtures::insertCatch(folder, 1, { { QStringLiteral("CaughtDate"), QStringLiteral("'2024-05-18'") } });
    CatchFixtures::insertCatch(folder, 2, { { QStringLiteral("CaughtDate"), QStringLiteral("'2024-05-19'") } });
    QTemporaryDir pictures;
    writeJpeg(pictures.filePath(QStringLiteral("a.jpg")), QStringLiteral("2024:05:18 07:10:00"));
    writeJpeg(pictures.filePath(QStringLiteral("b.jpg")), QStringLiteral("2024:05:19 18:00:00"));
    writeJpeg(pictures.filePath(QStringLiteral("c.jpg")), QStringLiteral("2024:06:01 12:00:00"));
    writeJpeg(pictures.filePath(QStringLiteral("d.jpg")), QString());
    ScriptedMessageBoxes boxes;
    frmAttachPhotos window;

    window.showPlanFor(pictures.path());
    QCOMPARE(planRows(window),
        (QStringList { QStringLiteral("a.jpg|C-1|"), QStringLiteral("b.jpg|C-2|"),
            QStringLiteral("c.jpg||no catch on 2024-06-01"), QStringLiteral("d.jpg||no date taken") }));
    // Planning alone must leave the table of photos empty.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblPhotos")), QStringLiteral("0"));
    auto *attach = window.findChild<QPushButton *>(QStringLiteral("cmdAttach"));
    QVERIFY(attach->isEnabled());

    // Queued before the click, because the box comes up while the click is still being handled.
    boxes.answer(MessageAnswer::Ok);
    attach->click();
    QCOMPARE(describe(boxes.shown.value(0)).contains(QLatin1String("2 photos attached.")), true);
    // The inner query sorts by file name, so that the joined text has a fixed order to compare.
    QCOMPARE(folder.scalar(QStringLiteral("SELECT group_concat(CatchID || ':' || FileName, ' ') FROM (SELECT CatchID, "
                                          "FileName FROM tblPhotos JOIN tblMain ON tblMain.ID = MainID ORDER BY "
                                          "FileName)")),
        QStringLiteral("C-1:a.jpg C-2:b.jpg"));
    QVERIFY(!attach->isEnabled());

    // Planned again, the same folder attaches nothing twice.
    window.showPlanFor(pictures.path());
    // The two photos without a place are cut off here; what matters is that a.jpg and b.jpg now
    // have a note and no catch.
    QCOMPARE(planRows(window).mid(0, 2),
        (QStringList {
            QStringLiteral("a.jpg||already attached to C-1"), QStringLiteral("b.jpg||already attached to C-2") }));
    QVERIFY(!attach->isEnabled());
    QVERIFY(boxes.unexpected.isEmpty());
}

// The engine's notes are printed by the command line for scripts; the window says the same in the
// user's language, the photo reader's reasons among them.
void tst_frmAttachPhotos::theNotesAreInTheUsersLanguageWhileTheCommandLineKeepsEnglish()
{
    TestProgramFolder folder;
    CatchFixtures::insertCatch(folder, 1, { { QStringLiteral("CaughtDate"), QStringLiteral("'2024-05-18'") } });
    QTemporaryDir pictures;
    writeJpeg(pictures.filePath(QStringLiteral("c.jpg")), QStringLiteral("2024:06:01 12:00:00"));
    writeJpeg(pictures.filePath(QStringLiteral("d.jpg")), QString());
    // The name says JPEG but the bytes are plain text, so the refusal has to come from the
    // content.
    QFile notAPicture(pictures.filePath(QStringLiteral("e.jpg")));
    QVERIFY(notAPicture.open(QIODevice::WriteOnly) && notAPicture.write("no picture at all") > 0);
    notAPicture.close();
    ScriptedMessageBoxes boxes;
    // While this lives, translated texts come back in square brackets, which shows what went
    // through the catalogue. It is made before the window, so that it is in place for the window's
    // own texts.
    const MarkingTranslator catalogue;
    frmAttachPhotos window;

    window.showPlanFor(pictures.path());

    QCOMPARE(planRows(window),
        (QStringList { QStringLiteral("c.jpg||[no catch on 2024-06-01]"), QStringLiteral("d.jpg||[no date taken]"),
            QStringLiteral("e.jpg||[not a picture (JPEG, PNG or HEIC)]") }));
    Fishbait fishbait;
    QString problem;
    const std::optional<QList<PhotoPlace>> places = planFolder(pictures.path(), fishbait, &problem);
    QVERIFY(places.has_value());
    QStringList forScripts;
    // The catalogue is still in place here, so notes without brackets show that placementNote
    // keeps to English by itself.
    for (const PhotoPlace &place : *places)
        forScripts << placementNote(place);
    QCOMPARE(forScripts,
        (QStringList { QStringLiteral("no catch on 2024-06-01"), QStringLiteral("no date taken"),
            QStringLiteral("not a picture (JPEG, PNG or HEIC)") }));
    QVERIFY(boxes.unexpected.isEmpty());
}

QTEST_MAIN(tst_frmAttachPhotos)
#include "tst_frmAttachPhotos.moc"
