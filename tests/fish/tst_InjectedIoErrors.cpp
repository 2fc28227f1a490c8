#include "Fishbait.h"

#include "FaultyVfs.h"
#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

class tst_InjectedIoErrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FaultyVfs::install(); }
    void cleanupTestCase() { FaultyVfs::uninstall(); }
    void everyFailedSaveIsReportedAndLeavesNoTrace();
};

namespace {

QStringList catchText(const QString &id)
{
    QStringList text(13, QStringLiteral("value"));
    text[11] = id;
    return text;
}

} // namespace

void tst_InjectedIoErrors::everyFailedSaveIsReportedAndLeavesNoTrace()
{
    int failures = 0;
    for (int n = 0;; ++n) {
        TestProgramFolder folder;
        folder.exec(QStringLiteral("INSERT INTO tblMain (CatchID, Location) VALUES ('C-1', 'earlier')"));
        ScriptedMessageBoxes boxes;
        boxes.answer(MessageAnswer::Ok);
        Fishbait fishbait;

        FaultyVfs::failAt(n);
        const bool saved = fishbait.AddCatch(catchText(QStringLiteral("C-2")), QDateTime(QDate(2007, 6, 2), QTime()),
                                             {1, 2}, {3, 4}, 5, 6);
        const bool injected = FaultyVfs::failed();
        FaultyVfs::failAt(-1);

        const QString context = QStringLiteral("failing operation %1").arg(n);
        QCOMPARE(folder.scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        QCOMPARE(folder.scalar(QStringLiteral("SELECT Location FROM tblMain WHERE CatchID = 'C-1'")),
                 QStringLiteral("earlier"));
        QVERIFY2(folder.scalar(QStringLiteral("SELECT COUNT(*) FROM tblMain WHERE CatchID = 'C-2'"))
                     == (saved ? QLatin1String("1") : QLatin1String("0")),
                 qPrintable(context));
        if (!saved) {
            ++failures;
            QVERIFY2(injected, qPrintable(context));
            QCOMPARE(boxes.shown.size(), 1);
            QVERIFY2(boxes.shown.first().text.startsWith(QLatin1String("ERROR # 10")), qPrintable(boxes.shown.first().text));
            QVERIFY2(folder.errorLog().contains(QLatin1String("AddCatch - DLL Function")), qPrintable(context));
        } else {
            QVERIFY(boxes.shown.isEmpty());
        }
        if (!injected)
            break; // the save went through without meeting the fault: every operation was tried
    }
    QVERIFY(failures > 3);
}

QTEST_MAIN(tst_InjectedIoErrors)
#include "tst_InjectedIoErrors.moc"
