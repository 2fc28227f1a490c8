#pragma once

#include <QStringView>

// The number of a catch ID ("C-42" -> 42), or -1 when the text is not one.
qint64 catchIdNumber(QStringView catchId);
