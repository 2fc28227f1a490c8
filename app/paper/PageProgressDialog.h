#pragma once

#include "PagedOutput.h"

#include <QProgressDialog>

// "Page 12 of 300" with a Cancel button while pages are printed or saved, modal to the window that
// works; it shows only once the work has taken `showAfterMs`, so a short printout never flashes it.
class PageProgressDialog
{
public:
    PageProgressDialog(QWidget *parent, const QString &label, int pageCount, int showAfterMs);
    PageProgressDialog(const PageProgressDialog &) = delete;
    PageProgressDialog &operator=(const PageProgressDialog &) = delete;

    // Moves the bar on after each page; false once the user has cancelled.
    PageProgress progress();
    bool cancelled() const { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};
