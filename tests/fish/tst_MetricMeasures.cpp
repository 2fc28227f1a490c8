#include "Fishbait.h"
#include "MetricMeasures.h"

#include "ScriptedMessageBoxes.h"
#include "TestProgramFolder.h"

#include <QtTest>

class tst_MetricMeasures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void valuesTypedInMetricUnitsNeverDisagreeWithTheRecord();
    void aLogOlderThanTheTableReadsAsHavingNone();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

namespace {

const QDateTime day(QDate(2024, 5, 18), QTime(0, 0), Qt::UTC);
const QString catchId = QStringLiteral("C-1");

QStringList catchText()
{
    QStringList text(13, QStringLiteral("x"));
    text[11] = catchId;
    return text;
}

// 2.35 kg, -2.5 °C in the air, 14.5 °C in the water, 4.2 m; their images 5 lb 3 oz, 28 °F, 58 °F, 14 ft.
const MetricValues typed { 2350, -25, 145, 420 };

} // namespace

void tst_MetricMeasures::init()
{
    m_folder.reset(); // before the next: a folder that goes takes the program folder with it
    m_folder = std::make_unique<TestProgramFolder>();
}

void tst_MetricMeasures::valuesTypedInMetricUnitsNeverDisagreeWithTheRecord()
{
    Fishbait fishbait;
    MetricMeasuresOfCatches stored(fishbait.conDataBase());

    // Stored with the catch whose record holds their images, they come back as typed.
    QVERIFY(
        fishbait.AddCatch(catchText(), day, { 28, 58 }, { 5, 3 }, 1, 14, { MetricMeasuresOfCatches::written(typed) }));
    QCOMPARE(stored.ofCatch(catchId).value(), typed);
    QCOMPARE(stored.everyCatch().value().value(catchId), typed);

    // An update that changes the weight in pounds and ounces drops the kilograms and keeps the rest.
    QVERIFY(fishbait.UpdateCatch(
        catchText(), day, { 28, 58 }, { 5, 4 }, 1, 14, { MetricMeasuresOfCatches::written(typed) }));
    const MetricValues withoutWeight { std::nullopt, -25, 145, 420 };
    QCOMPARE(stored.ofCatch(catchId).value(), withoutWeight);
    QCOMPARE(
        m_folder->scalar(QStringLiteral("SELECT WeightGrams IS NULL FROM tblMetricMeasures")), QStringLiteral("1"));

    // Another program changing the record meanwhile: the depth it changed no longer counts.
    m_folder->exec(QStringLiteral("UPDATE tblMain SET Depth = 15;"));
    const MetricValues withoutDepth { std::nullopt, -25, 145, std::nullopt };
    QCOMPARE(stored.ofCatch(catchId).value(), withoutDepth);
    QCOMPARE(stored.everyCatch().value().value(catchId), withoutDepth);

    // Nothing typed in metric units leaves no row; the catch's deletion takes its row with it.
    QVERIFY(
        fishbait.UpdateCatch(catchText(), day, { 28, 58 }, { 5, 4 }, 1, 15, { MetricMeasuresOfCatches::written({}) }));
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblMetricMeasures")), QStringLiteral("0"));
    QVERIFY(fishbait.UpdateCatch(
        catchText(), day, { 28, 58 }, { 5, 3 }, 1, 14, { MetricMeasuresOfCatches::written(typed) }));
    ScriptedMessageBoxes boxes;
    boxes.answer(MessageAnswer::Yes);
    QVERIFY(fishbait.DeleteCatch(catchId));
    QCOMPARE(m_folder->scalar(QStringLiteral("SELECT COUNT(*) FROM tblMetricMeasures")), QStringLiteral("0"));
}

void tst_MetricMeasures::aLogOlderThanTheTableReadsAsHavingNone()
{
    QFile::remove(m_folder->databasePath());
    TestProgramFolder::makeCatchLogOfVersion(m_folder->databasePath(), 3);
    m_folder->exec(QStringLiteral("INSERT INTO tblMain (CatchID, Pounds, Ounces) VALUES ('C-1', 5, 3);"));
    Fishbait fishbait;
    MetricMeasuresOfCatches stored(fishbait.conDataBase());
    QCOMPARE(stored.ofCatch(catchId).value(), MetricValues {});
    QVERIFY(stored.everyCatch().value().isEmpty());
}

QTEST_MAIN(tst_MetricMeasures)
#include "tst_MetricMeasures.moc"
