#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QHeaderView;
class QTimer;
class QWidget;

// A window's size and place between runs, and the parts of it the user sizes (a list's columns), kept in the user's
// settings under the window's key ("find/geometry", "find/columns"). The place is given back when the window is first
// shown, inside the area it is shown in (the main window's work area, or the screen's); it is saved as the user moves
// or sizes the window and when the window closes or hides. The windows of fixed size keep theirs and use none of this.
class WindowPlacement final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowPlacement)

public:
    // Keeps `window`'s place from now on; the window owns what this returns.
    static WindowPlacement *keep(QWidget &window, const QString &key);
    // Also the columns' widths, order and sort of a list, given back at once.
    void alsoKeep(QHeaderView &header, const QString &name);

    // The saved rectangle moved, and shrunk where it must be, to lie wholly inside `area`.
    static QRect placedInside(const QRect &saved, const QRect &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowPlacement(QWidget &window, const QString &key);
    QWidget *frame() const; // the window's frame in the work area, or the window itself
    QRect area() const;
    void restore();
    void save();
    void saveSoon();

    QWidget &m_window;
    QString m_key;
    QTimer *m_saving;
    bool m_restored = false;
    std::vector<std::function<void()>> m_savers;
};
