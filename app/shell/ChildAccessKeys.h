#pragma once

#include <QObject>

class QMdiArea;

// Settles an access key that both the menu bar and the active child window claim (Alt+U: the
// Utilities menu, and the catch window's Update button) in favour of the child window: its
// buttons are what the user is looking at. The menu bar stays reachable with F10.
class ChildAccessKeys final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChildAccessKeys)

public:
    explicit ChildAccessKeys(QMdiArea *workArea);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMdiArea *m_workArea;
};
