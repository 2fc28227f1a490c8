#include "HelpWindow.h"

#include "Pictures.h"

#include "AppInfo.h"
#include "ProgramFolder.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString helpTopicsPage = QStringLiteral("index.html");

bool hasHelpTopics(const QString &folder)
{
    return QFileInfo::exists(folder + QLatin1Char('/') + helpTopicsPage);
}

// The pages of the language the program speaks, from help/<language>/ when that folder has its
// Help Topics; help/ stays behind it, so a page not yet translated still opens, in English.
QStringList helpFolders()
{
    const QString english = programFile(QStringLiteral("help"));
    const QString own = english + QLatin1Char('/') + QLocale::languageToCode(QLocale().language());
    if (hasHelpTopics(own))
        return { own, english };
    return { english };
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    //: %1 is the program's name
    setWindowTitle(tr("%1 Help").arg(AppInfo::title));
    setWindowIcon(loadIcon(QStringLiteral("earth")));
    resize(720, 560);

    m_back = new QPushButton(tr("< &Back"), this);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_forward = new QPushButton(tr("&Forward >"), this);
    m_forward->setObjectName(QStringLiteral("cmdForward"));
    m_topics = new QPushButton(tr("Help &Topics"), this);
    m_topics->setObjectName(QStringLiteral("cmdHelpTopics"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("browser"));
    m_browser->setSearchPaths(helpFolders());
    // Links go through openLink, which keeps the outside world out of the help window.
    m_browser->setOpenLinks(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_topics);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_topics, &QPushButton::clicked, this, &HelpWindow::goHelpTopics);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    connect(m_browser, &QTextBrowser::historyChanged, this, &HelpWindow::updateButtons);
    updateButtons();
}

HelpWindow *HelpWindow::showHelpTopics()
{
    static QPointer<HelpWindow> window;
    if (window.isNull()) {
        window = new HelpWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->goHelpTopics();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindow::goHelpTopics()
{
    // Without the help folder the window stays empty rather than complaining.
    if (!hasHelpTopics(m_browser->searchPaths().constFirst())) {
        m_browser->clear();
        return;
    }
    m_browser->setSource(QUrl(helpTopicsPage));
}

void HelpWindow::openLink(const QUrl &link)
{
    // Only the help's own pages open here; web and mail addresses are left alone.
    const QUrl target = m_browser->source().resolved(link);
    if (!target.scheme().isEmpty())
        return;
    m_browser->setSource(target);
}

void HelpWindow::updateButtons()
{
    m_back->setEnabled(m_browser->isBackwardAvailable());
    m_forward->setEnabled(m_browser->isForwardAvailable());
}
