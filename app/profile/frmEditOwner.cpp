/*
 * Fills the shared profile form from the stored owner and writes the changes back. The constructor
 * builds the form first, then a fresh objFishbait, then loads the boxes, and connects the buttons
 * last. A successful save closes the window; a failed one leaves it open with the text still in
 * the boxes.
 */
#include "frmEditOwner.h"

#include "ProfileForm.h"

#include "AppInfo.h"
#include "EntryLimit.h"
#include "FixedBorder.h"
#include "Fishbait.h"
#include "Pictures.h"
#include "Recordset.h"
#include "ShellHooks.h"
#include "Twips.h"
#include "modGlobal.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The profile's columns in the order of the boxes.
const char *const columns[ProfileForm::boxCount] = { "LName", "FName", "Address", "City", "State", "Zip", "Email" };

} // namespace

frmEditOwner::frmEditOwner(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEditOwner"));
    setFixedSize(twips(5550), twips(3735));
    keepFixedBorder(this);
    m_profile = new ProfileForm(*this, tr("Update User Profile"));

    const QIcon icon = loadIcon(QStringLiteral("earth"));
    if (!icon.isNull())
        setWindowIcon(icon);
    setWindowTitle(AppInfo::title + QLatin1String("  -  ") + QString::number(AppInfo::versionMajor) + QLatin1Char('.')
        + QString::number(AppInfo::versionMinor));

    // Must come before LoadProfile, which uses the pointer without testing it.
    objFishbait = std::make_unique<Fishbait>();
    LoadProfile();

    connect(m_profile->cmdSave(), &QPushButton::clicked, this, &frmEditOwner::cmdSave_Click);
    connect(m_profile->cmdExit(), &QPushButton::clicked, this, [this] { closeWindow(this); });
}

void frmEditOwner::LoadProfile()
{
    setCursor(Qt::WaitCursor);
    // A null result leaves the boxes empty, and the window opens all the same.
    rsData = objFishbait->LoadOwner();
    if (rsData) {
        // With several rows the last one wins; a null leaves its box as it was.
        for (rsData->MoveFirst(); !rsData->Eof(); rsData->MoveNext()) {
            // Column i fills box i, so the column list must keep the order of the boxes.
            for (int i = 0; i < ProfileForm::boxCount; ++i) {
                const QVariant value = rsData->Fields(QLatin1String(columns[i]));
                if (!value.isNull())
                    showStoredText(m_profile->txtBox(i), value.toString());
            }
        }
    }
    // rsData is shared by the program, so it is let go as soon as the boxes are filled.
    ReleaseRecordset();
    unsetCursor();
}

void frmEditOwner::cmdSave_Click()
{
    // Eleven entries, of which 8 to 10 stay empty, since nothing is added here.
    const bool saved
        = m_profile->Save(11, [](QStringList &strText) { return objFishbait && objFishbait->UpdateOwner(strText); });
    if (saved)
        closeWindow(this);
}
