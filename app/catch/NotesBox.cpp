#include "NotesBox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <array>

namespace {

// Runs up to this length lay out in well under a tenth of a second either way.
constexpr qsizetype LongRun = 4096;

// The document breaks a paragraph at each of these and forgets which it was, so every paragraph
// remembers, as its block's state, the break it follows. A new paragraph made by Enter has none
// of these states and follows a line feed.
const std::array<QString, 4> lineBreaks = {
    QStringLiteral("\r\n"),
    QStringLiteral("\n"),
    QStringLiteral("\r"),
    QString(QChar::ParagraphSeparator),
};

qsizetype longestRunWithoutBlank(QStringView text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = qMax(longest, run);
    }
    return longest;
}

// The break that starts at `at`: its index in lineBreaks, or -1.
int lineBreakAt(const QString &text, qsizetype at)
{
    const QChar c = text.at(at);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QChar::ParagraphSeparator)
        return -1;
    for (std::size_t kind = 0; kind < lineBreaks.size(); ++kind) {
        if (QStringView(text).mid(at).startsWith(lineBreaks.at(kind)))
            return int(kind);
    }
    return -1;
}

} // namespace

NotesBox::NotesBox(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    // Typing can make a run long, deleting can end one; the text has been laid out by now, but
    // everything after it is laid out in the right mode.
    connect(this, &QTextEdit::textChanged, this, [this] { wrapFor(longestRunWithoutBlank(toPlainText())); });
}

void NotesBox::setNotes(const QString &text)
{
    // Stored notes are where editing starts, not a step to undo.
    document()->setUndoRedoEnabled(false);
    clear();
    wrapFor(longestRunWithoutBlank(text));
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    insertNotes(cursor, text);
    cursor.endEditBlock();
    document()->setUndoRedoEnabled(true);
}

QString NotesBox::notes() const
{
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin()) {
            const int kind = block.userState();
            text
                += kind >= 0 && kind < int(lineBreaks.size()) ? lineBreaks.at(std::size_t(kind)) : QStringLiteral("\n");
        }
        text += block.text();
    }
    return text;
}

void NotesBox::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    // A pasted run may join one around the cursor; the sum is an upper bound on the joined run.
    const QString text = source->text();
    wrapFor(longestRunWithoutBlank(text) + longestRunWithoutBlank(toPlainText()));
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    insertNotes(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void NotesBox::insertNotes(QTextCursor &cursor, const QString &text)
{
    qsizetype pieceStart = 0;
    for (qsizetype at = 0; at < text.size();) {
        const int kind = lineBreakAt(text, at);
        if (kind < 0) {
            ++at;
            continue;
        }
        cursor.insertText(text.mid(pieceStart, at - pieceStart));
        cursor.insertBlock();
        cursor.block().setUserState(kind);
        at += lineBreaks.at(std::size_t(kind)).size();
        pieceStart = at;
    }
    cursor.insertText(text.mid(pieceStart));
}

void NotesBox::wrapFor(qsizetype longestRun)
{
    const auto mode = longestRun > LongRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}
