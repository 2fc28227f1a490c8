#pragma once

#include <QString>

// The program's title, version and deployment settings, shared by both deliverables.
namespace AppInfo {

inline const QString title = QStringLiteral("Creelix");
inline const QString libraryTitle = QStringLiteral("Fish");
inline constexpr int versionMajor = 2;
inline constexpr int versionMinor = 0;
inline constexpr int versionRevision = 8;

inline QString version()
{
    return QString::number(versionMajor) + QLatin1Char('.') + QString::number(versionMinor);
}

// Filled in by whoever deploys the program (CMake cache variables); empty shows and starts nothing.
inline QString productPageAddress()
{
    return QStringLiteral(CREELIX_PRODUCT_PAGE);
}
inline QString makerWebAddress()
{
    return QStringLiteral(CREELIX_MAKER_ADDRESS);
}

} // namespace AppInfo
