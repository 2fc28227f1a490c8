#pragma once

#include <QByteArray>
#include <QStringList>

// Runs this program again with `arguments`, so a part starts on a heap no other part has touched.
// Its standard error comes through as it is written; its standard output too, unless `output` is
// given to catch it. False unless it ended normally with status 0.
bool runSelf(const QStringList &arguments, QByteArray *output = nullptr);
