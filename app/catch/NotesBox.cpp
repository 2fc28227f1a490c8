#include "NotesBox.h"

#include <QMimeData>

namespace {

// Runs up to this length lay out in well under a tenth of a second either way.
constexpr qsizetype LongRun = 4096;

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
    wrapFor(longestRunWithoutBlank(text));
    setPlainText(text);
}

void NotesBox::insertFromMimeData(const QMimeData *source)
{
    // A pasted run may join one around the cursor; the sum is an upper bound on the joined run.
    if (source->hasText())
        wrapFor(longestRunWithoutBlank(source->text()) + longestRunWithoutBlank(toPlainText()));
    QTextEdit::insertFromMimeData(source);
}

void NotesBox::wrapFor(qsizetype longestRun)
{
    const auto mode = longestRun > LongRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}
