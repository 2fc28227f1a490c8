#pragma once

class QLabel;
class QString;
class QWidget;

// Pick lists named by their caption, as every other control is, their shown entry given as their
// value; the application installs it once, after it is made.
void installAccessibleNames();

// A row's caption becomes its box's label: assistive technology names the box by the caption's text
// (without the access key's marker and the blanks around it), and an access key in the caption takes
// the focus to the box.
void labelBox(QLabel *caption, QWidget *box);

// The same for a box that has a twin elsewhere in its window: its name says where it stands, as in
// "Location, Add New Catch".
void labelBox(QLabel *caption, QWidget *box, const QString &place);

// A control's name with where it stands: "Freshwater, Add New Catch".
QString nameWithPlace(const QString &caption, const QString &place);

// A caption's text as a name: no '&' marker, no blanks or colon around it.
QString nameFromCaption(const QString &caption);
