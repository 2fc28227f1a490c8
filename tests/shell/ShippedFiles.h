#pragma once

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

// The source tree's copy of what ships in the program folder's data folders.
inline QString shippedFolder(const QString &sub)
{
    return QStringLiteral(CREELIX_RESOURCES) + QLatin1Char('/') + sub;
}

// Copies the shipped sub-folders ("images", "text", "help") into a test's program folder.
inline void layShippedFiles(const QString &programFolder, const QStringList &subs)
{
    for (const QString &sub : subs) {
        const QDir from(shippedFolder(sub));
        QDir(programFolder).mkpath(sub);
        for (const QString &name : from.entryList(QDir::Files))
            QFile::copy(from.filePath(name), programFolder + QLatin1Char('/') + sub + QLatin1Char('/') + name);
    }
}

// Labels of a window whose text does not fit their box with the fonts this machine has.
inline QStringList clippedLabels(const QWidget &window)
{
    QStringList clipped;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        const QSize room = label->contentsRect().size();
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << QStringLiteral("%1 needs %2x%3, has %4x%5")
                           .arg(label->objectName())
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height());
    }
    return clipped;
}
