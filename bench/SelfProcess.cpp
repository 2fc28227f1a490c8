/*
 * Starts the running executable again and blocks without a time limit until it ends.
 */
#include "SelfProcess.h"

#include <QCoreApplication>
#include <QProcess>

bool runSelf(const QStringList &arguments, QByteArray *output)
{
    QProcess child;
    child.setProcessChannelMode(output != nullptr ? QProcess::ForwardedErrorChannel : QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    const bool ended = child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    // Filled on failure too, with whatever the child printed.
    if (output != nullptr)
        *output = child.readAllStandardOutput();
    return ended;
}
