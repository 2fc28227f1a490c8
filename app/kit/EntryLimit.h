#pragma once

class QLineEdit;
class QString;

// Limits a text box to a number of characters as typed or pasted. The box counts UTF-16 units, so a
// character outside the Basic Plane cut at the limit would leave half of itself behind; that half is
// dropped.
void setEntryLimit(QLineEdit *box, int limit);

// Shows a stored value whole, even when it is longer than the box's entry limit: the limit is for
// typing, and a record loaded and saved again without an edit must not lose its end. Typing can
// shorten such a value but never lengthen it.
void showStoredText(QLineEdit *box, const QString &text);
