// Drives the real catch window: saves catches one after another through the add panel, printing
// "ack <location>" once each save is committed, until killed. With --delete it instead opens the
// delete question for the first listed catch and waits there, printing "asking".
#include "frmCatch.h"
#include "modGlobal.h"

#include "MessageBoxes.h"
#include "ProgramFolder.h"

#include "FindControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Set by saveOne before it clicks save and read by Answers::show while that click is still
// running.
QString currentLocation;

class Answers final : public MessageBoxService
{
public:
    MessageAnswer show(const MessageBoxRequest &request) override
    {
        if (request.title == QLatin1String("Record Saved Successfully")) {
            // The save is committed before this question is asked.
            std::printf("ack %s\n", qPrintable(currentLocation));
            // Output to a pipe is buffered in blocks, so without the flush a kill could lose the
            // ack of a save already committed.
            std::fflush(stdout);
            return MessageAnswer::Yes;
        }
        if (request.title == QLatin1String("** WARNING **")) {
            std::printf("asking\n");
            std::fflush(stdout);
            // pause() returns after a handled signal; the loop goes back to waiting, so the
            // question stays open until the process is ended.
            for (;;)
                pause();
        }
        // Other boxes go to stderr, which keeps stdout to the ack and asking lines.
        std::fprintf(stderr, "box: %s\n", qPrintable(request.text));
        return MessageAnswer::Ok;
    }
};

// Ties three fields of one catch together: with the sum kept in the notes, a record mixing values
// from different saves no longer matches its own sum.
QString checksum(const QString &location, const QString &species, int quantity)
{
    const QString fields = location + QLatin1Char('|') + species + QLatin1Char('|') + QString::number(quantity);
    return QString::fromLatin1(QCryptographicHash::hash(fields.toUtf8(), QCryptographicHash::Sha3_256).toHex());
}

void saveOne(frmCatch &window, const QString &location, int index)
{
    control<QRadioButton>(window, "optWaterAdd(0)")->setChecked(true);
    control<QRadioButton>(window, "optCatchAdd(1)")->setChecked(true);
    control<QLineEdit>(window, "txtAdd(0)")->setText(location);
    QComboBox *species = control<QComboBox>(window, "cboBoxAdd(0)");
    species->setCurrentIndex(index % species->count());
    control<QComboBox>(window, "cboBoxAdd(1)")->setCurrentIndex(0);
    // Runs from 1 to 9 and starts again: index 0 gives 1, index 8 gives 9, index 9 gives 1.
    const int quantity = 1 + index % 9;
    control<QLineEdit>(window, "txtAdd(11)")->setText(QString::number(quantity));
    control<QTextEdit>(window, "rtBoxAdd")
        ->setPlainText(QLatin1String("sum=") + checksum(location, species->currentText(), quantity));
    // Must come before the click, which runs the whole save, box included, before it returns.
    currentLocation = location;
    control<QPushButton>(window, "cmdSaveAdd")->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: save-loop PROGRAM_FOLDER RUN_NAME [--delete]\n");
        return 2;
    }
    setProgramFolderOverride(arguments.at(1));
    // Declared before the window, so it is destroyed after it and the installed pointer stays
    // valid for the window's whole life.
    Answers answers;
    installMessageBoxService(&answers);

    frmCatch window;
    window.show();
    if (arguments.contains(QLatin1String("--delete"))) {
        auto *list = control<QAbstractItemView>(window, "lvCatch");
        const QModelIndex first = list->model()->index(0, 0);
        list->setCurrentIndex(first);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        // The click comes back only if the delete question wasn't asked, and then the exit status
        // is 1.
        control<QPushButton>(window, "cmdDeleteEdit")->click();
        return 1; // the question never returns
    }
    // The running index makes each location in a run different, so an ack names one catch.
    for (int index = 0;; ++index)
        saveOne(window, arguments.at(2) + QLatin1Char('-') + QString::number(index), index);
}
