/*
 * Hands the position's link to the desktop; if no handler takes it, a box shows the same link as
 * text.
 */
#include "MapLink.h"

#include "AppInfo.h"
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QDesktopServices>

void showPositionOnMap(const GeoPosition &position)
{
    const QUrl link = mapLink(position);
    if (!QDesktopServices::openUrl(link))
        showExclamation(QCoreApplication::translate("MapLink", "No web browser could be started. The map is at %1")
                            .arg(link.toString()),
            AppInfo::title);
}
