#pragma once

#include "PanelAddition.h"

#include <QList>
#include <QWidget>

// The one place for additions to a catch panel: the area beside it that holds them, one below the
// other, and hands each the panel's steps.
class PanelAdditions : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanelAdditions)

public:
    explicit PanelAdditions(QWidget *parent = nullptr);

    // The addition's widget becomes the area's child; the area does not own the addition otherwise.
    void add(PanelAddition *addition);

    void clear();
    void showCatch(const QString &catchId);
    // Each addition's checks in turn, stopping at the first that fails.
    bool validate(const CatchArguments &catchArgs) const;
    CatchAdditions writes(const CatchArguments &catchArgs) const;
    // The area's widgets in the window's tab order: `after` first, the area's last one returned.
    QWidget *chainTabOrder(QWidget *after) const;

private:
    QList<PanelAddition *> m_additions;
};
