#pragma once

#include "Measures.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;

// Units and Language: the units each measure is shown and typed in, and the language the program
// speaks. Units change every open window at once; a language, at the next start.
class frmUnitsAndLanguage final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmUnitsAndLanguage)

public:
    explicit frmUnitsAndLanguage(QWidget *parent = nullptr);

    MeasureUnits shownUnits() const;
    void accept() override;

private:
    void showUnits(const MeasureUnits &units);

    // Weight, length, temperature, depth: button 0 imperial, 1 metric.
    std::array<QButtonGroup *, 4> m_systems {};
    QComboBox *m_language = nullptr;
};
