#pragma once

#include <QTextEdit>

class QMimeData;

// The notes box. It wraps at word boundaries, but laying out an unbroken run that way takes time that
// grows with the square of the run's length (a pasted million characters: minutes of a frozen window),
// so while the notes hold a long run the box wraps anywhere instead. The mode is chosen before the
// text arrives, because the box lays text out as it is inserted.
//
// The notes come back as they were typed, pasted or stored: the box's own plain text would turn a
// no-break space into a blank and every kind of line break into a line feed.
class NotesBox : public QTextEdit
{
public:
    explicit NotesBox(QWidget *parent);

    // Use in place of setPlainText and toPlainText.
    void setNotes(const QString &text);
    QString notes() const;

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    void insertNotes(QTextCursor &cursor, const QString &text);
    void wrapFor(qsizetype longestRun);
};
