#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The language the windows speak: the one chosen in the program (the setting `Language`), else the
// system's. Taken in once at start, so a new choice is seen at the next start.

// The chosen language's code ("de"), or empty to follow the system.
QString chosenLanguage();
void chooseLanguage(const QString &code);

struct OfferedLanguage {
    QString code;
    QString name; // in the language itself: "Deutsch"
};
// English, then each language whose catalogue is in the program folder.
QList<OfferedLanguage> offeredLanguages();

// At start: the catalogues of the chosen language, else of the first of the system's languages that
// has one. A chosen language also sets the locale of dates and numbers; otherwise they follow the
// system. Gives the code of the language installed, empty for English.
QString startInChosenLanguage(const QStringList &systemLanguages);
