#pragma once

#include "CatchPanel.h"

#include "CatchAdditions.h"

#include <QString>

class QWidget;

// What a catch panel holds beyond its field rows (the catch's photos, its length, ...). It lives
// in a column of its own, so no field row moves; the window's tab order reaches it last; the
// panel's own checks run first, then the addition's; it is stored with the catch in the catch's
// one transaction.
class PanelAddition
{
public:
    virtual ~PanelAddition() = default;

    virtual QWidget *widget() = 0;
    // The panel was cleared, or its catch stored.
    virtual void clear() = 0;
    // The update panel loaded this stored catch.
    virtual void showCatch(const QString &catchId) = 0;
    // After the panel's own checks passed, with the catch as it will be stored: false when the
    // addition said what is wrong and the catch must not be stored yet.
    virtual bool validate(const CatchArguments &catchArgs) = 0;
    // Stores what is shown, written with the catch.
    virtual CatchAddition write(const CatchArguments &catchArgs) const = 0;
};
