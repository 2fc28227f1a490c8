#pragma once

#include "FishExport.h"
#include "LogAccess.h"

#include <QString>
#include <QStringList>

#include <optional>

// Species names the angler added (tblOwnSpecies), offered after the program's own and stored in a
// catch's record as any other name. A name is one name whatever its case.
class FISH_EXPORT OwnSpecies
{
public:
    explicit OwnSpecies(std::shared_ptr<DatabaseConnection> connection);

    // In alphabetical order; none in a log older than them, nothing when the log cannot be read.
    std::optional<QStringList> names();
    bool add(const QString &name, QString *problem);
    // Catches stay as they are: their records keep the name.
    bool remove(const QString &name, QString *problem);

private:
    LogAccess m_log;
};
