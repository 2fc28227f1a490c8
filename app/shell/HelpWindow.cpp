#include "HelpWindow.h"

#include "Pictures.h"

#include "AppInfo.h"
#include "ProgramFolder.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString helpTopicsPage = QStringLiteral("index.html");

QString helpFolder()
{
    return programFile(QStringLiteral("help"));
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(AppInfo::title + QLatin1String(" Help"));
    setWindowIcon(loadIcon(QStringLiteral("earth")));
    resize(720, 560);

    m_back = new QPushButton(QStringLiteral("< &Back"), this);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_forward = new QPushButton(QStringLiteral("&Forward >"), this);
    m_forward->setObjectName(QStringLiteral("cmdForward"));
    m_topics = new QPushButton(QStringLiteral("Help &Topics"), this);
    m_topics->setObjectName(QStringLiteral("cmdHelpTopics"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("browser"));
    m_browser->setSearchPaths({ helpFolder() });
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
    if (!QFileInfo::exists(helpFolder() + QLatin1Char('/') + helpTopicsPage)) {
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
