/*
 * Builds the resource path from the version, so 3 reads :/schemas/fish-3.sql.
 */
#include "KnownSchemas.h"

#include <QFile>

QByteArray knownSchemaSql(int version)
{
    QFile schema(QStringLiteral(":/schemas/fish-%1.sql").arg(version));
    return schema.open(QIODevice::ReadOnly) ? schema.readAll() : QByteArray();
}
