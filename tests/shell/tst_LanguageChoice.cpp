/*
 * Checks how the language of the program is settled: a chosen language goes before the system's
 * list, and the result shows in the catalogue reported as installed, in the first menu of a new
 * frmMain and in the default locale. The main test builds small German and French catalogues with
 * lrelease, so its captions do not hang on the real translations; the last test copies the built
 * catalogues and checks the list on offer. Installed catalogues and the default locale last beyond
 * a test, so init() and cleanup() set and undo them around each row.
 */
#include "LanguageChoice.h"
#include "frmMain.h"

#include "Catalogues.h"

#include "TestProgramFolder.h"

#include <QAction>
#include <QMenuBar>
#include <QProcess>
#include <QtTest>

class tst_LanguageChoice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theChosenLanguageElseTheSystemsSpeaksInTheWindows_data();
    void theChosenLanguageElseTheSystemsSpeaksInTheWindows();
    void theBuildsCataloguesAreOfferedEachInItsOwnName();

private:
    QLocale m_localeBefore;
};

namespace {

// A catalogue of one known text, built by lrelease as the real ones are.
bool writeCatalogue(const QString &folder, const QString &code, const QString &file)
{
    const QString source = folder + QStringLiteral("/creelix_") + code + QStringLiteral(".ts");
    QFile ts(source);
    if (!ts.open(QIODevice::WriteOnly))
        return false;
    // The file is XML, so "&amp;File" stands for the menu text "&File". The translation is put in
    // as it is, which means callers have to escape it themselves: "&amp;Datei" comes out as
    // "&Datei".
    ts.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                            "<TS version=\"2.1\" language=\"%1\"><context><name>frmMain</name>"
                            "<message><source>&amp;File</source><translation>%2</translation></message>"
                            "</context></TS>\n")
                 .arg(code, file)
                 .toUtf8());
    // Closing writes out what is still buffered; lrelease, a separate process, could otherwise
    // read an incomplete file.
    ts.close();
    QDir().mkpath(folder + QStringLiteral("/translations"));
    // execute() waits for lrelease and returns its exit code, or a negative number if it crashed
    // or could not be started, so comparing with 0 covers those failures too.
    return QProcess::execute(QStringLiteral(CREELIX_LRELEASE),
               { QStringLiteral("-silent"), source, QStringLiteral("-qm"),
                   folder + QStringLiteral("/translations/creelix_") + code + QStringLiteral(".qm") })
        == 0;
}

QString fileMenuCaption()
{
    // Makes a new window for each call, after the catalogues are installed, so that its menus are
    // built with the texts then in force.
    frmMain window;
    return window.menuBar()->actions().first()->text();
}

} // namespace

void tst_LanguageChoice::init()
{
    m_localeBefore = QLocale();
    // Dates and numbers as the user had them, unless a language is chosen.
    QLocale::setDefault(QLocale(QLocale::Dutch));
}

void tst_LanguageChoice::cleanup()
{
    installCatalogues({});
    QLocale::setDefault(m_localeBefore);
}

void tst_LanguageChoice::theChosenLanguageElseTheSystemsSpeaksInTheWindows_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QLocale::Language>("locale"); // of dates and numbers

    const QStringList german { QStringLiteral("de-DE"), QStringLiteral("en-US") };
    QTest::newRow("the system's") << "" << german << "de"
                                  << "&Datei" << QLocale::Dutch;
    // There is no catalogue for pt-BR, so the search goes on to fr-CA, which is served by the
    // plain "fr" catalogue.
    QTest::newRow("the system's second, its first having none")
        << "" << QStringList { QStringLiteral("pt-BR"), QStringLiteral("fr-CA") } << "fr"
        << "&Fichier" << QLocale::Dutch;
    // English needs no catalogue and ends the search: "de" is not installed, although a German
    // catalogue is there and de-DE comes second.
    QTest::newRow("the system's English first")
        << "" << QStringList { QStringLiteral("en-GB"), QStringLiteral("de-DE") } << ""
        << "&File" << QLocale::Dutch;
    QTest::newRow("chosen over the system's") << "fr" << german << "fr"
                                              << "&Fichier" << QLocale::French;
    QTest::newRow("English chosen loads nothing") << "en" << german << ""
                                                  << "&File" << QLocale::English;
    // A chosen language without a catalogue does not fall back to the system's German. The texts
    // stay English while dates and numbers still become Portuguese.
    QTest::newRow("chosen, with no catalogue") << "pt" << german << ""
                                               << "&File" << QLocale::Portuguese;
    // A code that names no language leaves the locale as init() set it, Dutch.
    QTest::newRow("chosen, unknown") << "xx" << german << ""
                                     << "&File" << QLocale::Dutch;
}

void tst_LanguageChoice::theChosenLanguageElseTheSystemsSpeaksInTheWindows()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, system);
    QFETCH(QString, installed);
    QFETCH(QString, caption);
    QFETCH(QLocale::Language, locale);
    TestProgramFolder folder;
    // Both catalogues are there in every row, so the outcome depends on the choice and the
    // system's list, not on which files exist.
    QVERIFY(writeCatalogue(folder.path(), QStringLiteral("de"), QStringLiteral("&amp;Datei")));
    QVERIFY(writeCatalogue(folder.path(), QStringLiteral("fr"), QStringLiteral("&amp;Fichier")));
    chooseLanguage(chosen);

    QCOMPARE(chosenLanguage(), chosen);
    QCOMPARE(startInChosenLanguage(system), installed);
    QCOMPARE(fileMenuCaption(), caption);
    QCOMPARE(QLocale().language(), locale);
    // Qt's own words come with ours, for its buttons and the command line's complaints.
    const QString unknownOptions = QStringLiteral("Unknown options: %1.");
    // Compares two yes-or-no answers. With "de" installed the text must differ from the English
    // one; with nothing installed it must be the same.
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Unknown options: %1.") != unknownOptions,
        !installed.isEmpty());
}

void tst_LanguageChoice::theBuildsCataloguesAreOfferedEachInItsOwnName()
{
    TestProgramFolder folder;
    QDir().mkpath(folder.path() + QStringLiteral("/translations"));
    for (const QString &code : { QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr") }) {
        const QString name = QStringLiteral("/creelix_") + code + QStringLiteral(".qm");
        QVERIFY(QFile::copy(
            QStringLiteral(CREELIX_BUILT_CATALOGUES) + name, folder.path() + QStringLiteral("/translations") + name));
    }

    QStringList offered;
    for (const OfferedLanguage &language : offeredLanguages())
        offered << language.code + QLatin1Char(' ') + language.name;
    // English leads the list although no catalogue was copied for it; the three copied ones
    // follow, named in their own languages.
    QCOMPARE(offered,
        QStringList({ QStringLiteral("en English"), QStringLiteral("de Deutsch"), QStringLiteral("es Español"),
            QStringLiteral("fr Français") }));
}

QTEST_MAIN(tst_LanguageChoice)
#include "tst_LanguageChoice.moc"
