#pragma once

#include <QStringList>

// The fixed pick lists of the catch window, in the order they are shown (never sorted by the control).
namespace CatchVocabularies {

const QStringList &species();
const QStringList &weather();
const QStringList &windDirections();

} // namespace CatchVocabularies
