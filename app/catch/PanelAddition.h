#pragma once

#include "CatchAdditions.h"

#include <QString>

class QWidget;

// What a catch panel holds beyond its field rows (the catch's photos, ...). It lives below the
// panel, so no field row moves; the window's tab order reaches it last; the panel's own checks run
// before anything of it is stored, and it is stored with the catch in the catch's one transaction.
class PanelAddition
{
public:
    virtual ~PanelAddition() = default;

    virtual QWidget *widget() = 0;
    // The panel was cleared, or its catch stored.
    virtual void clear() = 0;
    // The update panel loaded this stored catch.
    virtual void showCatch(const QString &catchId) = 0;
    // Stores what is shown, written with the catch.
    virtual CatchAddition write() const = 0;
};
