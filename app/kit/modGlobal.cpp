#include "modGlobal.h"

#include "Pointer.h"

#include "Blanks.h"
#include "Fishbait.h"
#include "ProgramFolder.h"
#include "Recordset.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>

#include <cstdlib>

std::unique_ptr<Fishbait> objFishbait;
std::unique_ptr<Recordset> rsData;
QString strFullName;
QString strProcedure;

namespace {

std::vector<std::function<void()>> &shutDownSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

using RegistryKey = std::pair<int, QString>; // root, key path (case-insensitive, as the registry)

QMap<RegistryKey, QMap<QString, QString>> &registry()
{
    static QMap<RegistryKey, QMap<QString, QString>> table = [] {
        QMap<RegistryKey, QMap<QString, QString>> initial;
        const QString viewer = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!viewer.isEmpty())
            initial[{ int(RegistryRoot::ClassesRoot), webViewerCommandKey.toLower() }][QString()] = viewer;
        return initial;
    }();
    return table;
}

const int registryBufferSize = 255;

// Trims in place, so whatever the document keeps beside its characters (which line break each
// paragraph follows) stays as it was.
void trimDocumentBlanks(QTextDocument &document)
{
    const QString text = document.toRawText();
    qsizetype leading = 0;
    while (leading < text.size() && text.at(leading) == QLatin1Char(' '))
        ++leading;
    qsizetype kept = text.size();
    while (kept > leading && text.at(kept - 1) == QLatin1Char(' '))
        --kept;
    if (leading == 0 && kept == text.size())
        return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.setPosition(int(kept));
    cursor.setPosition(int(text.size()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setPosition(0);
    cursor.setPosition(int(leading), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

} // namespace

void ReleaseRecordset()
{
    if (rsData) {
        rsData->Close();
        rsData.reset();
    }
}

void TrimTextBoxes(QWidget &form)
{
    for (QLineEdit *box : form.findChildren<QLineEdit *>()) {
        // The editable part of a pick list is not a text box.
        if (box->parentWidget() != nullptr && box->parentWidget()->inherits("QComboBox"))
            continue;
        const QString trimmed = trimBlanks(box->text());
        if (trimmed != box->text())
            box->setText(trimmed);
    }
    for (QTextEdit *box : form.findChildren<QTextEdit *>())
        trimDocumentBlanks(*box->document());
    for (QPlainTextEdit *box : form.findChildren<QPlainTextEdit *>())
        trimDocumentBlanks(*box->document());
}

bool PauseSeconds(const qint16 &seconds)
{
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    while (QDateTime::currentSecsSinceEpoch() - start <= seconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // A breath between rounds; the clock is read to the whole second anyway.
        QThread::msleep(2);
    }
    return true;
}

void addShutDownStep(std::function<void()> step)
{
    shutDownSteps().push_back(std::move(step));
}

void ShutDown()
{
    // Nothing keeps a file open between commands: the log and the database close after each use.
    for (const auto &step : shutDownSteps())
        step();
    objFishbait.reset();
    QDir::setCurrent(programFolder());
    ScreenPointer::normal();
    // Leave now: no window's close handling may run, and nothing is left unwritten.
    std::_Exit(0);
}

void setRegistryValue(RegistryRoot root, const QString &keyPath, const QString &valueName, const QString &value)
{
    registry()[{ int(root), keyPath.toLower() }][valueName.toLower()] = value;
}

int SelectRootKey(const RegistryRootFlags &roots)
{
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots.at(i) != 0)
            return int(i) + 1;
    }
    return 0;
}

QString ReadRegistryString(
    const QString &keyPath, const QString &valueName, const RegistryRootFlags &roots, const qint16 &addBackslash)
{
    const int root = SelectRootKey(roots);
    if (root == 0)
        return {};
    const auto key = registry().constFind({ root, keyPath.toLower() });
    if (key == registry().constEnd())
        return {};
    const auto value = key->constFind(valueName.toLower());
    // The value is read into a 255-character buffer, its terminating zero included.
    if (value == key->constEnd() || value->size() + 1 > registryBufferSize)
        return {};
    QString result = trimBlanks(*value);
    if (addBackslash != 0 && !result.endsWith(QLatin1Char('\\')))
        result += QLatin1Char('\\');
    return result;
}
