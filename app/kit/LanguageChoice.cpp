#include "LanguageChoice.h"

#include "UserSettings.h"

#include "Catalogues.h"

#include <QLocale>

namespace {

const QString languageKey = QStringLiteral("Language");
const QString english = QStringLiteral("en");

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
        const QLocale locale(code);
        const QString name = locale.nativeLanguageName();
        if (code != english && !name.isEmpty())
            offered.append({ code, locale.toUpper(name.left(1)) + name.mid(1) });
    }
    return offered;
}

QString startInChosenLanguage(const QStringList &systemLanguages)
{
    const QString chosen = chosenLanguage();
    if (chosen.isEmpty())
        return installCatalogues(systemLanguages);
    const QLocale locale(chosen);
    if (locale.language() != QLocale::C)
        QLocale::setDefault(locale);
    return installCatalogues({ chosen });
}
