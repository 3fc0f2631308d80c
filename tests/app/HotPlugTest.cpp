// Devices that come and go while the window runs: found by the device watch (fed
// here by the test) and by a fresh look when the port list opens, named as at
// start-up, and never opened to find out.
#include "FakeTracker.h"
#include "IniFile.h"
#include "OpenWatch.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::sim;
using namespace rq817::test;

namespace {

class HotPlug : public ::testing::Test, public WindowFixture
{
protected:
    MainWindow *w = nullptr;

    void SetUp() override { w = &open(); }

    QComboBox *portBox() const { return find<QComboBox>("portBox"); }
    QStringList offered() const
    {
        QStringList items;
        for (int i = 0; i < portBox()->count(); ++i)
            items << portBox()->itemText(i);
        return items;
    }
    QString label() const { return find<QLabel>("portDeviceLabel")->accessibleName(); }
    // Each item as the open list shows it and a screen reader reads it.
    QStringList shown() const
    {
        QStringList items;
        for (int i = 0; i < portBox()->count(); ++i) {
            const QVariant text = portBox()->itemData(i, Qt::AccessibleTextRole);
            items << (text.isValid() ? text.toString() : portBox()->itemText(i));
        }
        return items;
    }
    void plugIn(const FakeTracker &adapter, const char *description)
    {
        devices.list << SerialDeviceInfo{adapter.devicePath(), {}, QLatin1String(description)};
        Q_EMIT deviceWatch.changed();
    }
};

TEST_F(HotPlug, AnAdapterPluggedInIsNamedOfferedAndChosenWithoutBeingOpened)
{
    ASSERT_TRUE(offered().isEmpty());
    FakeTracker adapter;
    OpenWatch opens(adapter.devicePath());
    ASSERT_TRUE(opens.watching());

    plugIn(adapter, "CP2102 USB to UART Bridge Controller");
    EXPECT_EQ(readIniValue(PortsSection, QStringLiteral("COM1"), settings.file()),
              adapter.devicePath());
    EXPECT_EQ(offered(), QStringList({"COM1"}));
    EXPECT_EQ(w->portText(), QStringLiteral("COM1")) << "the box named no usable port";
    EXPECT_TRUE(label().startsWith(QLatin1String("Just plugged in: "))) << qPrintable(label());
    EXPECT_EQ(opens.opens(), 0);

    // A second adapter leaves the choice alone; the label says which entry it is.
    FakeTracker second;
    plugIn(second, "FT232R USB UART");
    EXPECT_EQ(offered(), QStringList({"COM1", "COM2"}));
    EXPECT_EQ(shown(),
              QStringList({"COM1  CP2102 USB to UART Bridge Controller", "COM2  FT232R USB UART"}));
    EXPECT_EQ(w->portText(), QStringLiteral("COM1"));
    EXPECT_EQ(label(), QStringLiteral("COM2 was just plugged in"));
}

TEST_F(HotPlug, AnAdapterPulledOutLeavesTheList)
{
    // The adapter's node is a link of the test's own, as udev makes under
    // /dev/serial/by-id: a pseudo-terminal's number is free to be taken at once by
    // another test's terminal, where a pulled adapter's node stays gone.
    auto adapter = std::make_unique<FakeTracker>();
    QTemporaryDir folder;
    const QString node = folder.filePath(QStringLiteral("usb-Silicon_Labs_CP2102-if00"));
    ASSERT_TRUE(QFile::link(adapter->devicePath(), node));
    devices.list << SerialDeviceInfo{node, {}, QStringLiteral("CP2102")};
    Q_EMIT deviceWatch.changed();
    ASSERT_EQ(offered(), QStringList({"COM1"}));

    ASSERT_TRUE(QFile::remove(node));
    adapter.reset(); // the terminal goes away with it
    devices.list.clear();
    Q_EMIT deviceWatch.changed();
    EXPECT_TRUE(offered().isEmpty());
    EXPECT_EQ(w->portText(), QStringLiteral("COM1")) << "the choice stays, for when it is back";
    EXPECT_FALSE(label().startsWith(QLatin1String("Just"))) << qPrintable(label());
}

// Another program (the simulator's --name) enters a port in [Ports]: it is offered the
// next time the list opens.
TEST_F(HotPlug, AnEntryAddedToThePortsSectionAppearsWhenTheListOpens)
{
    FakeTracker sim;
    OpenWatch opens(sim.devicePath());
    sim.nameAs(5, settings.file());
    EXPECT_TRUE(offered().isEmpty());
    portBox()->showPopup();
    EXPECT_EQ(offered(), QStringList({"COM5"}));
    portBox()->hidePopup();
    EXPECT_EQ(opens.opens(), 0);
}

// The simulator started, ended and started again enters, empties and enters its port:
// the label beside the port box follows each as soon as it is written.
TEST_F(HotPlug, TheLabelFollowsAnEntryAnotherProgramMakesAndEmpties)
{
    w->setPortText(QStringLiteral("COM1"));
    ASSERT_EQ(label(), QStringLiteral("COM1 has no device"));
    const auto labelBecomes = [this](const QString &text) {
        return QTest::qWaitFor([&] { return label() == text; }, 5000);
    };

    auto sim = std::make_unique<FakeTracker>();
    sim->nameAs(1, settings.file());
    EXPECT_TRUE(labelBecomes(sim->devicePath())) << qPrintable(label());

    writeIniValue(PortsSection, QStringLiteral("COM1"), QString(), settings.file());
    sim.reset();
    EXPECT_TRUE(labelBecomes(QStringLiteral("COM1 has no device"))) << qPrintable(label());

    FakeTracker again;
    again.nameAs(1, settings.file());
    EXPECT_TRUE(labelBecomes(again.devicePath())) << qPrintable(label());
}

// Entered just before Read Config is clicked, the device is named while it is read,
// and an adapter plugged in meanwhile is offered once the read has ended.
TEST_F(HotPlug, TheLabelNamesTheDeviceDuringAReadAndDevicesThatCameMeanwhileAfterIt)
{
    w->setPortText(QStringLiteral("COM1"));
    ASSERT_EQ(label(), QStringLiteral("COM1 has no device"));
    FakeTracker sim; // answers nothing: the read tries until Stop
    sim.nameAs(1, settings.file());
    FakeTracker adapter;
    auto *read = find<QPushButton>("readButton");
    QString duringRead;
    QTimer::singleShot(300, [&] {
        duringRead = label();
        plugIn(adapter, "CP2102");
        QTimer::singleShot(500, [&] { QTest::mouseClick(read, Qt::LeftButton); }); // Stop
    });
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_EQ(duringRead, sim.devicePath());
    EXPECT_EQ(offered(), QStringList({"COM1", "COM2"}));
    EXPECT_EQ(label(), QStringLiteral("COM2 was just plugged in"));
}

} // namespace
