#pragma once

#include "PanelAddition.h"

#include "CatchDetails.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A catch's length, how many of its fish went back, and where it was caught, beside its panel.
// One fish is released or not; a record of many fish says how many went back and, if measured,
// the longest. A position typed or taken from a photo is the catch's own; without one the
// location's spot stands in, and the first position a location is given becomes its spot.
class CatchDetailsBox : public QGroupBox, public PanelAddition
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CatchDetailsBox)

public:
    // `word` names the controls after their panel ("Add" or "Edit"); `caption` is the panel's
    // caption, which sets the controls apart from their twins for assistive technology.
    CatchDetailsBox(CatchPanel *panel, const QString &word, const QString &caption, QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    void clear() override;
    void showCatch(const QString &catchId) override;
    bool validate(const CatchArguments &catchArgs) override;
    CatchAddition write(const CatchArguments &catchArgs) const override;

    // A photo's position, taken when the catch has none typed.
    void offerPosition(const GeoPosition &position);
    // Opens the position shown (the catch's own, else its spot's) on a map in the user's browser.
    void showOnMap();

    QLineEdit *lengthBox() const { return m_length; }
    QCheckBox *releasedBox() const { return m_released; }
    QLineEdit *releasedCountBox() const { return m_releasedCount; }
    QLineEdit *positionBox() const { return m_position; }
    QPushButton *mapButton() const { return m_cmdMap; }

private:
    bool isSingleFish() const;
    void followCatchType();
    // The length typed so far shown in the unit now chosen; text that does not read stays as typed.
    void followLengthUnit();
    void showSpotOfLocation();
    std::optional<GeoPosition> spotOfLocation(const QString &location) const;
    // What the boxes hold, read; the problem and the box to go back to when one cannot be read.
    CatchDetails typedDetails(QString *problem, QWidget **wrong) const;
    bool refuse(const QString &problem, QWidget *box);

    CatchPanel *m_panel;
    QLabel *m_lengthCaption = nullptr;
    QLineEdit *m_length = nullptr;
    LengthUnit m_lengthUnit; // the unit the length box is read in
    QCheckBox *m_released = nullptr;
    QLabel *m_releasedCaption = nullptr;
    QLineEdit *m_releasedCount = nullptr;
    QLineEdit *m_position = nullptr;
    QPushButton *m_cmdMap = nullptr;
    // As the shown catch has it: a fish said to be kept stays said when the box is left unticked.
    std::optional<int> m_storedReleased;
    // A position stored already was asked about when it was given: not again at every update.
    std::optional<GeoPosition> m_storedPosition;
};
