#pragma once

#include "frmCatch.h"

#include "CatchListModel.h"

#include <QTableView>
#include <QtTest>

// Clicks the catch window's list row of that catch, as a user loads it into the update panel.
inline void clickCatchRow(frmCatch &window, const QString &catchId)
{
    auto *list = window.findChild<QTableView *>(QStringLiteral("lvCatch"));
    for (int row = 0; row < window.catchList()->rowCount(); ++row) {
        if (window.catchList()->cellText(row, CatchListModel::ID) == catchId) {
            const QModelIndex index = list->model()->index(row, 0);
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return;
        }
    }
    QFAIL("no such catch in the list");
}
