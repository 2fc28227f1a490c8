#pragma once

#include <QString>
#include <QStringList>

// The program's words in the user's language. Each language's catalogue is creelix_<code>.qm in the
// program folder's translations/; Qt's own words for its dialogs come from Qt's translations
// folder. English is the words in the code: nothing is loaded for it.

// The codes ("de", "es", "fr") of the languages with a catalogue in the program folder, sorted.
QStringList cataloguedLanguages();

// Installs the catalogues of the first of `languages` (locale names, best first: "de-DE", "fr")
// that is English or has a catalogue of ours; nothing for English or when none has one. Replaces
// whatever an earlier call installed. Gives the code of the language installed, or empty.
QString installCatalogues(const QStringList &languages);
