/*
 * Paints pictures with a different colour in each quarter and checks a corner's colour afterwards,
 * which shows whether a picture was turned or mirrored. Tags are written and read by running
 * exiftool. A picture that cannot be written or an exiftool run that fails ends the program
 * through qFatal().
 */
#include "TestPictures.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

void writeQuarters(const QString &path, const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, halfWidth, halfHeight, Quarter::topLeft);
    // The right and bottom parts take the remainder, so an odd size leaves no unpainted strip:
    // width 5 splits into 2 and 3.
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, Quarter::topRight);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, Quarter::bottomLeft);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, Quarter::bottomRight);
    painter.end();
    if (!image.save(path, format, 95))
        qFatal("cannot write %s", qPrintable(path));
}

bool cornerIs(const QImage &image, int corner, const QColor &colour)
{
    constexpr int inset = 4;
    // In a 200 x 100 image, corner 3 is read at 195, 95.
    const int x = corner % 2 == 0 ? inset : image.width() - 1 - inset;
    const int y = corner < 2 ? inset : image.height() - 1 - inset;
    const QColor found = image.pixelColor(x, y);
    constexpr int near = 48;
    // The limit is strict: where 255 is wanted, a channel of 208 passes and 207 does not.
    return std::abs(found.red() - colour.red()) < near && std::abs(found.green() - colour.green()) < near
        && std::abs(found.blue() - colour.blue()) < near;
}

QString exiftoolPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("exiftool"));
}

// Call it after exiftoolPath() has given a path, since a missing tool ends the program here.
QString runExiftool(const QStringList &arguments)
{
    QProcess process;
    process.start(exiftoolPath(), QStringList { QStringLiteral("-q"), QStringLiteral("-m") } + arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("exiftool %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
            process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}
