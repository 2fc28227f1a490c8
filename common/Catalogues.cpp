#include "Catalogues.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString folderName = QStringLiteral("translations");
const QString prefix = QStringLiteral("creelix_");
const QString suffix = QStringLiteral(".qm");
// Our translators carry this name, so a later call finds and replaces them.
const QString installedName = QStringLiteral("creelix.catalogue");

// "de" for "de-AT" or "de_DE"; "en" for the C locale and for names no locale knows.
QString languageCode(const QString &localeName)
{
    const QLocale::Language language = QLocale(localeName).language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return QStringLiteral("en");
    return QLocale::languageToCode(language);
}

bool install(const QString &file)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(installedName);
    // Only an existing file: given a missing one, the loader would try shorter names of its own.
    if (QFileInfo(file).isFile() && translator->load(file) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QStringList cataloguedLanguages()
{
    QStringList codes;
    const QStringList files
        = QDir(programFile(folderName)).entryList({ prefix + QLatin1Char('*') + suffix }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        codes << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    return codes;
}

QString installCatalogues(const QStringList &languages)
{
    auto *app = QCoreApplication::instance();
    if (app == nullptr)
        return {};
    // Deleting a translator takes it out of the application.
    qDeleteAll(app->findChildren<QTranslator *>(installedName, Qt::FindDirectChildrenOnly));
    for (const QString &language : languages) {
        const QString code = languageCode(language);
        if (code == QLatin1String("en"))
            return {};
        if (install(programFile(folderName + QLatin1Char('/') + prefix + code + suffix))) {
            // Without it Qt's own buttons and dialogs stay English; ours are translated regardless.
            install(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + code + suffix);
            return code;
        }
    }
    return {};
}
