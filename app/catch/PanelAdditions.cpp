#include "PanelAdditions.h"

#include <QVBoxLayout>

PanelAdditions::PanelAdditions(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PanelAdditions::add(PanelAddition *addition)
{
    m_additions.append(addition);
    layout()->addWidget(addition->widget());
}

void PanelAdditions::clear()
{
    for (PanelAddition *addition : m_additions)
        addition->clear();
}

void PanelAdditions::showCatch(const QString &catchId)
{
    for (PanelAddition *addition : m_additions)
        addition->showCatch(catchId);
}

CatchAdditions PanelAdditions::writes() const
{
    CatchAdditions writes;
    for (const PanelAddition *addition : m_additions)
        writes.append(addition->write());
    return writes;
}

QWidget *PanelAdditions::chainTabOrder(QWidget *after) const
{
    QWidget *last = after;
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->focusPolicy() & Qt::TabFocus) {
            setTabOrder(last, child);
            last = child;
        }
    }
    return last;
}
