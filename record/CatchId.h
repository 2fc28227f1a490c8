#pragma once

#include <QString>
#include <QStringView>

class QVariant;

// The number of a catch ID ("C-42" -> 42), or -1 when the text is not one.
qint64 catchIdNumber(QStringView catchId);

// The catch ID that follows the largest stored record number: "C-" and one more than it, or "C-1"
// when there is none (null or 0). The number itself comes back through `number`.
QString catchIdAfter(const QVariant &largestRecordNumber, qint64 &number);
