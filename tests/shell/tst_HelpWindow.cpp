#include "HelpWindow.h"

#include "ShippedFiles.h"
#include "TestProgramFolder.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QtTest>

class tst_HelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void opensTheOneWindowAtHelpTopics();
    void followsHelpLinksButNotOutsideAddresses();
    void missingHelpFolderShowsAnEmptyPage();
    void everyLinkOfTheShippedHelpFindsItsPage_data();
    void everyLinkOfTheShippedHelpFindsItsPage();
};

namespace {

QString title(const HelpWindow *window)
{
    return window->browser()->documentTitle();
}

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QSet<QString> anchorsOf(const QString &html)
{
    static const QRegularExpression anchor(
        QStringLiteral("(?:name|id)\\s*=\\s*\"([^\"]+)\""), QRegularExpression::CaseInsensitiveOption);
    QSet<QString> anchors;
    for (const QRegularExpressionMatch &match : anchor.globalMatch(html))
        anchors.insert(match.captured(1));
    return anchors;
}

} // namespace

void tst_HelpWindow::cleanup()
{
    // The help window outlives a test otherwise: it is the program's one instance.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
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
    QVERIFY(!back->isEnabled());

    window->openLink(QUrl(QStringLiteral("anatomy.html#exit")));
    QCOMPARE(title(window), QStringLiteral("Fish Anatomy Pictures"));
    QCOMPARE(window->browser()->source().fragment(), QStringLiteral("exit"));
    window->openLink(QUrl(QStringLiteral("main-window.html")));
    QCOMPARE(title(window), QStringLiteral("The Main Window"));

    for (const char *outside : { "https://example.org/creelix", "http://example.org/", "mailto:angler@example.org" }) {
        window->openLink(QUrl(QString::fromLatin1(outside)));
        QCOMPARE(title(window), QStringLiteral("The Main Window"));
    }

    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(title(window), QStringLiteral("Fish Anatomy Pictures"));
    QTest::mouseClick(topics, Qt::LeftButton);
    QCOMPARE(title(window), QStringLiteral("Help Topics"));
}

void tst_HelpWindow::missingHelpFolderShowsAnEmptyPage()
{
    TestProgramFolder folder;
    // A page that cannot be found is not worth a warning either.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No document")));

    HelpWindow *window = HelpWindow::showHelpTopics();

    QVERIFY(window->isVisible());
    QVERIFY(window->browser()->toPlainText().isEmpty());
}

void tst_HelpWindow::everyLinkOfTheShippedHelpFindsItsPage_data()
{
    QTest::addColumn<QString>("page");
    const QStringList pages = QDir(shippedFolder(QStringLiteral("help"))).entryList({ QStringLiteral("*.html") });
    QVERIFY(pages.contains(QStringLiteral("index.html")));
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << page;
}

void tst_HelpWindow::everyLinkOfTheShippedHelpFindsItsPage()
{
    QFETCH(QString, page);
    const QDir help(shippedFolder(QStringLiteral("help")));
    static const QRegularExpression link(
        QStringLiteral("href\\s*=\\s*\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    QStringList broken;
    int links = 0;
    for (const QRegularExpressionMatch &match : link.globalMatch(readFile(help.filePath(page)))) {
        ++links;
        const QUrl target = QUrl(page).resolved(QUrl(match.captured(1)));
        if (!target.scheme().isEmpty())
            continue; // outside addresses are not opened in the help window
        const QString text = readFile(help.filePath(target.path()));
        if (text.isEmpty() || (target.hasFragment() && !anchorsOf(text).contains(target.fragment())))
            broken << match.captured(1);
    }
    QVERIFY2(links > 0, "every page links back to the Help Topics");
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1String(", "))));
}

QTEST_MAIN(tst_HelpWindow)
#include "tst_HelpWindow.moc"
