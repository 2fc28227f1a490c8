/*
 * Checks the help window from two sides. Some tests open the live window through
 * HelpWindow::showHelpTopics() in a TestProgramFolder filled with shipped pages and read its
 * QTextBrowser; the others read the shipped HTML as text, pull out links and anchors with regular
 * expressions and compare them. The window is one instance for the whole process and the language
 * comes from the default locale, so cleanup() has to undo both between tests. The page checks get
 * their rows from the files found in the help folders, so a new page is covered without a change
 * here.
 */
#include "HelpWindow.h"

#include "ShippedFiles.h"
#include "TestProgramFolder.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QtTest>

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, and cleanup() runs after each row, not just after each
// function.
class tst_HelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void opensTheOneWindowAtHelpTopics();
    void followsHelpLinksButNotOutsideAddresses();
    void missingHelpFolderShowsAnEmptyPage();
    void opensTheHelpInTheProgramsLanguage_data();
    void opensTheHelpInTheProgramsLanguage();
    void everyLinkOfTheShippedHelpFindsItsPage_data();
    void everyLinkOfTheShippedHelpFindsItsPage();
    void everyTranslatedPageLinksWhereItsEnglishPageDoes_data();
    void everyTranslatedPageLinksWhereItsEnglishPageDoes();
};

namespace {

QString title(const HelpWindow *window)
{
    return window->browser()->documentTitle();
}

QString readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty string as an empty file. The link and
    // translation checks rely on this and take empty text as "page not there".
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QSet<QString> anchorsOf(const QString &html)
{
    // Takes the quoted value after name= or id=, in either letter case: id="exit" gives "exit".
    // Values in single quotes are not matched, so the help pages have to use double quotes.
    static const QRegularExpression anchor(
        QStringLiteral("(?:name|id)\\s*=\\s*\"([^\"]+)\""), QRegularExpression::CaseInsensitiveOption);
    QSet<QString> anchors;
    for (const QRegularExpressionMatch &match : anchor.globalMatch(html))
        anchors.insert(match.captured(1));
    return anchors;
}

QList<QUrl> linksOf(const QString &page, const QString &html)
{
    static const QRegularExpression link(
        QStringLiteral("href\\s*=\\s*\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    QList<QUrl> links;
    // Links are resolved against the page they stand on, so that the path of a relative link names
    // a file. In anatomy.html, "#exit" becomes "anatomy.html#exit" and "reports.html" stays as it
    // is, while an address with a scheme keeps it.
    for (const QRegularExpressionMatch &match : link.globalMatch(html))
        links << QUrl(page).resolved(QUrl(match.captured(1)));
    return links;
}

// Both page checks take their translated folders from this list, so a further language is checked
// once its folder is added here.
const QStringList translatedHelp = { QStringLiteral("help/de") };

} // namespace

void tst_HelpWindow::cleanup()
{
    // The default locale holds for the whole process. Without this, the language set by one row of
    // opensTheHelpInTheProgramsLanguage() would still be in force in the next test.
    QLocale::setDefault(QLocale::system());
    // The help window outlives a test otherwise: it is the program's one instance.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    // A widget deleted on close goes through deleteLater(), which waits for an event loop.
    // Delivering those events here destroys the window now, so that the next showHelpTopics()
    // starts with a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_HelpWindow::opensTheOneWindowAtHelpTopics()
{
    TestProgramFolder folder;
    layShippedFiles(folder.path(), { QStringLiteral("help"), QStringLiteral("images") });

    HelpWindow *window = HelpWindow::showHelpTopics();

    QVERIFY(window->isVisible());
    QCOMPARE(window->browser()->source(), QUrl(QStringLiteral("index.html")));
    QCOMPARE(title(window), QStringLiteral("Help Topics"));
    QVERIFY(window->browser()->toPlainText().contains(QLatin1String("Contents")));
    QVERIFY(window->browser()->toPlainText().contains(QLatin1String("Index")));

    // Leaves the first page, so that the second call has to show two things: it returns the same
    // window, and it brings that window back to the Help Topics.
    window->openLink(QUrl(QStringLiteral("reports.html")));
    QCOMPARE(HelpWindow::showHelpTopics(), window);
    QCOMPARE(title(window), QStringLiteral("Help Topics"));
}

void tst_HelpWindow::followsHelpLinksButNotOutsideAddresses()
{
    TestProgramFolder folder;
    layShippedFiles(folder.path(), { QStringLiteral("help") });
    HelpWindow *window = HelpWindow::showHelpTopics();
    auto *back = window->findChild<QPushButton *>(QStringLiteral("cmdBack"));
    auto *topics = window->findChild<QPushButton *>(QStringLiteral("cmdHelpTopics"));
    // Nothing has been visited before the first page, so there is nothing to go back to.
    QVERIFY(!back->isEnabled());

    window->openLink(QUrl(QStringLiteral("anatomy.html#exit")));
    QCOMPARE(title(window), QStringLiteral("Fish Anatomy Pictures"));
    QCOMPARE(window->browser()->source().fragment(), QStringLiteral("exit"));
    window->openLink(QUrl(QStringLiteral("main-window.html")));
    QCOMPARE(title(window), QStringLiteral("The Main Window"));

    // The window must stay on its page for web and mail addresses alike. Comparing the title after
    // each address tells which one was followed.
    for (const char *outside : { "https://example.org/creelix", "http://example.org/", "mailto:angler@example.org" }) {
        window->openLink(QUrl(QString::fromLatin1(outside)));
        QCOMPARE(title(window), QStringLiteral("The Main Window"));
    }

    // One step back must land on the anatomy page. This also shows that the three refused
    // addresses left no entry in the history, as Back would otherwise stop short of it.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(title(window), QStringLiteral("Fish Anatomy Pictures"));
    QTest::mouseClick(topics, Qt::LeftButton);
    QCOMPARE(title(window), QStringLiteral("Help Topics"));
}

void tst_HelpWindow::missingHelpFolderShowsAnEmptyPage()
{
    // No shipped files are laid here, so there is no index.html to find. The window must open all
    // the same, with an empty page.
    TestProgramFolder folder;
    // A page that cannot be found is not worth a warning either.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No document")));

    HelpWindow *window = HelpWindow::showHelpTopics();

    QVERIFY(window->isVisible());
    QVERIFY(window->browser()->toPlainText().isEmpty());
}

void tst_HelpWindow::opensTheHelpInTheProgramsLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<bool>("germanHelpTopics");
    QTest::addColumn<QString>("topics");
    QTest::addColumn<QString>("linkedPage");
    QTest::newRow("German") << QLocale::German << true << QStringLiteral("Hilfethemen")
                            << QStringLiteral("Bilder zur Anatomie der Fische");
    QTest::newRow("English") << QLocale::English << true << QStringLiteral("Help Topics")
                             << QStringLiteral("Fish Anatomy Pictures");
    // Without its own index.html the German folder is passed over as a whole: the linked page is
    // expected in English too, although the German anatomy.html is still there.
    QTest::newRow("German folder without its Help Topics")
        << QLocale::German << false << QStringLiteral("Help Topics") << QStringLiteral("Fish Anatomy Pictures");
}

void tst_HelpWindow::opensTheHelpInTheProgramsLanguage()
{
    QFETCH(QLocale::Language, language);
    QFETCH(bool, germanHelpTopics);
    QFETCH(QString, topics);
    QFETCH(QString, linkedPage);
    TestProgramFolder folder;
    layShippedFiles(folder.path(), { QStringLiteral("help"), QStringLiteral("help/de") });
    if (!germanHelpTopics)
        QVERIFY(QFile::remove(folder.path() + QLatin1String("/help/de/index.html")));
    // Set before the window opens, because the language decides which folder the first page comes
    // from.
    QLocale::setDefault(QLocale(language));

    HelpWindow *window = HelpWindow::showHelpTopics();

    QCOMPARE(title(window), topics);
    // The link names no language. Landing on the title of the row's own language shows that it is
    // resolved within the folder of the page on display.
    window->openLink(QUrl(QStringLiteral("anatomy.html#exit")));
    QCOMPARE(title(window), linkedPage);
    QCOMPARE(window->browser()->source().fragment(), QStringLiteral("exit"));
}

void tst_HelpWindow::everyLinkOfTheShippedHelpFindsItsPage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("page");
    for (const QString &sub : QStringList { QStringLiteral("help") } + translatedHelp) {
        const QStringList pages = QDir(shippedFolder(sub)).entryList({ QStringLiteral("*.html") });
        // A wrong or empty folder would give no rows and so check nothing. Asking for index.html
        // turns that case into a failure.
        QVERIFY2(pages.contains(QStringLiteral("index.html")), qPrintable(sub));
        for (const QString &page : pages)
            QTest::newRow(qPrintable(sub + QLatin1Char('/') + page)) << sub << page;
    }
}

void tst_HelpWindow::everyLinkOfTheShippedHelpFindsItsPage()
{
    QFETCH(QString, folder);
    QFETCH(QString, page);
    const QDir help(shippedFolder(folder));
    QStringList broken;
    const QList<QUrl> links = linksOf(page, readFile(help.filePath(page)));
    for (const QUrl &target : links) {
        if (!target.scheme().isEmpty())
            continue; // outside addresses are not opened in the help window
        // For "anatomy.html#exit" this reads anatomy.html from the same folder, and the next line
        // asks for an anchor "exit" in it. A link without a fragment just needs a page with text.
        const QString text = readFile(help.filePath(target.path()));
        if (text.isEmpty() || (target.hasFragment() && !anchorsOf(text).contains(target.fragment())))
            broken << target.toString();
    }
    QVERIFY2(!links.isEmpty(), "every page links back to the Help Topics");
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1String(", "))));
}

void tst_HelpWindow::everyTranslatedPageLinksWhereItsEnglishPageDoes_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("page");
    // The rows come from the English folder, so that an English page with no translation gets a
    // row and fails. A page that exists just in a translation gets no row here.
    const QStringList pages = QDir(shippedFolder(QStringLiteral("help"))).entryList({ QStringLiteral("*.html") });
    for (const QString &sub : translatedHelp) {
        for (const QString &page : pages)
            QTest::newRow(qPrintable(sub + QLatin1Char('/') + page)) << sub << page;
    }
}

void tst_HelpWindow::everyTranslatedPageLinksWhereItsEnglishPageDoes()
{
    QFETCH(QString, folder);
    QFETCH(QString, page);
    const QString english = readFile(QDir(shippedFolder(QStringLiteral("help"))).filePath(page));
    const QString translated = readFile(QDir(shippedFolder(folder)).filePath(page));
    QVERIFY2(!translated.isEmpty(), "every English page has its translation");

    // Collects where a page leads, leaving out links to itself, whose anchors may differ by
    // language. Being a set, it ignores order and repeats, but the fragment counts: "reports.html"
    // and "reports.html#x" are two targets.
    const auto toOtherPages = [&page](const QString &html) {
        QSet<QString> targets;
        for (const QUrl &target : linksOf(page, html)) {
            if (target.path() != page)
                targets.insert(target.toString());
        }
        return targets;
    };
    const QSet<QString> translatedLinks = toOtherPages(translated);
    const QSet<QString> englishLinks = toOtherPages(english);
    // The difference is taken both ways, as one alone would miss half the cases. English {a, b}
    // against translated {b, c} gives a as missing and c as extra.
    const QSet<QString> missing = englishLinks - translatedLinks;
    const QSet<QString> extra = translatedLinks - englishLinks;
    QVERIFY2(missing.isEmpty() && extra.isEmpty(),
        qPrintable(QStringLiteral("missing: %1; not in English: %2")
                       .arg(QStringList(missing.cbegin(), missing.cend()).join(QLatin1String(", ")),
                           QStringList(extra.cbegin(), extra.cend()).join(QLatin1String(", ")))));

    // Anchors the page links to itself may follow the translation's words (the index's letters) and
    // are checked as links; every other anchor stays, for links from elsewhere.
    QSet<QString> kept = anchorsOf(english);
    // Starts from all English anchors and takes away those the English page links to itself. If a
    // page has the anchors "A" and "exit" and links to "#A", the translation must keep just
    // "exit". An anchor dropped here that other pages link to is still covered by
    // everyLinkOfTheShippedHelpFindsItsPage().
    for (const QUrl &target : linksOf(page, english)) {
        if (target.path() == page)
            kept.remove(target.fragment());
    }
    const QSet<QString> lost = kept - anchorsOf(translated);
    QVERIFY2(lost.isEmpty(), qPrintable(QStringList(lost.cbegin(), lost.cend()).join(QLatin1String(", "))));
}

// QTEST_MAIN makes the QApplication that the widgets need before it runs the slots. The .moc file
// is included because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_HelpWindow)
#include "tst_HelpWindow.moc"
