#pragma once

class QDateTimeEdit;

// A date typed as it is written ("6/15/2024") lands as written. Qt moves on to the next part of a
// date by itself once a part can take no more digits, and then takes the "/" typed after it as
// one more move: "6/15/2024" became 6/16/2026 without a word. A separator typed right after such a
// move is let go; every other key, the calendar and the arrows work as before.
void keepTypedDatesWhole(QDateTimeEdit *edit);
