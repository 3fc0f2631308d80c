// Verify in the window: a click or Ctrl+Shift+R reads the tracker back, the status line
// says in one line whether it holds what was written, and a table window lists the
// values when one differs. The values shown stay as they are.
#include "TrackerEmulator.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;
using namespace rq817::sim;

namespace {

// The factory tracker on COM2, with the factory values shown.
class VerifyWindow : public ActiveWindowTest
{
protected:
    TrackerEmulator tracker;

    void SetUp() override
    {
        tracker.port().nameAs(2, settings.file());
        ActiveWindowTest::SetUp();
        w->setPortText(QStringLiteral("COM2"));
        click("loadDefaultButton");
    }

    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    void write()
    {
        click("writeButton");
        ASSERT_EQ(w->status(), QStringLiteral("Write successful !"));
    }

    QWidget *table() const { return w->findChild<QWidget *>(QStringLiteral("VerifyView")); }

    // The table's row for a field: field, written, tracker, result.
    QStringList rowOf(const QString &field) const
    {
        auto *cells = w->findChild<QTableWidget *>(QStringLiteral("VerifyTable"));
        if (!cells)
            return {};
        for (int row = 0; row < cells->rowCount(); ++row) {
            if (cells->item(row, 0)->text() != field)
                continue;
            QStringList texts;
            for (int column = 0; column < cells->columnCount(); ++column)
                texts << cells->item(row, column)->text();
            return texts;
        }
        return {};
    }
};

} // namespace

TEST_F(VerifyWindow, AClickFindsTheCommandTheTrackerDroppedAndListsItInATable)
{
    tracker.edit([](TrackerModel &m) { m.setIgnoredCommand(1); });
    w->setText(Field::Callsign, QStringLiteral("AB1CD"));
    write();

    // While it reads, Verify is locked and "Read Config" is the read's Stop.
    QStringList seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (find<QPushButton>("readButton")->text() == QLatin1String("Stop"))
            seen << (find<QPushButton>("verifyButton")->isEnabled() ? "enabled" : "locked");
    });
    watch.start(5);
    click("verifyButton");
    watch.stop();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_FALSE(seen.contains(QStringLiteral("enabled")));

    EXPECT_EQ(w->status(), QStringLiteral("1 of 30 values differs: Callsign"));
    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("AB1CD"));
    ASSERT_TRUE(table());
    EXPECT_TRUE(table()->isVisible());
    EXPECT_FALSE(table()->isModal());
    EXPECT_EQ(rowOf(QStringLiteral("Callsign")),
              QStringList({"Callsign", "AB1CD", "NOCALL", "DIFFERS"}));
    EXPECT_EQ(rowOf(QStringLiteral("Ssid")), QStringList({"Ssid", "9", "9", "same"}));
    EXPECT_TRUE(find<QPushButton>("verifyButton")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("writeButton")->isEnabled());
}

TEST_F(VerifyWindow, CtrlShiftRVerifiesAndATrackerHoldingEverythingSaysSoInOneLine)
{
    EXPECT_EQ(find<QPushButton>("verifyButton")->toolTip().right(14),
              QStringLiteral("(Ctrl+Shift+R)"));
    write();
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->status(), QStringLiteral("The tracker holds every value written."));
    EXPECT_FALSE(table() && table()->isVisible());
    EXPECT_FALSE(w->isWindowModified());
}

// With nothing written in this run the values shown are compared; a read that gets no
// answer ends as a read does.
TEST_F(VerifyWindow, WithoutAWriteTheValuesShownAreComparedAndSilenceEndsAsARead)
{
    w->setText(Field::StatusText, QStringLiteral("Not written"));
    click("verifyButton");
    EXPECT_EQ(w->status(), QStringLiteral("1 of 30 values differs: StatusText"));
    EXPECT_EQ(rowOf(QStringLiteral("StatusText")),
              QStringList({"StatusText", "Not written", "RQ817", "DIFFERS"}));

    tracker.edit([](TrackerModel &m) { m.setRepliesToDisp(false); });
    click("verifyButton");
    EXPECT_TRUE(w->status().startsWith(QStringLiteral("Connection is successful\r\n")))
        << w->status().toStdString();
    EXPECT_EQ(w->text(Field::StatusText), QStringLiteral("Not written"));
    // The table still open says it is not what the tracker holds now.
    EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("VerifySummary"))
                    ->text()
                    .startsWith(QStringLiteral("The last verify could not read the tracker")));
}

namespace {

// Verify keeps what it read as a read does; a backup that cannot be kept is said
// after its verdict.
TEST_F(VerifyWindow, ABackupThatCannotBeKeptIsSaidAfterTheVerdict)
{
    QDir().mkpath(QFileInfo(backupFolderPath()).path());
    QFile blocker(backupFolderPath()); // a file where the backups' folder would be made
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    write();
    click("verifyButton");
    EXPECT_TRUE(w->status().startsWith(
        QStringLiteral("The tracker holds every value written. (no backup kept: ")))
        << qPrintable(w->status());
}

} // namespace
