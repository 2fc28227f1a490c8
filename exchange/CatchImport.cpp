/*
 * Turns the rows of a CSV table into catches for the log, in two passes. planImport goes over the
 * rows, compares them with what readStoredLog found and settles for each whether it is added,
 * skipped or rejected; storeImport reads the rows to add once more and hands them to
 * Fishbait::AddCatches. Both passes read through rowValues, which uses readOwnRow for this
 * program's own export and RowReader for other files. The table and settings given to the later
 * calls must therefore be the ones the plan was made from.
 */
#include "CatchImport.h"

#include "CatchDetails.h"
#include "Clean.h"
#include "FishLength.h"
#include "MetricMeasures.h"
#include "Fishbait.h"
#include "OwnSpecies.h"
#include "Recordset.h"
#include "StoredDate.h"

#include <QCoreApplication>
#include <QHash>

#include <array>

namespace {

// A row's values are in the order of tblMain's columns, which is the record's order of fields.
constexpr int columnTotal = tblMainColumnCount;

// What the import says of a row, as the settings' wording asks.
QString said(Wording wording, const char *source)
{
    return worded(wording, "CatchImport", source);
}

// Every free-text box of the catch window holds as many characters as the location's.
const int textBoxWidth = fieldInfo(CatchField::Location).boxWidth;

// The unit separator character U+001F stands between the parts, so that "ab", "c" and "a", "bc" do
// not give the same text.
QString likeness(const QStringList &values)
{
    return values.join(QChar(0x1F));
}

// The fields by which an imported row is the same catch as one in the log.
constexpr std::array likenessFields = { CatchField::CaughtDate, CatchField::Species, CatchField::Location,
    CatchField::Pounds, CatchField::Ounces, CatchField::Notes };

// The values must be in tblMain's order, since a field's enum value is its index. The comparison
// is by text, so a number 5 read by RowReader and a "5" taken over from an own export give the
// same part.
QString likenessOf(const QVariantList &values)
{
    QStringList parts;
    for (const CatchField field : likenessFields)
        parts << values.at(int(field)).toString();
    return likeness(parts);
}

bool isBlank(const QString &cell)
{
    // A null cell, as a short row gives, counts as blank too.
    return cell.trimmed().isEmpty();
}

// Cut to the box without splitting a character made of two UTF-16 units.
QString cutToBox(const QString &text)
{
    // left() counts UTF-16 units. With a width of 50, a pair at units 50 and 51 would leave its
    // first half at the end; dropping that leaves 49 units.
    QString cut = text.left(textBoxWidth);
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

// What a row stores: tblMain's values in their order, and the catch's details.
struct PlannedCatch {
    // One entry per column of tblMain, indexed by int(CatchField). An empty list marks a row that
    // could not be read; plannedValues tests for it.
    QVariantList values;
    CatchDetails details;
    // Stays empty for a row of the program's own export.
    MetricValues metric;
};

// What a column of releases or of fish kept said of a row.
struct ReleaseColumn {
    // Collected while the columns are read and judged later by readReleases, because the number of
    // fish may stand in a column further right.
    ReleaseMark mark;
    // True for a column of fish kept, whose count and whose yes or no mean the reverse of a
    // release column's.
    bool kept = false;
    QString caption; // as the notes keep it
    QString shownCaption; // as the row's problems say it
    QString text;
};

// Turns one row of another program's file into a catch, by the value rules.
class RowReader
{
public:
    // Keeps references and copies nothing, so the header, row, settings and species must outlive
    // the reader. rowValues builds it as a temporary and uses it within one expression.
    RowReader(const QStringList &header, const QStringList &row, const ImportSettings &settings,
        const QStringList &ownSpecies)
        : m_header(header)
        , m_row(row)
        , m_settings(settings)
        , m_ownSpecies(ownSpecies)
    {
    }

    // One call per reader: m_values is set afresh, but problems, note lines and flags would pile
    // up over a second call. Returns nothing for a rejected row.
    std::optional<PlannedCatch> read(QStringList *problems, int *keptInNotes);

private:
    // value() gives a null string past the end of the row, so the cells missing from a short row
    // read as blank.
    QString cell(int column) const { return m_row.value(column).trimmed(); }
    // The notes keep a column's name in English; the row's problems say it as the settings ask.
    QString columnName(int column, Wording wording = Wording::English) const
    {
        // Columns without a name in the header are counted from one: index 2 becomes "Column 3".
        return column < m_header.size() && !m_header.at(column).trimmed().isEmpty()
            ? m_header.at(column).trimmed()
            : said(wording, QT_TRANSLATE_NOOP("CatchImport", "Column %1")).arg(column + 1);
    }
    QString say(const char *source) const { return said(m_settings.wording, source); }
    QString shown(const ColumnTarget &target) const { return targetCaption(target, m_settings.wording); }
    void reject(const QString &what)
    {
        // Marks the row and lets the reading go on, so that problems in later columns are reported
        // in the same run.
        m_problems << what;
        m_rejected = true;
    }
    void refuse(const QString &shownCaption, const QString &text, const QString &problem)
    {
        //: %1 names a catch field, %2 is a value of the file, %3 says why it cannot be read
        reject(say(QT_TRANSLATE_NOOP("CatchImport", "%1 \"%2\": %3")).arg(shownCaption, text, problem));
    }
    void keepInNotes(const QString &name, const QString &value) { m_notePrefix << name + QStringLiteral(": ") + value; }
    void sayWhatCannotBeStored(int column);
    // A value no field could take: kept in the notes under its caption, and said on the row.
    void keepUnread(const QString &caption, const QString &value, const QString &problem)
    {
        // Unlike reject(), this leaves the row fit to be added: the problem is only a remark on
        // it.
        keepInNotes(caption, value);
        m_problems << problem;
        ++m_keptInNotes;
    }
    // A value that is none of its pick list's, perhaps stored as the list's catch-all name too.
    void keepNotInList(const QString &caption, const QString &shownCaption, const QString &value,
        const std::optional<QString> &storedAs = std::nullopt)
    {
        // The values go into one arg() call, which fills the places in a single pass; a "%3"
        // inside the file's own value is not replaced.
        keepUnread(caption, value,
            storedAs
                ? say(QT_TRANSLATE_NOOP("CatchImport", "%1 \"%2\" is not in the list: stored as %3, kept in the notes"))
                      .arg(shownCaption, value, *storedAs)
                : say(QT_TRANSLATE_NOOP("CatchImport", "%1 \"%2\" is not in the list: kept in the notes"))
                      .arg(shownCaption, value));
    }
    // A file's own word for what the whole file was given another value of.
    void keepDiffering(
        const QString &caption, const QString &shownCaption, const QString &value, const QString &wholeFile)
    {
        keepUnread(caption, value,
            say(QT_TRANSLATE_NOOP("CatchImport", "%1 \"%2\" differs from the whole file's %3: kept in the notes"))
                .arg(shownCaption, value, wholeFile));
    }
    void readWholeFileChoices();
    void readText(int column, CatchField target, const QString &caption);
    void readSpecies(const QString &text);
    // The details' columns, read as their own; true when the column was one of them.
    bool readDetail(const QString &text, const ColumnChoice &choice);
    // Fish released, known once the number of fish is.
    void readReleases();
    void readPosition();
    void readColumn(int column, const ColumnChoice &choice);

    const QStringList &m_header;
    const QStringList &m_row;
    const ImportSettings &m_settings;
    const QStringList &m_ownSpecies;
    // Indexed by int(CatchField) and filled with starting values by read() before the first column
    // is looked at.
    QVariantList m_values;
    CatchDetails m_details;
    MetricValues m_metric; // what the file gave in metric units, kept as typed beside its image
    QList<ReleaseColumn> m_releases;
    // Each half as written, and as read when it could be.
    QString m_latitudeText;
    QString m_longitudeText;
    std::optional<double> m_latitude;
    std::optional<double> m_longitude;
    // From a column that holds both halves in one cell; readPosition weighs it against the two
    // separate ones.
    std::optional<GeoPosition> m_position;
    QStringList m_problems;
    // Lines gathered from other columns, which read() puts above the row's own notes.
    QStringList m_notePrefix;
    QString m_notes;
    // The water and catch words wait until every column is read, because the catch type can depend
    // on the number of fish.
    QString m_waterWords;
    QString m_catchWords;
    int m_keptInNotes = 0;
    bool m_rejected = false;
    // Set by any date cell that is not blank, even one that cannot be read, so that a bad date is
    // not reported as a missing one as well. m_hasSpecies works the same way.
    bool m_hasDate = false;
    bool m_hasSpecies = false;
    // The Pounds column's weight in ounces, held back because an Ounces column may come before it
    // or after it.
    std::optional<qint64> m_poundsColumnOunces;
};

// What the stored value cannot hold as the file wrote it, said on the row: nothing is left out
// or stored changed without a word.
void RowReader::sayWhatCannotBeStored(int column)
{
    const QString &text = m_row.value(column);
    if (text.contains(QChar(0)))
        m_problems << say(QT_TRANSLATE_NOOP("CatchImport", "%1 holds a NUL character, which is left out"))
                          .arg(columnName(column, m_settings.wording));
    // U+FFFD is the character a decoder puts where bytes do not form valid text, so finding it
    // here points to a file in another encoding. The row is not rejected for it.
    if (text.contains(QChar::ReplacementCharacter))
        m_problems << say(
            QT_TRANSLATE_NOOP("CatchImport", "%1 holds bytes that cannot be read as text, stored as \"%2\""))
                          .arg(columnName(column, m_settings.wording), QString(QChar::ReplacementCharacter));
}

void RowReader::readText(int column, CatchField target, const QString &caption)
{
    // A value too long for its box is stored twice: the beginning in the field, the whole of it in
    // the notes. It is cleaned again after the cut because the cut gives it a new end.
    const QString value = cleanedStoredValue(m_row.value(column));
    if (value.size() > textBoxWidth) {
        m_problems << say(QT_TRANSLATE_NOOP("CatchImport", "%1 longer than %2 characters: kept whole in the notes"))
                          .arg(shown(target))
                          .arg(textBoxWidth);
        keepInNotes(caption, value);
        ++m_keptInNotes;
    }
    m_values[int(target)] = cleanedStoredValue(cutToBox(value));
}

// Works in stages: the details' columns, then uses that are no single field of tblMain, then
// fields that accept a blank cell. What is left needs a value, so a blank cell ends the reading
// there.
void RowReader::readColumn(int column, const ColumnChoice &choice)
{
    const QString text = cell(column);
    const ColumnTarget target = choice.field;
    const QString caption = targetCaption(target);
    const QString shownCaption = shown(target);
    const Wording wording = m_settings.wording;
    // Stores a number that was read, or rejects the row with the reading's own reason.
    const auto whole = [&](CatchField stored, const Reading<int> &reading) {
        if (reading.value)
            m_values[int(stored)] = qint64(*reading.value);
        else
            refuse(shownCaption, text, reading.problem);
    };
    // A measure stored as its imperial image, with the value as typed when it was in metric units.
    const auto typed = [&](CatchField stored, const Reading<TypedMeasure> &reading, std::optional<qint64> &metric) {
        // The metric value goes into a member of m_metric, which storeImport writes as an addition
        // to the catch; tblMain itself gets only the imperial one.
        if (reading.value) {
            m_values[int(stored)] = reading.value->imperial;
            metric = reading.value->metric;
        } else {
            refuse(shownCaption, text, reading.problem);
        }
    };
    // The details have to be caught first. Further down, target.field would be taken for one of
    // tblMain's fields.
    if (readDetail(text, choice))
        return;
    switch (target.use) {
    case ColumnUse::Ignore:
        return;
    case ColumnUse::AddToNotes:
        // This is what the column was chosen for, so it is neither reported as a problem nor
        // counted in m_keptInNotes.
        if (!text.isEmpty())
            keepInNotes(columnName(column), text);
        return;
    case ColumnUse::Weight:
        if (text.isEmpty())
            return;
        // The imperial value is a total in ounces, split over two fields: 24 is stored as 1 pound
        // and 8 ounces.
        if (const Reading<TypedMeasure> weight = readTypedWeight(text, choice.units.weight, wording); weight.value) {
            m_values[int(CatchField::Pounds)] = qint64(weightOf(weight.value->imperial).pounds);
            m_values[int(CatchField::Ounces)] = qint64(weightOf(weight.value->imperial).ounces);
            m_metric.weightGrams = weight.value->metric;
        } else {
            refuse(shownCaption, text, weight.problem);
        }
        return;
    default:
        break;
    }
    switch (target.field) {
    // Numbers and IDs from another program are not taken over; plannedCatch gives the catch a new
    // ID of the form C-41.
    case CatchField::RecordNumber:
    case CatchField::CatchId:
        return;
    case CatchField::Location:
    case CatchField::TimeOfDay:
    case CatchField::Rod:
    case CatchField::Reel:
    case CatchField::Bait:
    case CatchField::Boat:
        readText(column, target.field, caption);
        return;
    case CatchField::Notes:
        m_notes = cleanedStoredValue(m_row.value(column));
        return;
    case CatchField::WaterType:
        m_waterWords = text;
        return;
    case CatchField::CatchType:
        m_catchWords = text;
        return;
    default:
        break;
    }
    // From here on a blank cell keeps the starting value set by read(), 0 for a number. A blank
    // date or species leaves its flag unset, and read() rejects the row for that.
    if (text.isEmpty())
        return;
    switch (target.field) {
    case CatchField::Species:
        readSpecies(text);
        return;
    case CatchField::Pounds: {
        // A fraction of a pound is ounces ("1.5" is 1 lb 8 oz), added to an Ounces column's.
        const Reading<Weight> weight = readWeight(text, WeightUnit::Pounds, wording);
        if (weight.value)
            m_poundsColumnOunces = totalOunces(weight.value->pounds, weight.value->ounces);
        else
            refuse(shownCaption, text, weight.problem);
        return;
    }
    case CatchField::Ounces:
        whole(CatchField::Ounces, readWholeNumber(text, fieldInfo(CatchField::Ounces).boxWidth, wording));
        return;
    case CatchField::AirTemperature:
        typed(CatchField::AirTemperature, readTypedTemperature(text, choice.units.temperature, wording),
            m_metric.airTenthsC);
        return;
    case CatchField::WaterTemperature:
        typed(CatchField::WaterTemperature, readTypedTemperature(text, choice.units.temperature, wording),
            m_metric.waterTenthsC);
        return;
    case CatchField::Depth:
        typed(CatchField::Depth, readTypedDepth(text, choice.units.depth, wording), m_metric.depthCm);
        return;
    case CatchField::Quantity: {
        const Reading<int> count = readWholeNumber(text, fieldInfo(CatchField::Quantity).boxWidth, wording);
        // A text that is no number passes this test without a value and is refused by whole() with
        // its own reason.
        if (count.value && *count.value < 1)
            refuse(shownCaption, text, say(QT_TRANSLATE_NOOP("CatchImport", "fewer than one fish")));
        else
            whole(CatchField::Quantity, count);
        return;
    }
    case CatchField::CaughtDate: {
        m_hasDate = true;
        const Reading<CatchDate> date = readDate(text, m_settings.dateOrder, m_settings.locale, wording);
        // Today comes from the settings and not from the clock, so a plan made before midnight and
        // stored after it judges the date alike.
        if (!date.value)
            refuse(shownCaption, text, date.problem);
        else if (date.value->day > m_settings.today)
            refuse(shownCaption, text, say(QT_TRANSLATE_NOOP("CatchImport", "later than today")));
        else
            m_values[int(CatchField::CaughtDate)] = storedDateText(date.value->day, date.value->time);
        return;
    }
    case CatchField::Weather:
        if (const std::optional<QString> weather = matchWeather(text)) {
            m_values[int(CatchField::Weather)] = *weather;
        } else {
            // An unknown weather does not cost the row: it is stored under the list's catch-all
            // entry, and the file's word goes to the notes.
            m_values[int(CatchField::Weather)] = QStringLiteral("Other - See Notes");
            keepNotInList(caption, shownCaption, text, m_values.at(int(CatchField::Weather)).toString());
        }
        return;
    // Wind has no catch-all entry here, so an unknown word leaves the field empty and is kept in
    // the notes alone.
    case CatchField::Wind:
        if (const std::optional<QString> wind = matchWind(text))
            m_values[int(CatchField::Wind)] = *wind;
        else
            keepNotInList(caption, shownCaption, text);
        return;
    default:
        return;
    }
}

// The program's names first, then the angler's own; only then a program's name read from part of
// the text, which is a guess where the angler's own name is not.
void RowReader::readSpecies(const QString &text)
{
    // None of the four outcomes rejects the row; the last two leave a remark and the text as
    // written in the notes.
    m_hasSpecies = true;
    if (const std::optional<QString> species = matchSpecies(text)) {
        m_values[int(CatchField::Species)] = *species;
    } else if (const std::optional<QString> own = matchNameAmong(text, m_ownSpecies)) {
        m_values[int(CatchField::Species)] = *own;
    } else if (const std::optional<QString> partly = speciesContaining(text)) {
        // Read from part of its name: kept as written too, in case another fish was meant.
        m_values[int(CatchField::Species)] = *partly;
        m_problems << say(QT_TRANSLATE_NOOP("CatchImport", "species \"%1\" read as %2")).arg(text, *partly);
        keepInNotes(QStringLiteral("Species"), text);
        ++m_keptInNotes;
    } else {
        // With no match at all the fish is stored as "Other", and its written name survives in the
        // notes.
        m_values[int(CatchField::Species)] = QStringLiteral("Other");
        //: The catch field that names the kind of fish
        keepNotInList(QStringLiteral("Species"), say(QT_TRANSLATE_NOOP("CatchImport", "Species")), text,
            m_values.at(int(CatchField::Species)).toString());
    }
}

bool RowReader::readDetail(const QString &text, const ColumnChoice &choice)
{
    const ColumnUse use = choice.field.use;
    const QString caption = targetCaption(choice.field);
    const QString shownCaption = shown(choice.field);
    // A value that cannot be read leaves its target unset and rejects the row.
    const auto take = [&](const auto &reading, auto &into) {
        if (reading.value)
            into = *reading.value;
        else
            refuse(shownCaption, text, reading.problem);
    };
    // A blank cell is simply not given. The function still answers true for it, as it does for a
    // refused value, because the column has been dealt with and readColumn must not go on with it.
    const bool given = !text.isEmpty();
    switch (use) {
    case ColumnUse::Length:
        if (given)
            take(readFishLength(text, choice.units.length, m_settings.wording), m_details.lengthMm);
        return true;
    case ColumnUse::Released:
    case ColumnUse::Kept:
        if (!given)
            return true;
        if (const Reading<ReleaseMark> mark = readReleaseMark(text, m_settings.wording); mark.value)
            m_releases << ReleaseColumn { *mark.value, use == ColumnUse::Kept, caption, shownCaption, text };
        else
            refuse(shownCaption, text, mark.problem);
        return true;
    case ColumnUse::Latitude:
        m_latitudeText = text;
        if (given)
            take(readCoordinateText(text, CoordinateAxis::Latitude), m_latitude);
        return true;
    case ColumnUse::Longitude:
        m_longitudeText = text;
        if (given)
            take(readCoordinateText(text, CoordinateAxis::Longitude), m_longitude);
        return true;
    case ColumnUse::Position:
        if (given)
            take(readPositionText(text), m_position);
        return true;
    default:
        return false;
    }
}

// Turns each collected mark into a number of fish released. The catch's number of fish must be
// final by then, since marks such as a plain yes stand for the whole catch.
void RowReader::readReleases()
{
    const qint64 caught = m_values.at(int(CatchField::Quantity)).toLongLong();
    for (const ReleaseColumn &column : std::as_const(m_releases)) {
        using enum ReleaseMark::Says;
        const ReleaseMark::Says says = column.mark.says;
        // This also keeps the subtraction below from going under zero for a column of fish kept.
        if (says == Count && column.mark.count > caught) {
            refuse(column.shownCaption, column.text,
                column.kept ? say(QT_TRANSLATE_NOOP("CatchImport", "more kept than caught"))
                            : say(QT_TRANSLATE_NOOP("CatchImport", "more released than caught")));
            continue;
        }
        // The whole catch went back when the mark itself says released, when a release column says
        // yes, or when a kept column says no. Other marks that are not counts mean that none did.
        const bool every = says == Released || (says == Yes && !column.kept) || (says == No && column.kept);
        // Stored as it is, "every fish" of a catch of 0 would become 0 released, which says the
        // opposite.
        if (every && caught == 0) {
            keepUnread(column.caption, column.text,
                say(QT_TRANSLATE_NOOP(
                        "CatchImport", "%1 \"%2\" is every fish, but no number of fish is given: kept in the notes"))
                    .arg(column.shownCaption, column.text));
            continue;
        }
        // With 5 caught, a kept column of 2 gives 3 released, while a release column of 2 gives 2.
        const qint64 released = says == Count ? (column.kept ? caught - column.mark.count : column.mark.count)
            : every                           ? caught
                                              : 0;
        // Two columns may both be given as long as they agree: of 5 fish, 3 released and 2 kept
        // both come to 3. A release column of 3 beside a kept column of 1 gives 3 and 4, and the
        // row is rejected.
        if (m_details.released && *m_details.released != released)
            reject(say(QT_TRANSLATE_NOOP("CatchImport", "the released and kept columns disagree")));
        m_details.released = int(released);
    }
}

// Latitude and longitude together, or neither; a position column that says another place than
// they do is no one place.
void RowReader::readPosition()
{
    // Tests the texts and not the numbers, so that a half which is there but cannot be read is not
    // also called missing; that one has been refused already.
    if (m_latitudeText.isEmpty() != m_longitudeText.isEmpty()) {
        reject(m_latitudeText.isEmpty() ? say(QT_TRANSLATE_NOOP("CatchImport", "a longitude without a latitude"))
                                        : say(QT_TRANSLATE_NOOP("CatchImport", "a latitude without a longitude")));
        return;
    }
    std::optional<GeoPosition> halves;
    if (m_latitude && m_longitude)
        halves = GeoPosition { *m_latitude, *m_longitude };
    // Compared in the form in which they would be stored, so a difference that storing removes is
    // no disagreement.
    if (halves && m_position && storedPosition(*halves) != storedPosition(*m_position))
        reject(
            say(QT_TRANSLATE_NOOP("CatchImport", "the position and the latitude and longitude are different places")));
    // The position column goes first when both are given. With neither, the catch has no position,
    // which is no problem.
    m_details.position = m_position ? m_position : halves;
}

// The file's own words for the water and catch type, unless one was chosen for the whole file;
// its words that say otherwise are kept in the notes.
void RowReader::readWholeFileChoices()
{
    // Must run after all columns are read, and before readReleases, because it can change the
    // number of fish.
    const QString waterCaption = targetCaption(CatchField::WaterType);
    const QString shownWaterCaption = shown(CatchField::WaterType);
    const std::optional<QString> water = waterTypeFromWords(m_waterWords);
    // The setting for the whole file wins over the row's words. With neither, the water type stays
    // the empty text from read().
    if (m_settings.waterType)
        m_values[int(CatchField::WaterType)] = *m_settings.waterType;
    else if (water)
        m_values[int(CatchField::WaterType)] = *water;
    // Words that name no known water type are kept even when the setting has filled the field. A
    // blank cell disagrees with nothing.
    if (!m_waterWords.isEmpty() && !water)
        keepNotInList(waterCaption, shownWaterCaption, m_waterWords);
    else if (water && m_settings.waterType && water != m_settings.waterType)
        keepDiffering(waterCaption, shownWaterCaption, m_waterWords, *m_settings.waterType);

    // The catch type from its own words, else from the number of fish; a single fish is one fish.
    const QString catchCaption = targetCaption(CatchField::CatchType);
    const QString shownCatchCaption = shown(CatchField::CatchType);
    const std::optional<QString> words = catchTypeFromWords(m_catchWords);
    if (!m_catchWords.isEmpty() && !words)
        keepNotInList(catchCaption, shownCatchCaption, m_catchWords);
    else if (words && m_settings.catchType && words != m_settings.catchType)
        keepDiffering(catchCaption, shownCatchCaption, m_catchWords, *m_settings.catchType);
    std::optional<QString> catchType = m_settings.catchType ? m_settings.catchType : words;
    // A quantity of 3 gives Multiple Fish; 1, or the 0 of a row that gives no number, gives Single
    // Fish.
    if (!catchType)
        catchType = m_values[int(CatchField::Quantity)].toLongLong() > 1 ? QStringLiteral("Multiple Fish")
                                                                         : QStringLiteral("Single Fish");
    m_values[int(CatchField::CatchType)] = *catchType;
    // A row without a number of fish thus ends with a quantity of 1 and not 0.
    if (*catchType == QLatin1String("Single Fish"))
        m_values[int(CatchField::Quantity)] = qint64(1);
}

std::optional<PlannedCatch> RowReader::read(QStringList *problems, int *keptInNotes)
{
    const QString empty(QLatin1String(""));
    // Every field starts with a value, so one that no column is mapped to is stored as empty text,
    // or as 0 for the numbers below.
    m_values = QVariantList(columnTotal, empty);
    for (const CatchField number : { CatchField::Pounds, CatchField::Ounces, CatchField::AirTemperature,
             CatchField::WaterTemperature, CatchField::Depth, CatchField::Quantity })
        m_values[int(number)] = qint64(0);
    m_values[int(CatchField::RecordNumber)] = QVariant();
    // Follows the settings' columns and not the row's cells: a row that is too short still has
    // each mapped column read, as blank.
    for (int column = 0; column < m_settings.columns.size(); ++column) {
        sayWhatCannotBeStored(column);
        readColumn(column, m_settings.columns.at(column));
    }

    if (!m_hasDate)
        reject(say(QT_TRANSLATE_NOOP("CatchImport", "no catch date")));
    if (!m_hasSpecies)
        reject(say(QT_TRANSLATE_NOOP("CatchImport", "no species")));

    // The order counts. For a row that says "released" but gives no number, the choices first make
    // it 1 fish, and readReleases then finds 1 released; the other way round it would find 0
    // caught.
    readWholeFileChoices();
    readReleases();
    readPosition();
    // A Pounds column of "1.5" and an Ounces column of 4 make 24 + 4 = 28 ounces, stored as 1
    // pound 12 ounces. Without a Pounds column the ounces stay as they were read.
    if (m_poundsColumnOunces) {
        const qint64 ounces = *m_poundsColumnOunces + m_values[int(CatchField::Ounces)].toLongLong();
        m_values[int(CatchField::Pounds)] = qint64(weightOf(ounces).pounds);
        m_values[int(CatchField::Ounces)] = qint64(weightOf(ounces).ounces);
    }

    // The lines from other columns come first, in the order they were gathered, and the file's own
    // notes last, each on a line of its own.
    QStringList notes = m_notePrefix;
    if (!m_notes.isEmpty())
        notes << m_notes;
    m_values[int(CatchField::Notes)] = notes.isEmpty() ? empty : notes.join(QLatin1Char('\n'));

    *problems = m_problems;
    *keptInNotes = m_keptInNotes;
    // Problems and count are handed out before this test, so a rejected row can still say why.
    if (m_rejected)
        return std::nullopt;
    return PlannedCatch { m_values, m_details, m_metric };
}

// The details after tblMain's columns, as stored; an export of the version before them has none.
CatchDetails readOwnDetails(const QStringList &row, Wording wording, QStringList *problems)
{
    // The details follow tblMain's columns in the order of exportedDetails(). Past the end of a
    // shorter row value() gives a null string, which the checks below take as not given.
    const auto cellOf
        = [&](ColumnUse detail) { return row.value(tblMainColumnCount + exportedDetails().indexOf(detail)); };
    const auto refuse = [&](ColumnUse detail, const QString &why) {
        problems->append(said(wording, QT_TRANSLATE_NOOP("CatchImport", "%1 \"%2\": %3"))
                             .arg(targetKey(detail), cellOf(detail), why));
    };
    const QString notAStoredNumber = said(wording, QT_TRANSLATE_NOOP("CatchImport", "not a stored number"));
    CatchDetails details;
    const auto whole = [&](ColumnUse detail, qint64 lowest, qint64 highest) -> std::optional<int> {
        const QString cell = cellOf(detail);
        // Only a null cell is a missing value. One that is empty but not null goes on to
        // toLongLong, fails there and is refused.
        if (cell.isNull())
            return std::nullopt;
        bool read = false;
        const qlonglong value = cell.toLongLong(&read);
        // The range is checked in 64 bits before the cast, so a huge number cannot be cut down to
        // an int that looks valid.
        if (read && value >= lowest && value <= highest)
            return int(value);
        refuse(detail,
            read ? said(wording, QT_TRANSLATE_NOOP("CatchImport", "outside %1 to %2")).arg(lowest).arg(highest)
                 : notAStoredNumber);
        // Looks like a missing value to the caller, but the problem added above makes readOwnRow
        // reject the whole row.
        return std::nullopt;
    };
    details.lengthMm = whole(ColumnUse::Length, 1, longestFishMm);
    // A missing quantity reads as 0 here, so any released count above 0 is then refused.
    const qint64 caught = row.value(int(CatchField::Quantity)).toLongLong();
    details.released = whole(ColumnUse::Released, 0, 32767);
    if (details.released && *details.released > caught)
        refuse(ColumnUse::Released, said(wording, QT_TRANSLATE_NOOP("CatchImport", "more released than caught")));

    const auto degrees = [&](ColumnUse detail, double furthest) -> std::optional<double> {
        const QString cell = cellOf(detail);
        if (cell.isNull())
            return std::nullopt;
        bool read = false;
        const double value = cell.toDouble(&read);
        // Written so that a NaN fails too.
        if (read && std::abs(value) <= furthest)
            return value;
        refuse(detail,
            read ? said(wording, QT_TRANSLATE_NOOP("CatchImport", "outside %1 to %2")).arg(-furthest).arg(furthest)
                 : notAStoredNumber);
        return std::nullopt;
    };
    const std::optional<double> latitude = degrees(ColumnUse::Latitude, 90);
    const std::optional<double> longitude = degrees(ColumnUse::Longitude, 180);
    // Asks the cells and not the numbers read from them: a half that was refused as unreadable is
    // not reported as missing too.
    if (cellOf(ColumnUse::Latitude).isNull() != cellOf(ColumnUse::Longitude).isNull())
        problems->append(cellOf(ColumnUse::Latitude).isNull()
                ? said(wording, QT_TRANSLATE_NOOP("CatchImport", "a longitude without a latitude"))
                : said(wording, QT_TRANSLATE_NOOP("CatchImport", "a latitude without a longitude")));
    if (latitude && longitude)
        details.position = GeoPosition { *latitude, *longitude };
    return details;
}

// A row of this program's own export: every value as it was stored, checked only where the table
// would refuse it, so that one bad row cannot fail the whole import.
std::optional<PlannedCatch> readOwnRow(const QStringList &row, Wording wording, QStringList *problems)
{
    // The values stay the texts of the file, with a null QVariant for a null cell. The numbers are
    // checked below but not converted.
    QVariantList values;
    values.reserve(columnTotal);
    for (int column = 0; column < columnTotal; ++column) {
        const QString cell = row.value(column);
        values << (cell.isNull() ? QVariant() : QVariant(cell));
    }
    for (const CatchField number : { CatchField::RecordNumber, CatchField::Pounds, CatchField::Ounces,
             CatchField::AirTemperature, CatchField::WaterTemperature, CatchField::Depth, CatchField::Quantity }) {
        const QString cell = row.value(int(number));
        if (cell.isNull())
            continue;
        bool whole = false;
        const qlonglong value = cell.toLongLong(&whole);
        bool real = false;
        cell.toDouble(&real);
        // A record number must be whole and above 0. The other fields take whole numbers of 16
        // bits or a number with a fraction: "300" and "2.5" pass, "40000" does not.
        const bool fits = number == CatchField::RecordNumber
            ? whole && value > 0
            : (whole && value >= -32768 && value <= 32767) || (!whole && real);
        if (!fits)
            problems->append(said(wording, QT_TRANSLATE_NOOP("CatchImport", "%1 \"%2\": %3"))
                                 .arg(storedName(number), cell,
                                     said(wording, QT_TRANSLATE_NOOP("CatchImport", "not a stored number"))));
    }
    if (row.value(int(CatchField::CatchId)).isEmpty())
        problems->append(said(wording, QT_TRANSLATE_NOOP("CatchImport", "no catch ID")));
    const CatchDetails details = readOwnDetails(row, wording, problems);
    // Any entry rejects the row, so the list must be empty when it is passed in; both callers of
    // rowValues see to that.
    if (!problems->isEmpty())
        return std::nullopt;
    return PlannedCatch { values, details, {} };
}

bool mapsOwnColumns(const CsvTable &table, const QList<ColumnChoice> &columns)
{
    // Needs both the header of an own export and settings that still give each of its columns its
    // own field. A single changed choice sends the file through RowReader instead.
    const std::optional<QList<ColumnTarget>> own = ownExportColumns(table.header);
    // More columns than the export has are allowed, and the loop does not look at them.
    if (!own || columns.size() < own->size())
        return false;
    for (int column = 0; column < own->size(); ++column) {
        if (columns.at(column).field != own->at(column))
            return false;
    }
    return true;
}

} // namespace

bool readStoredLog(Fishbait &fishbait, StoredLog *log)
{
    const std::unique_ptr<Recordset> catches = fishbait.LoadCatchesInOrder();
    // Both reads are done before the log is touched: on false, the caller's StoredLog is as it
    // was.
    const std::optional<QStringList> ownSpecies = OwnSpecies(fishbait.conDataBase()).names();
    if (catches == nullptr || !ownSpecies)
        return false;
    *log = {};
    log->ownSpecies = *ownSpecies;
    const int id = catches->columnIndex(storedName(CatchField::RecordNumber));
    QList<int> columns;
    // Must take the same fields in the same order as likenessOf, or no row of a file would ever be
    // found in the log.
    for (const CatchField field : likenessFields)
        columns << catches->columnIndex(storedName(field));
    QStringList parts;
    for (int row = 0; row < catches->rowCount(); ++row) {
        parts.clear();
        for (const int column : std::as_const(columns))
            parts << catches->text(row, column);
        log->likenesses.insert(likeness(parts));
        // The highest record number, whatever the order of the rows; planImport counts new ones
        // from it.
        log->lastId = qMax(log->lastId, catches->integer(row, id));
    }
    log->catchCount = catches->rowCount();
    return true;
}

QString unimportableTable(const CsvTable &table)
{
    // An empty answer means that nothing stands in the way of an import.
    return table.columnCount == 0 ? QCoreApplication::translate("CatchImport", "it holds no rows") : QString();
}

namespace {

// The column read as the catch date; -1 when none is.
qsizetype dateColumnOf(const QList<ColumnChoice> &columns)
{
    const auto found = std::find_if(columns.cbegin(), columns.cend(),
        [](const ColumnChoice &choice) { return choice.field == CatchField::CaughtDate; });
    return found == columns.cend() ? -1 : found - columns.cbegin();
}

} // namespace

// Gives one date of the file, as written, that reads as a day in either order, such as 3/4. Empty
// when no column is the date or no date is in doubt.
QString firstSwappableDate(const CsvTable &table, const QList<ColumnChoice> &columns)
{
    const qsizetype dateColumn = dateColumnOf(columns);
    if (dateColumn < 0)
        return {};
    for (const QStringList &row : table.rows) {
        if (dateIsSwappable(row.value(dateColumn)))
            return row.value(dateColumn).trimmed();
    }
    return {};
}

DateOrder dateOrderOfFile(const CsvTable &table, const QList<ColumnChoice> &columns, bool *needsAnswer)
{
    *needsAnswer = false;
    const qsizetype dateColumn = dateColumnOf(columns);
    if (dateColumn < 0)
        return DateOrder::Unknown;
    // Gathered over the whole file with no early end, since a later row may prove the opposite
    // order. Both false, or both true, comes out as Unknown.
    bool dayFirst = false;
    bool monthFirst = false;
    for (const QStringList &row : table.rows) {
        const QString text = row.value(dateColumn);
        const DateOrder proved = dateOrderProvedBy(text);
        dayFirst = dayFirst || proved == DateOrder::DayFirst;
        monthFirst = monthFirst || proved == DateOrder::MonthFirst;
        *needsAnswer = *needsAnswer || dateIsSwappable(text);
    }
    // A file that proves both orders has no one order; each date that can be read only one way
    // is read so, and the user is asked about the rest.
    if (dayFirst == monthFirst)
        return DateOrder::Unknown;
    *needsAnswer = false;
    // Exactly one order was proved, so the dates that read both ways follow it and nothing needs
    // to be asked.
    return dayFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

namespace {

// A row's values by the plan's way of reading them, or why it cannot be stored.
std::optional<PlannedCatch> rowValues(const CsvTable &table, const ImportSettings &settings, const ImportPlan &plan,
    int index, QStringList *problems, int *keptInNotes)
{
    // Planning and storing both come through here, so a stored row is read by the same rules as
    // the plan was.
    const QStringList &row = table.rows.at(index);
    return plan.ownExport ? readOwnRow(row, settings.wording, problems)
                          : RowReader(table.header, row, settings, plan.ownSpecies).read(problems, keptInNotes);
}

} // namespace

ImportPlan planImport(const CsvTable &table, const ImportSettings &settings, const StoredLog &log)
{
    ImportPlan plan;
    plan.lastId = log.lastId;
    plan.ownExport = mapsOwnColumns(table, settings.columns);
    // The file's own numbers are kept only in a log that holds no catch and has no number in use.
    // In any other log they could clash with stored ones, so the rows are numbered anew.
    plan.keepsRecordNumbers = plan.ownExport && log.catchCount == 0 && log.lastId == 0;
    plan.ownSpecies = log.ownSpecies;
    const int width = table.header.isEmpty() ? table.columnCount : int(table.header.size());
    // Rows are counted from 1 as in a spreadsheet, where a header takes row 1 and the first catch
    // is row 2.
    const int firstRow = table.header.isEmpty() ? 1 : 2;
    QSet<QString> keptIds;
    if (plan.keepsRecordNumbers)
        keptIds.reserve(2 * table.rows.size());
    qint64 nextId = log.lastId;
    plan.rows.reserve(table.rows.size());
    for (int index = 0; index < table.rows.size(); ++index) {
        const QStringList &row = table.rows.at(index);
        PlannedRow planned;
        planned.fileRow = firstRow + index;
        // True for a row with no cells at all as well, so that is skipped and not rejected.
        if (std::all_of(row.cbegin(), row.cend(), isBlank)) {
            planned.fate = RowFate::Skip;
            planned.problems << said(settings.wording, QT_TRANSLATE_NOOP("CatchImport", "empty row"));
        } else if (std::any_of(row.cbegin() + qMin(qsizetype(width), row.size()), row.cend(),
                       [](const QString &cell) { return !isBlank(cell); })) {
            // Reached when a cell past the header's last name holds something; blank surplus cells
            // are let through. The qMin above keeps the starting point inside a row that is
            // shorter than the header.
            planned.fate = RowFate::Reject;
            planned.problems << said(
                settings.wording, QT_TRANSLATE_NOOP("CatchImport", "%1 cells where the header names %2"))
                                    .arg(row.size())
                                    .arg(width);
        } else if (const std::optional<PlannedCatch> read
            = rowValues(table, settings, plan, index, &planned.problems, &planned.keptInNotes)) {
            const QVariantList &values = read->values;
            // Compared with the stored log only. Rows of the file are not entered there, so two
            // alike rows of one file are not skipped for each other.
            if (log.likenesses.contains(likenessOf(values))) {
                planned.fate = RowFate::Skip;
                planned.problems << said(settings.wording, QT_TRANSLATE_NOOP("CatchImport", "already in the log"));
            } else if (plan.keepsRecordNumbers) {
                const QString catchId = values.at(int(CatchField::CatchId)).toString();
                // The "#" keeps the two kinds apart in one set: a catch ID "7" and the record
                // number 7, kept as "#7", do not clash.
                const QString recordNumber = QLatin1Char('#') + values.at(int(CatchField::RecordNumber)).toString();
                if (keptIds.contains(catchId) || keptIds.contains(recordNumber)) {
                    planned.fate = RowFate::Reject;
                    planned.problems << said(settings.wording,
                        QT_TRANSLATE_NOOP("CatchImport", "the catch ID or record number is in the file twice"));
                }
                keptIds << catchId << recordNumber;
            } else {
                // Counted up only for a row that gets this far, so the numbers have no gaps. With
                // 40 as the last number and the second of three rows rejected, the others get 41
                // and 42.
                planned.newNumber = ++nextId;
            }
        } else {
            planned.fate = RowFate::Reject;
        }
        switch (planned.fate) {
        case RowFate::Add:
            ++plan.toAdd;
            // Values in the notes of skipped or rejected rows are left out of the total, since
            // nothing of those rows is stored.
            plan.keptInNotes += planned.keptInNotes;
            break;
        case RowFate::Skip:
            ++plan.toSkip;
            break;
        case RowFate::Reject:
            ++plan.rejected;
            break;
        }
        // One entry for each row of the table, skipped and rejected ones too. plannedCatch relies
        // on both lists sharing one index.
        plan.rows << std::move(planned);
    }
    return plan;
}

namespace {

PlannedCatch plannedCatch(const CsvTable &table, const ImportSettings &settings, const ImportPlan &plan, int row)
{
    // Filled by the reading and then dropped: planImport has already put the same problems into
    // the plan.
    QStringList problems;
    int keptInNotes = 0;
    std::optional<PlannedCatch> read = rowValues(table, settings, plan, row, &problems, &keptInNotes);
    if (!read)
        return {};
    const PlannedRow &planned = plan.rows.at(row);
    // A number above 0 was given by the plan and replaces what the row brought, so 41 becomes the
    // ID "C-41" with a null record number. Otherwise the file's own ID and number stay.
    if (planned.newNumber > 0) {
        read->values[int(CatchField::RecordNumber)] = QVariant();
        read->values[int(CatchField::CatchId)] = QStringLiteral("C-%1").arg(planned.newNumber);
    }
    return *read;
}

} // namespace

QVariantList plannedValues(const CsvTable &table, const ImportSettings &settings, const ImportPlan &plan, int row)
{
    const PlannedCatch planned = plannedCatch(table, settings, plan, row);
    if (planned.values.isEmpty())
        return {};
    // A detail that was not given becomes a null QVariant, which keeps it apart from a real 0,
    // such as none released.
    const auto number = [](const std::optional<int> &value) { return value ? QVariant(*value) : QVariant(); };
    // Passed through storedPosition, so the caller gets the place as it will be stored and not as
    // it was typed.
    const std::optional<GeoPosition> position
        = planned.details.position ? std::optional(storedPosition(*planned.details.position)) : std::nullopt;
    // Four entries follow tblMain's columns, null where not given: length, released, latitude,
    // longitude.
    return planned.values
        + QVariantList { number(planned.details.lengthMm), number(planned.details.released),
              position ? QVariant(position->latitude) : QVariant(),
              position ? QVariant(position->longitude) : QVariant() };
}

MetricValues plannedMetricValues(const CsvTable &table, const ImportSettings &settings, const ImportPlan &plan, int row)
{
    // Reads the row again from the table, and is empty when it cannot be read.
    return plannedCatch(table, settings, plan, row).metric;
}

bool storeImport(
    Fishbait &fishbait, const CsvTable &table, const ImportSettings &settings, const ImportPlan &plan, QString *reason)
{
    QList<int> added;
    added.reserve(plan.toAdd);
    for (int row = 0; row < plan.rows.size(); ++row) {
        if (plan.rows.at(row).fate == RowFate::Add)
            added << row;
    }
    // Nothing to add counts as success, and the reason is left alone.
    if (added.isEmpty())
        return true;
    // Each row is read once: its details are asked for right after its values.
    CatchDetails details;
    // Shared by the two functions below: the first fills both variables, the second reads them.
    MetricValues metric;
    // The index counts the rows to add, not the rows of the table: with row 1 skipped, index 1 is
    // row 2.
    const auto values = [&](qsizetype at) {
        PlannedCatch planned = plannedCatch(table, settings, plan, added.at(at));
        details = planned.details;
        metric = planned.metric;
        return planned.values;
    };
    // Ignores its index and answers for the row that was read last. If values were asked for
    // several rows ahead, a catch would get another one's details.
    const auto additions = [&](qsizetype) {
        CatchAdditions additions;
        // Only what the row gave is written, so a catch with neither details nor metric values
        // brings no additions.
        if (!details.isEmpty())
            additions << DetailsOfCatches::written(details);
        if (!metric.isEmpty())
            additions << MetricMeasuresOfCatches::written(metric);
        return additions;
    };
    // The last number known to the plan goes along, as the planned IDs were counted from it.
    return fishbait.AddCatches(added.size(), values, plan.lastId, reason, additions);
}

QString importReport(const ImportPlan &plan, const QString &fileName, bool stored, Wording wording)
{
    const auto say = [wording](const char *source) { return said(wording, source); };
    QStringList lines;
    lines << say(QT_TRANSLATE_NOOP("CatchImport", "Import of %1")).arg(fileName);
    // The same plan serves as a preview and as the final report; only this line tells them apart.
    lines << (stored ? say(QT_TRANSLATE_NOOP("CatchImport", "Added: %1")).arg(plan.toAdd)
                     : say(QT_TRANSLATE_NOOP("CatchImport", "To add: %1 (nothing stored)")).arg(plan.toAdd));
    lines << say(QT_TRANSLATE_NOOP("CatchImport", "Skipped: %1")).arg(plan.toSkip)
          << say(QT_TRANSLATE_NOOP("CatchImport", "Rejected: %1")).arg(plan.rejected);
    if (plan.keptInNotes > 0)
        lines << say(QT_TRANSLATE_NOOP("CatchImport", "Values kept in the notes: %1")).arg(plan.keptInNotes);
    // Lists added rows too when they carry remarks, such as a value moved to the notes. Rows
    // without a problem appear in the totals only.
    for (const PlannedRow &row : plan.rows) {
        if (row.problems.isEmpty())
            continue;
        const QString line = row.fate == RowFate::Add ? say(QT_TRANSLATE_NOOP("CatchImport", "Row %1 added: %2"))
            : row.fate == RowFate::Skip               ? say(QT_TRANSLATE_NOOP("CatchImport", "Row %1 skipped: %2"))
                                                      : say(QT_TRANSLATE_NOOP("CatchImport", "Row %1 rejected: %2"));
        // The problems are filled in last, so a "%1" inside a value quoted from the file is not
        // taken for a place to fill.
        lines << line.arg(row.fileRow).arg(row.problems.join(QStringLiteral("; ")));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
