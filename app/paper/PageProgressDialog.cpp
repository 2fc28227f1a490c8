#include "PageProgressDialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>

PageProgressDialog::PageProgressDialog(QWidget *parent, const QString &label, int pageCount, int showAfterMs)
    : m_dialog(label, QCoreApplication::translate("PageProgressDialog", "Cancel"), 0, pageCount, parent)
{
    m_dialog.setObjectName(QStringLiteral("dlgPageProgress"));
    m_dialog.setWindowTitle(parent != nullptr ? parent->windowTitle() : QString());
    auto *bar = new QProgressBar(&m_dialog);
    //: %v is the page being made, %m how many there are.
    bar->setFormat(QCoreApplication::translate("PageProgressDialog", "Page %v of %m"));
    m_dialog.setBar(bar);
    m_dialog.setRange(0, pageCount);
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(showAfterMs);
    // Starts the clock for showing.
    m_dialog.setValue(0);
}

PageProgress PageProgressDialog::progress()
{
    return [this, moved = QElapsedTimer()](int done, int total) mutable {
        // Every move repaints the dialog, which costs more than a page: ten moves a second at most.
        if (!moved.isValid() || moved.elapsed() >= 100 || done == total) {
            moved.start();
            m_dialog.setMaximum(total);
            m_dialog.setValue(done);
        }
        // Once it shows, Cancel is taken in after every page; the dialog keeps the rest of the
        // window from the user meanwhile.
        if (m_dialog.isVisible())
            QCoreApplication::processEvents();
        return !m_dialog.wasCanceled();
    };
}
