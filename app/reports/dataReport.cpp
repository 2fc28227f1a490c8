/*
 * Reads the rows behind the four reports and keeps each result until its command runs again or the
 * data source is released. A ReportCommand's number picks both the entry in commands and the
 * result set, so the enum and the table of commands must keep one order. run opens the connection
 * when needed, queries inside a transaction and, for a command with a group column, has groupRows
 * gather the rows.
 */
#include "dataReport.h"

#include "modGlobal.h"

#include "DatabaseConnection.h"
#include "Recordset.h"

#include "ProgramFolder.h"

#include <QHash>

namespace {

struct CommandText {
    QString sql;
    QString groupColumn;
};

// The grouping command is a plain query whose rows are grouped by species here.
const std::array<CommandText, 4> commands = { {
    { QStringLiteral("SELECT * FROM tblMain"), {} },
    { QStringLiteral("SELECT * FROM tblMain WHERE WaterType = 'Saltwater'"), {} },
    { QStringLiteral("SELECT * FROM tblMain WHERE WaterType = 'Freshwater'"), {} },
    { QStringLiteral("SELECT * FROM tblMain"), QStringLiteral("Species") },
} };

std::unique_ptr<dataReport> &theInstance()
{
    static std::unique_ptr<dataReport> instance;
    return instance;
}

} // namespace

dataReport &dataReport::instance()
{
    // A static's initializer runs once, so the shutdown step is added once, however often the
    // instance is released and made again.
    static const bool releasedAtShutDown = [] {
        addShutDownStep(&dataReport::release);
        return true;
    }();
    Q_UNUSED(releasedAtShutDown);
    if (!theInstance())
        theInstance().reset(new dataReport);
    return *theInstance();
}

void dataReport::release()
{
    theInstance().reset();
}

dataReport::dataReport()
    : m_conReport(std::make_unique<DatabaseConnection>())
{
    // The data folder's file, whatever the current folder: an installed copy keeps it away from
    // the program folder.
    const QString database = databasePath();
    m_conReport->setConnectionString(
        QLatin1String("Data Source=") + database + QLatin1String(";Persist Security Info=False;"));
    m_conReport->setDatabasePath(database);
}

dataReport::~dataReport()
{
    for (ReportResultSet &resultSet : m_resultSets)
        resultSet.Close();
    m_conReport->close();
}

ReportResultSet &dataReport::resultSet(ReportCommand command)
{
    return m_resultSets.at(std::size_t(command));
}

bool dataReport::run(ReportCommand command)
{
    ReportResultSet &target = resultSet(command);
    // Closed first, so a failed run leaves no old rows to be taken for new ones. Whoever still
    // holds the earlier data() keeps those rows alive through the shared pointer.
    target.Close();
    if (!m_conReport->isOpen() && !m_conReport->open())
        return false;

    const CommandText &text = commands.at(std::size_t(command));
    // One read transaction, so the rows are one consistent picture of the file.
    m_conReport->beginTransaction();
    std::shared_ptr<const Recordset> records = m_conReport->query(text.sql);
    if (records == nullptr) {
        m_conReport->rollbackTransaction();
        return false;
    }
    m_conReport->commitTransaction();

    auto data = std::make_shared<ReportData>();
    data->records = records;
    if (!text.groupColumn.isEmpty()) {
        data->groupColumn = text.groupColumn;
        data->groups = groupRows(*records, text.groupColumn);
    }
    target.m_data = std::move(data);
    return true;
}

// One pass over the rows: Bass, null, Pike, Bass gives Bass with rows 0 and 3, null with row 1 and
// Pike with row 2. Values compare as exact text, so Bass and bass are two groups. An unknown
// column gives no groups.
std::vector<ReportGroup> groupRows(const Recordset &records, const QString &column)
{
    std::vector<ReportGroup> groups;
    const int index = records.columnIndex(column);
    if (index < 0)
        return groups;
    // Holds positions in groups rather than pointers, since push_back can move the groups to new
    // memory.
    QHash<QString, std::size_t> textGroups;
    // SIZE_MAX stands for no null group yet.
    std::size_t nullGroup = SIZE_MAX;
    for (int row = 0; row < records.rowCount(); ++row) {
        std::size_t group = 0;
        if (records.isNull(row, index)) {
            if (nullGroup == SIZE_MAX) {
                nullGroup = groups.size();
                groups.push_back({ QVariant(), {} });
            }
            group = nullGroup;
        } else {
            const QString value = records.text(row, index);
            const auto found = textGroups.constFind(value);
            if (found != textGroups.constEnd()) {
                group = *found;
            } else {
                group = groups.size();
                textGroups.insert(value, group);
                groups.push_back({ value, {} });
            }
        }
        groups.at(group).rows.push_back(row);
    }
    return groups;
}
