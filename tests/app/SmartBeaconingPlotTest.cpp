// The smart-beaconing plot: offered by the frame's menu and a key, a window of its
// own that follows the seven values.
#include "SmartBeaconingPlot.h"
#include "WindowFixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

// The tests drive the main window by key, mouse and menu action, then judge the plot by its
// summary text. The plot is found as a child of that window, so a null result means none has been
// created yet.
class SmartBeaconingPlotWindow : public ActiveWindowTest
{
protected:
    SmartBeaconingPlot *plot() const { return w->findChild<SmartBeaconingPlot *>(); }
};

} // namespace

TEST_F(SmartBeaconingPlotWindow, TheKeyOpensItAndItFollowsTheValues)
{
    // The summary quotes the fields' numbers, so they need known values before the plot opens.
    QTest::mouseClick(find<QPushButton>("loadDefaultButton"), Qt::LeftButton); // factory values
    EXPECT_EQ(plot(), nullptr);
    QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(plot(), nullptr);
    EXPECT_TRUE(plot()->isVisible());
    // Although a child of the main window, it is a top-level window, and not being modal leaves
    // the fields editable while it shows.
    EXPECT_TRUE(plot()->isWindow());
    EXPECT_FALSE(plot()->isModal());
    EXPECT_TRUE(plot()->summary().startsWith(
        QStringLiteral("A beacon every 300 at or below speed 10, every 10 at or above speed 60")))
        << qPrintable(plot()->summary());

    EXPECT_TRUE(plot()->summary().endsWith(
        QStringLiteral("The trans mode shown, Manual+Auto, does not beacon by them.")));
    w->setText(Field::TransMode, QStringLiteral("Smart"));
    EXPECT_FALSE(plot()->summary().contains(QStringLiteral("trans mode")));

    find<QLineEdit>("highSpeedBox")->setText(QStringLiteral("90")); // high speed
    EXPECT_TRUE(plot()->summary().contains(QStringLiteral("at or above speed 90")));
    // An empty speed replaces the whole summary, hence the exact comparison.
    find<QLineEdit>("highSpeedBox")->clear();
    EXPECT_EQ(plot()->summary(),
              QStringLiteral("Hight speed is empty: give a whole number from 0 to 999."));

    // Asked for again, the same window comes forward.
    SmartBeaconingPlot *first = plot();
    // Closing must only hide the plot: the pointer kept in `first` is compared after reopening.
    plot()->close();
    QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->findChildren<SmartBeaconingPlot *>().size(), 1);
    EXPECT_EQ(plot(), first);
    EXPECT_TRUE(plot()->isVisible());
}

TEST_F(SmartBeaconingPlotWindow, TheFramesMenuOffersIt)
{
    auto *frame = find<QGroupBox>("smartBeaconingFrame");
    ASSERT_NE(frame, nullptr);
    // With this policy Qt builds the context menu from the frame's own actions, so checking and
    // triggering them needs no popup.
    EXPECT_EQ(frame->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(frame->actions().size(), 1);
    QAction *action = frame->actions().first();
    EXPECT_EQ(action->text(), QStringLiteral("Plot smart &beaconing..."));
    action->trigger();
    ASSERT_NE(plot(), nullptr);
    EXPECT_TRUE(plot()->isVisible());
}
