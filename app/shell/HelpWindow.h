#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

// The program's help: the HTML pages in help/ under the program folder (or in help/de/ and the
// like, in the language the program speaks), opening at the Help Topics page (contents and index).
// Links to the outside world are not followed here.
class HelpWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // "Creelix Help": the one help window, made when needed, at the Help Topics page and in front.
    static HelpWindow *showHelpTopics();

    void goHelpTopics();
    // Follows a link the way a click in the page does.
    void openLink(const QUrl &link);
    QTextBrowser *browser() const { return m_browser; }

private:
    void updateButtons();

    QTextBrowser *m_browser = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QPushButton *m_topics = nullptr;
};
