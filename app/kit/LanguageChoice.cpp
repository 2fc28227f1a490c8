/*
 * Keeps the language code in the user settings and, at start, turns it into installed catalogues
 * and a default locale. The list on offer pairs each catalogue's code with a name from a small
 * table or, failing that, from QLocale.
 */
#include "LanguageChoice.h"

#include "UserSettings.h"

#include "Catalogues.h"

#include <QHash>
#include <QLocale>

namespace {

const QString languageKey = QStringLiteral("Language");
const QString english = QStringLiteral("en");

// A language as its speakers name it. The locale's own name of some languages names a country too
// ("español de España"), so the program's languages are named here.
QString ownName(const QString &code)
{
    static const QHash<QString, QString> names {
        { QStringLiteral("de"), QStringLiteral("Deutsch") },
        { QStringLiteral("es"), QStringLiteral("Español") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
    };
    if (names.contains(code))
        return names.value(code);
    const QLocale locale(code);
    const QString name = locale.nativeLanguageName();
    // Only the first letter is raised, by the language's own rules: "italiano" becomes "Italiano".
    return locale.toUpper(name.left(1)) + name.mid(1);
}

} // namespace

QString chosenLanguage()
{
    return UserSettings::value(languageKey).toString();
}

void chooseLanguage(const QString &code)
{
    UserSettings::setValue(languageKey, code);
}

QList<OfferedLanguage> offeredLanguages()
{
    QList<OfferedLanguage> offered { { english, QStringLiteral("English") } };
    for (const QString &code : cataloguedLanguages()) {
        const QString name = ownName(code);
        // English already heads the list, so a catalogue for it must not add a second entry.
        if (code != english && !name.isEmpty())
            offered.append({ code, name });
    }
    return offered;
}

QString startInChosenLanguage(const QStringList &systemLanguages)
{
    const QString chosen = chosenLanguage();
    if (chosen.isEmpty())
        return installCatalogues(systemLanguages);
    const QLocale locale(chosen);
    // QLocale turns a code it does not know into the C locale. Making that the default would
    // replace the system's date and number formats, so the default then stays as it was.
    if (locale.language() != QLocale::C)
        QLocale::setDefault(locale);
    return installCatalogues({ chosen });
}
