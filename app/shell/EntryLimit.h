#pragma once

class QLineEdit;

// Limits a text box to a number of characters as typed or pasted. The box counts UTF-16 units, so a
// character outside the Basic Plane cut at the limit would leave half of itself behind; that half is
// dropped.
void setEntryLimit(QLineEdit *box, int limit);
