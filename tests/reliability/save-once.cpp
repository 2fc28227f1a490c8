// Saves up to COUNT catches through the real catch window, each with NOTES_LENGTH characters of
// notes, and stops at the first save that fails. One line per result on stdout:
//   saved <location> <SHA3-256 of the notes>    the save was committed
//   box <title>|<text>                          any other box the save showed (line breaks as \r\n)
//   failed <location>                           the save did not go through
// Exit status: 0 when every save went through, 1 after a failed one, 2 on wrong arguments.
#include "frmCatch.h"

#include "MessageBoxes.h"
#include "ProgramFolder.h"

#include "FindControl.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <cstdio>

namespace {

class Answers final : public MessageBoxService
{
public:
    bool saved = false;

    MessageAnswer show(const MessageBoxRequest &request) override
    {
        if (request.title == QLatin1String("Record Saved Successfully")) {
            saved = true;
            return MessageAnswer::Yes;
        }
        const QString text = QString(request.text).replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
        std::printf("box %s|%s\n", request.title.toUtf8().constData(), text.toUtf8().constData());
        return MessageAnswer::Ok;
    }
};

// Words made from the location, so every catch's notes differ.
QString notesFor(const QString &location, int length)
{
    QString notes;
    notes.reserve(length + 40);
    for (int word = 0; notes.size() < length; ++word)
        notes += location + QLatin1Char(':') + QString::number(word) + QLatin1Char(' ');
    notes.truncate(length);
    while (notes.endsWith(QLatin1Char(' ')))
        notes.back() = QLatin1Char('.');
    return notes;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    bool countOk = false;
    bool lengthOk = false;
    const int count = arguments.value(3).toInt(&countOk);
    const int length = arguments.value(4).toInt(&lengthOk);
    if (arguments.size() != 5 || !countOk || !lengthOk || length < 1) {
        std::fprintf(stderr, "usage: save-once PROGRAM_FOLDER RUN_NAME COUNT NOTES_LENGTH\n");
        return 2;
    }
    setProgramFolderOverride(arguments.at(1));
    Answers answers;
    installMessageBoxService(&answers);

    frmCatch window;
    window.show();
    for (int index = 0; index < count; ++index) {
        const QString location = arguments.at(2) + QLatin1Char('-') + QString::number(index);
        const QString notes = notesFor(location, length);
        control<QRadioButton>(window, "optWaterAdd(1)")->setChecked(true);
        control<QRadioButton>(window, "optCatchAdd(1)")->setChecked(true);
        control<QLineEdit>(window, "txtAdd(0)")->setText(location);
        auto *species = control<QComboBox>(window, "cboBoxAdd(0)");
        species->setCurrentIndex(index % species->count());
        control<QComboBox>(window, "cboBoxAdd(1)")->setCurrentIndex(1);
        control<QLineEdit>(window, "txtAdd(11)")->setText(QStringLiteral("3"));
        control<QTextEdit>(window, "rtBoxAdd")->setPlainText(notes);
        answers.saved = false;
        control<QPushButton>(window, "cmdSaveAdd")->click();
        if (!answers.saved) {
            std::printf("failed %s\n", location.toUtf8().constData());
            return 1;
        }
        const QByteArray sum = QCryptographicHash::hash(notes.toUtf8(), QCryptographicHash::Sha3_256).toHex();
        std::printf("saved %s %s\n", location.toUtf8().constData(), sum.constData());
        std::fflush(stdout);
    }
    return 0;
}
