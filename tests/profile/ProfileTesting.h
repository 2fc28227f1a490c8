/*
 * Opens either profile window as a plain QWidget and finds its boxes, captions and buttons by
 * object name, so one test body can drive both windows. Box texts travel as a list in which
 * position n belongs to txtBox(n). The database helpers seed and print tblOwner through the
 * caller's TestProgramFolder, so a test can compare the table before and after a step.
 */
#pragma once

#include "ProfileForm.h"
#include "TestProgramFolder.h"
#include "frmAddOwner.h"
#include "frmEditOwner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Helpers shared by the tests of the two profile windows.
namespace ProfileTesting {

enum class Window { FirstUse, Update };

inline const char *windowName(Window window)
{
    return window == Window::FirstUse ? "first use" : "update";
}

inline std::unique_ptr<QWidget> openWindow(Window window)
{
    if (window == Window::FirstUse)
        return std::make_unique<frmAddOwner>();
    return std::make_unique<frmEditOwner>();
}

inline QLineEdit *txtBox(const QWidget &window, int index)
{
    // findChild gives null for a name the window lacks, and boxTexts() and fill() use the result
    // unchecked.
    return window.findChild<QLineEdit *>(QStringLiteral("txtBox(%1)").arg(index));
}

inline QLabel *lblData(const QWidget &window, int index)
{
    return window.findChild<QLabel *>(QStringLiteral("lblData(%1)").arg(index));
}

inline QPushButton *button(const QWidget &window, const char *name)
{
    return window.findChild<QPushButton *>(QLatin1String(name));
}

inline QStringList boxTexts(const QWidget &window)
{
    QStringList texts;
    for (int i = 0; i < ProfileForm::boxCount; ++i)
        texts << txtBox(window, i)->text();
    return texts;
}

inline void fill(const QWidget &window, const QStringList &texts)
{
    // value(i) is an empty text past the end of a short list, so the boxes left over are cleared.
    for (int i = 0; i < ProfileForm::boxCount; ++i)
        txtBox(window, i)->setText(texts.value(i));
}

// Ann Lee of Dover, as the user would type her.
inline QStringList annLee()
{
    return { QStringLiteral("Lee"), QStringLiteral("Ann"), QStringLiteral("12 Main St"), QStringLiteral("Dover"),
        QStringLiteral("DE"), QStringLiteral("19901"), QStringLiteral("ann@lee.example") };
}

inline void storeAnnLee(const TestProgramFolder &folder)
{
    folder.exec(QStringLiteral("INSERT INTO tblOwner (OwnerID, LName, FName, Address, City, State, Zip, Email, "
                               "FullName, AddDate) VALUES ('Lee - 431', 'Lee', 'Ann', '12 Main St', 'Dover', 'DE', "
                               "'19901', 'ann@lee.example', 'Ann Lee', '2007-08-28 20:24:09')"));
}

// Everything tblOwner holds, nulls told apart from empty texts: equal before and after means
// nothing was written.
inline QString ownerTable(const TestProgramFolder &folder)
{
    // A bare NULL would turn the whole || chain null, while quote() writes it out as a word.
    // group_concat over no rows is null too, so IFNULL makes an empty table read "0: ".
    return folder.scalar(QStringLiteral(
        "SELECT COUNT(*) || ': ' || IFNULL(group_concat(quote(OwnerID) || quote(LName) || quote(FName) || "
        "quote(Address) || quote(City) || quote(State) || quote(Zip) || quote(Email) || quote(FullName) || "
        "quote(AddDate) || quote(ModDate), ' / '), '') FROM tblOwner"));
}

inline bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace ProfileTesting
