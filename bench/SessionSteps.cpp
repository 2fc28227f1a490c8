/*
 * Supplies the steps that session processes share: warming up fonts, opening and filling the catch
 * window, and printing or checking figures. openCatchWindow hands over the window together with
 * the watch on its list, so later steps can wait on the same watch. Controls are found by object
 * name, so the strings here must match the names the window gives them.
 */
#include "SessionSteps.h"

#include "Figures.h"

#include "Twips.h"
#include "frmCatch.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <cstdio>

void loadFontsAndStyle()
{
    QLabel label(QStringLiteral("Creelix"));
    label.setFont(layoutFont(QStringLiteral("Verdana"), 8.25, true));
    PaintWatch painted(&label);
    label.show();
    painted.waitForPaint();
}

double statusMegabytes(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The key must include the colon: with "VmRSS:", a line holding 20480 kB leaves "20480" as its
    // first word, and 20480 / 1024 gives 20.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

void reportFigure(const char *name, double value, const char *unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
    // Output to a pipe is buffered in blocks; flushing passes each figure on at once.
    std::fflush(stdout);
}

bool listsRows(const char *list, int listed, int expected, const char *when)
{
    if (listed != expected)
        std::fprintf(stderr, "wrong row count %s: the %s lists %d rows, expected %d\n", when, list, listed, expected);
    return listed == expected;
}

OpenedCatchWindow openCatchWindow()
{
    OpenedCatchWindow opened;
    QElapsedTimer timer;
    timer.start();
    opened.window = std::make_unique<frmCatch>();
    auto *list = opened.window->findChild<QTableView *>(QStringLiteral("lvCatch"));
    // Watching starts before show, so the first paint cannot be missed, and on the viewport,
    // because that is where a table draws its rows.
    opened.painted = std::make_unique<PaintWatch>(list->viewport());
    opened.window->show();
    opened.painted->waitForPaint();
    opened.ms = elapsedMs(timer);
    return opened;
}

void fillValidAddPanel(frmCatch &window)
{
    window.findChild<QRadioButton *>(QStringLiteral("optWaterAdd(0)"))->setChecked(true);
    window.findChild<QRadioButton *>(QStringLiteral("optCatchAdd(0)"))->setChecked(true);
    window.findChild<QLineEdit *>(QStringLiteral("txtAdd(0)"))->setText(QStringLiteral("Mill Pond"));
    window.findChild<QLineEdit *>(QStringLiteral("txtAdd(1)"))->setText(QStringLiteral("3"));
    window.findChild<QLineEdit *>(QStringLiteral("txtAdd(3)"))->setText(QStringLiteral("Morning"));
    window.findChild<QComboBox *>(QStringLiteral("cboBoxAdd(0)"))->setCurrentIndex(7);
    window.findChild<QComboBox *>(QStringLiteral("cboBoxAdd(1)"))->setCurrentIndex(3);
}
