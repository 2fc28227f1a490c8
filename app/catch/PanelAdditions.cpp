/*
 * Passes a catch panel's steps on to its additions, in the order they were added, which is also
 * their order on screen. The list holds plain pointers, so each addition must outlive the calls
 * made here.
 */
#include "PanelAdditions.h"

#include <QVBoxLayout>

#include <algorithm>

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

bool PanelAdditions::validate(const CatchArguments &catchArgs) const
{
    return std::all_of(m_additions.cbegin(), m_additions.cend(),
        [&](PanelAddition *addition) { return addition->validate(catchArgs); });
}

CatchAdditions PanelAdditions::writes(const CatchArguments &catchArgs) const
{
    CatchAdditions writes;
    for (const PanelAddition *addition : m_additions)
        writes.append(addition->write(catchArgs));
    return writes;
}

QWidget *PanelAdditions::chainTabOrder(QWidget *after) const
{
    QWidget *last = after;
    // The search takes in nested widgets too; those that Tab cannot reach are skipped. With none
    // to chain, `after` itself is returned, so the caller can continue from it.
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->focusPolicy() & Qt::TabFocus) {
            setTabOrder(last, child);
            last = child;
        }
    }
    return last;
}
