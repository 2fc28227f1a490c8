#pragma once

#include "CatchSearch.h"
#include "FishLength.h"
#include "Spots.h"

#include <QList>
#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Find's filters by a catch's details, in rows below the others: "Length at least" typed in the
// chosen unit, "Within N km of" a spot that has a position, and "Released only".
class DetailFilters final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DetailFilters)

public:
    explicit DetailFilters(QWidget *panel);

    // The rows' controls, which the panel lays out.
    QWidget *lengthRow() const { return m_lengthRow; }
    QLabel *lengthProblem() const { return m_lengthProblem; }
    QWidget *nearRow() const { return m_nearRow; }
    QCheckBox *releasedOnly() const { return m_releasedOnly; }
    // The boxes in the order Tab takes them.
    QList<QWidget *> boxes() const;

    // The unit lengths are typed in; a length typed before is shown in it.
    void setLengthUnit(LengthUnit unit);
    // The spots to measure from; the one chosen stays chosen while it is among them.
    void setSpots(const QList<Spot> &spots);
    // What these filters ask for, set in `filter`.
    void fillIn(FindFilter &filter) const;
    void clearLength();
    void clearNear();
    void clearReleased();

signals:
    void changed();

private:
    void showLengthProblem();

    QWidget *m_lengthRow = nullptr;
    QLineEdit *m_length = nullptr;
    QLabel *m_lengthUnit = nullptr;
    QLabel *m_lengthProblem = nullptr;
    QWidget *m_nearRow = nullptr;
    QLineEdit *m_km = nullptr;
    QComboBox *m_spot = nullptr;
    QCheckBox *m_releasedOnly = nullptr;
    LengthUnit m_unit = LengthUnit::Inches;
    QList<Spot> m_spots; // in the pick list's order, after its "(any)"
};
