#pragma once

#include "PdfText.h"
#include "ShellHooks.h"
#include "TestProgramFolder.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

struct ReportData;
class ReportDocument;
struct ReportPage;

// One catch as a fixture writes it straight into tblMain; a null text is stored as NULL. Every other
// printed column gets a value of its own (time Morning, rod Ultralight, reel Spinning, bait Cricket,
// weather Clear - Warm, wind North, ounces 4, outside 78, water 71, depth 6, quantity 1), so a field
// bound to the wrong column shows.
struct CatchRow {
    QString catchId;
    QString waterType = QStringLiteral("Freshwater");
    QString location = QStringLiteral("Mill Pond");
    QString species = QStringLiteral("Bluegill");
    QString caughtDate = QStringLiteral("2007-06-02");
    QString boat = QStringLiteral("Sea Witch");
    QString notes = QStringLiteral("Near the dam");
    QString pounds = QStringLiteral("2");
};

// A program folder made current, as the start-up makes it, with the program's icon in images/ and a
// fresh data access object. Leaves no report data source or preview behind.
class ReportFolder
{
public:
    ReportFolder();
    ~ReportFolder();
    ReportFolder(const ReportFolder &) = delete;
    ReportFolder &operator=(const ReportFolder &) = delete;

    void insert(const CatchRow &row) const;
    void insertCatches(const QStringList &locations, const QString &waterType = QStringLiteral("Freshwater")) const;
    void removeIcon() const;

    TestProgramFolder folder;

private:
    QString m_previousCurrent;
};

// A main window stand-in: keeps the child windows it is given and counts the cascades.
class FakeHost final : public ChildWindowHost
{
public:
    FakeHost() = default;
    ~FakeHost() override;
    FakeHost(const FakeHost &) = delete;
    FakeHost &operator=(const FakeHost &) = delete;

    void showChildWindow(QWidget *window) override;
    void cascade() override { ++cascades; }

    std::vector<QPointer<QWidget>> shown;
    int cascades = 0;
};

// Lets windows closed with delete-on-close go.
void flushDeletes();

// The rows of a command, read through dataReport from the current folder.
ReportData commandData(int command);
// The rows of the command a report is made from.
ReportData reportCommandData(ReportKind kind);

// Every page of a report, laid out.
std::vector<ReportPage> allPages(const ReportDocument &document);
