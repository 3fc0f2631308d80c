#include "FakeTracker.h"
#include "FieldTable.h"
#include "IniFile.h"
#include "OpenWatch.h"
#include "PortDiagnosis.h"
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <unistd.h>

using namespace rq817;
using namespace rq817::sim;
using namespace rq817::test;

namespace {

// A lock file as UUCP programs write it, for a `sleep` that runs until the test ends.
class LockByOtherProgram
{
public:
    explicit LockByOtherProgram(const QString &lockFile)
        : m_path(lockFile)
    {
        m_process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QFile file(m_path);
        m_ready =
            m_process.waitForStarted() && file.open(QIODevice::WriteOnly) &&
            file.write(QStringLiteral("%1\n").arg(m_process.processId(), 10).toLatin1()) == 11;
    }
    ~LockByOtherProgram()
    {
        QFile::remove(m_path);
        m_process.kill();
        m_process.waitForFinished();
    }
    bool ready() const { return m_ready; }

private:
    QString m_path;
    QProcess m_process;
    bool m_ready = false;
};

// A lock file naming a process that cannot be running: the kernel hands out only
// numbers below pid_max. Removed at the end, as another test may get the terminal.
class StaleLock
{
public:
    explicit StaleLock(const QString &lockFile)
        : m_path(lockFile)
    {
        QFile max(QStringLiteral("/proc/sys/kernel/pid_max"));
        const QByteArray pid = max.open(QIODevice::ReadOnly) ? max.readAll().trimmed() : "4194304";
        QFile file(m_path);
        m_ready = file.open(QIODevice::WriteOnly) && file.write(pid + "\nminicom\n") > 0;
    }
    ~StaleLock() { QFile::remove(m_path); }
    bool ready() const { return m_ready; }

private:
    QString m_path;
    bool m_ready = false;
};

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

class Startup : public ::testing::Test, public WindowFixture
{
};

TEST_F(Startup, WithNoSettingsFileThePortBoxIsEmptyAndTheWindowInItsStartingState)
{
    MainWindow &w = open();
    auto *port = find<QComboBox>("portBox");
    EXPECT_EQ(port->currentText(), QString());
    EXPECT_EQ(port->count(), 0);
    EXPECT_FALSE(find<QPushButton>("writeButton")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("readButton")->isEnabled());
    EXPECT_EQ(find<QPushButton>("readButton")->text(), QStringLiteral("Read Config"));
    EXPECT_EQ(find<QLineEdit>("ctcssBox")->text(), QString());
    EXPECT_EQ(find<QLineEdit>("ctcssBox")->placeholderText(), QStringLiteral("----"));
    EXPECT_FALSE(find<QLineEdit>("ctcssBox")->isEnabled());
    EXPECT_FALSE(find<QLabel>("ctcssLabel")->isEnabled());
    EXPECT_FALSE(find<QComboBox>("digiAliasList")->isEnabled());
    EXPECT_TRUE(w.status().startsWith(QLatin1String("No serial port was found.")))
        << w.status().toStdString();
    EXPECT_FALSE(comm.isOpen());
}

TEST_F(Startup, EveryListHoldsItsItemsInOrderWithNothingChosen)
{
    open();
    for (const FieldRow &field : fieldTable()) {
        if (field.kind != FieldKind::ListOnly && field.kind != FieldKind::EditableList)
            continue;
        const auto *box = find<QComboBox>(field.field);
        ASSERT_NE(box, nullptr) << field.name;
        EXPECT_EQ(itemsOf(box), field.items) << field.name;
        EXPECT_EQ(box->currentText(), QString()) << field.name;
        EXPECT_EQ(box->isEditable(), field.kind == FieldKind::EditableList) << field.name;
    }
}

// The port box offers the ports whose device is there, may be used by this user and
// is locked by no running program, and the devices are only looked at, never opened.
TEST_F(Startup, ListsExactlyTheUsablePortsWithoutOpeningAnyAndKeepsTheStoredName)
{
    FakeTracker one, two, three, four, five, seventeen;
    one.nameAs(1, settings.file());
    two.nameAs(2, settings.file());
    three.nameAs(3, settings.file());
    four.nameAs(4, settings.file());
    five.nameAs(5, settings.file());
    seventeen.nameAs(17, settings.file());
    const QString plainFile = settings.folder() + QStringLiteral("/ttyS9");
    ASSERT_TRUE(QFile(plainFile).open(QIODevice::WriteOnly));
    ASSERT_TRUE(
        writeIniValue("Ports", "COM6", settings.folder() + "/ttyUSB-unplugged", settings.file()));
    ASSERT_TRUE(writeIniValue("Ports", "COM8", plainFile, settings.file()));
    ASSERT_TRUE(writeIniValue("RUDEdar", "par5", "COM7", settings.file()));
    // A second port object of this very process holds port 2: the program itself
    // holds nothing at start-up, so its lock counts like any other program's.
    QSerialPort otherPort(two.devicePath());
    ASSERT_TRUE(otherPort.open(QIODevice::ReadWrite));
    const LockByOtherProgram otherProgram(QStringLiteral("/run/lock/LCK..") +
                                          QFileInfo(four.devicePath()).fileName());
    ASSERT_TRUE(otherProgram.ready());
    const StaleLock staleLock(serialLockFilePath(five.devicePath()));
    ASSERT_TRUE(staleLock.ready());

    std::vector<std::unique_ptr<OpenWatch>> watches;
    for (const FakeTracker *tracker : {&one, &two, &three, &four, &five, &seventeen}) {
        watches.push_back(std::make_unique<OpenWatch>(tracker->devicePath()));
        ASSERT_TRUE(watches.back()->watching()) << tracker->devicePath().toStdString();
    }

    MainWindow &w = open();
    auto *port = find<QComboBox>("portBox");
    EXPECT_EQ(itemsOf(port), QStringList({"COM1", "COM3", "COM5"}));
    EXPECT_EQ(port->currentText(), QStringLiteral("COM7"));
    EXPECT_EQ(w.status(), QString());
    // Choosing each port shows its device, again without opening it.
    for (int n = 1; n <= 17; ++n)
        port->setEditText(portName(n));
    for (const auto &watch : watches)
        EXPECT_EQ(watch->opens(), 0);
    EXPECT_FALSE(comm.isOpen());

    // The watch does see an open: the program's own, when it reads.
    ASSERT_TRUE(comm.setPortNumber(1));
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    comm.close();
    EXPECT_EQ(watches.front()->opens(), 1);
}

TEST_F(Startup, NamesNewDevicesAndShowsTheChosenPortsDevice)
{
    FakeTracker tracker;
    devices.list = {{tracker.devicePath(), QString(), QStringLiteral("USB serial adapter")}};
    ASSERT_TRUE(writeIniValue("RUDEdar", "par5", "COM1", settings.file()));

    open();
    EXPECT_EQ(devicePathForPort(1, settings.file()), tracker.devicePath());
    EXPECT_EQ(itemsOf(find<QComboBox>("portBox")), QStringList({"COM1"}));
    const QString shown = find<QLabel>("portDeviceLabel")->accessibleName();
    EXPECT_TRUE(shown.contains(tracker.devicePath())) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("USB serial adapter"))) << shown.toStdString();

    find<QComboBox>("portBox")->setEditText(QStringLiteral("COM9"));
    EXPECT_EQ(find<QLabel>("portDeviceLabel")->accessibleName(),
              QStringLiteral("COM9 has no device"));
}

// The open list names each port's adapter as far as the system knows it; a pick
// still puts just the COMn name in the box, the name that is stored and typed.
TEST_F(Startup, TheOpenListNamesEachAdapterAndAPickPutsJustTheName)
{
    FakeTracker adapter, terminal;
    devices.list = {{adapter.devicePath(), QString(), QStringLiteral("CP2102 USB to UART"),
                     QStringLiteral("0001")}};
    terminal.nameAs(2, settings.file());

    MainWindow &w = open();
    auto *port = find<QComboBox>("portBox");
    ASSERT_EQ(itemsOf(port), QStringList({"COM1", "COM2"}));
    EXPECT_EQ(port->findText(QStringLiteral("COM1")), 0);

    port->showPopup();
    QAbstractItemView *list = port->view();
    ASSERT_TRUE(list->isVisible());
    // What a screen reader reads of each item, and room to show it whole.
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(items);
    const QString first = QStringLiteral("COM1  CP2102 USB to UART (0001)");
    EXPECT_EQ(items->child(0)->text(QAccessible::Name), first);
    EXPECT_EQ(items->child(1)->text(QAccessible::Name), QStringLiteral("COM2"));
    EXPECT_GE(list->sizeHintForColumn(0), list->fontMetrics().horizontalAdvance(first));
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(port->lineEdit()->text(), QStringLiteral("COM1"));
    EXPECT_EQ(w.portText(), QStringLiteral("COM1"));
    EXPECT_TRUE(find<QLabel>("portDeviceLabel")
                    ->accessibleName()
                    .contains(QLatin1String("CP2102 USB to UART")));
}

// The system's devices take a while to list: the window shows without waiting for
// them and offers the ports when they are known.
TEST_F(Startup, TheWindowShowsBeforeTheDevicesAreKnownAndOffersThePortsAfterwards)
{
    FakeTracker tracker;
    devices.list = {{tracker.devicePath(), QString(), QStringLiteral("USB serial adapter")}};
    ASSERT_TRUE(writeIniValue("RUDEdar", "par5", "COM1", settings.file()));
    devices.hold();

    MainWindow &w = start();
    EXPECT_EQ(w.portText(), QStringLiteral("COM1"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(find<QComboBox>("portBox")->count(), 0);
    EXPECT_EQ(w.status(), QString()) << "no port is missing yet";

    devices.release();
    QTRY_COMPARE_WITH_TIMEOUT(itemsOf(find<QComboBox>("portBox")), QStringList({"COM1"}), 5000);
    EXPECT_EQ(devicePathForPort(1, settings.file()), tracker.devicePath());
    EXPECT_TRUE(find<QLabel>("portDeviceLabel")->accessibleName().contains(tracker.devicePath()));
}

// A read clicked before the devices are known waits for them: a new adapter must have
// its name before the port box's COMn can mean it.
TEST_F(Startup, AReadClickedBeforeTheDevicesAreKnownUsesTheirNames)
{
    FakeTracker tracker;
    devices.list = {{tracker.devicePath(), QString(), QStringLiteral("USB serial adapter")}};
    ASSERT_TRUE(writeIniValue("RUDEdar", "par5", "COM1", settings.file()));
    devices.hold();
    start();

    std::thread slowSystem([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        devices.release();
    });
    // Stopped once the tracker has heard the first call.
    QTimer stopAfterFirstCall;
    QObject::connect(&stopAfterFirstCall, &QTimer::timeout, [&] {
        if (tracker.received().contains("@SETUP")) {
            stopAfterFirstCall.stop();
            QTest::mouseClick(find<QPushButton>("readButton"), Qt::LeftButton);
        }
    });
    stopAfterFirstCall.start(20);
    QTest::mouseClick(find<QPushButton>("readButton"), Qt::LeftButton);
    slowSystem.join();

    EXPECT_EQ(devicePathForPort(1, settings.file()), tracker.devicePath());
    EXPECT_TRUE(tracker.received().startsWith("@SETUP")) << tracker.received().toStdString();
}

// Beside the box a few words on why the chosen port cannot be used; the tooltip tells
// the whole reason and the fix.
TEST_F(Startup, TheDeviceLabelSaysWhyTheChosenPortCannotBeUsed)
{
    FakeTracker tracker;
    tracker.nameAs(2, settings.file());
    const LockByOtherProgram otherProgram(serialLockFilePath(tracker.devicePath()));
    ASSERT_TRUE(otherProgram.ready());
    ASSERT_TRUE(writeIniValue("Ports", "COM4", "/dev/ttyUSB-unplugged", settings.file()));
    ASSERT_TRUE(writeIniValue("RUDEdar", "par5", "COM2", settings.file()));

    open();
    auto *label = find<QLabel>("portDeviceLabel");
    EXPECT_EQ(label->accessibleName(), tracker.devicePath() + QStringLiteral(" (in use by sleep)"));
    EXPECT_TRUE(label->toolTip().contains(QLatin1String("in use by another program, sleep")))
        << label->toolTip().toStdString();
    EXPECT_EQ(find<QComboBox>("portBox")->toolTip(), label->toolTip());

    find<QComboBox>("portBox")->setEditText(QStringLiteral("COM4"));
    EXPECT_EQ(label->accessibleName(), QStringLiteral("/dev/ttyUSB-unplugged (not present)"));
    // Shown as far as it fits, the cut visible.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << qPrintable(label->text());
    EXPECT_TRUE(label->toolTip().contains(QLatin1String("Plug the adapter in")))
        << label->toolTip().toStdString();
}

// Only an empty port box is explained; the first reason found is the one told.
TEST_F(Startup, AnEmptyPortBoxIsExplainedInTheStatusLine)
{
    FakeTracker held;
    QSerialPort holder(held.devicePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    const QString unplugged = settings.folder() + QStringLiteral("/ttyUSB-unplugged");
    const SerialDeviceInfo adapter{QStringLiteral("/dev/ttyUSB-adapter"), QString(), QString()};

    struct Case
    {
        const char *name;
        QStringList entries; // COM1, COM2, ...; empty for none
        QList<SerialDeviceInfo> devices;
        QStringList expected;
    };
    QStringList allTaken;
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n)
        allTaken << unplugged;
    const Case cases[] = {
        {"nothing at all", {}, {}, {"No serial port was found.", "[Ports]", settings.file()}},
        {"only unplugged devices",
         {unplugged, QString()},
         {},
         {"No serial port was found: the devices named in the [Ports] section of " +
              settings.file() + " are not there now (COM1 (" + unplugged + ")).",
          "Plug in the tracker's cable and start the program again."}},
        {"a device held by another program",
         {unplugged, held.devicePath()},
         {},
         {"No serial port can be used. COM2: ", held.devicePath(), "in use by another program"}},
        {"a device the system has and no name is left for",
         allTaken,
         {adapter},
         {"/dev/ttyUSB-adapter", "no name from COM1 to COM16", settings.file()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settings.file());
        for (int i = 0; i < c.entries.size(); ++i) {
            if (!c.entries[i].isEmpty()) {
                ASSERT_TRUE(writeIniValue("Ports", portName(i + 1), c.entries[i], settings.file()));
            }
        }
        devices.list = c.devices;
        MainWindow &w = open();
        EXPECT_EQ(find<QComboBox>("portBox")->count(), 0);
        for (const QString &part : c.expected)
            EXPECT_TRUE(w.status().contains(part))
                << w.status().toStdString() << "\nlacks: " << part.toStdString();
        // A line to add only where no entry names a device.
        EXPECT_EQ(w.status().contains(QLatin1String("enter its device")), c.entries.isEmpty())
            << w.status().toStdString();
    }

    // One usable port among them, and the status line stays empty.
    QFile::remove(settings.file());
    FakeTracker usable;
    usable.nameAs(3, settings.file());
    held.nameAs(1, settings.file());
    EXPECT_EQ(open().status(), QString());
}

// The settings table keeps the names the controls had in the window this one was
// drawn after; the window names its controls for what they are, each once, a field's
// controls by its row.
TEST_F(Startup, ControlsAreNamedForWhatTheyAreEachOnce)
{
    MainWindow &w = open();
    QSet<QString> tableNames;
    for (const FieldRow &row : fieldTable()) {
        tableNames << QLatin1String(row.control) << QLatin1String(row.captionControl);
        EXPECT_NE(w.findChild<QWidget *>(controlName(row)), nullptr) << row.name;
    }
    tableNames.remove(QString());
    QSet<QString> seen;
    for (const QObject *object : w.findChildren<QObject *>()) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        EXPECT_FALSE(tableNames.contains(name)) << qPrintable(name);
        EXPECT_FALSE(seen.contains(name)) << qPrintable(name) << " twice";
        seen << name;
    }
    for (const char *own : {"readButton", "writeButton", "loadDefaultButton", "exitButton",
                            "portBox", "statusLine", "titleLine", "configFrame"})
        EXPECT_TRUE(seen.contains(QLatin1String(own))) << own;
}

TEST_F(Startup, TheWindowHasItsDesignedSizeAndEveryControlSitsInside)
{
    MainWindow &w = open();
    // Below the menu bar, the designed client area, 496 by 545, the file strip of 29
    // below it, the APRS tools' strip of 29 and the notes' line of 32.
    const auto *bar = find<QMenuBar>("MenuBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->height(), 0);
    EXPECT_EQ(w.size(), QSize(496, bar->height() + 545 + 29 + 29 + 32));
    EXPECT_EQ(find<QWidget>("Form")->geometry(), QRect(0, bar->height(), 496, 545 + 29 + 29 + 32));
    for (const FieldRow &field : fieldTable()) {
        const auto *control = w.findChild<QWidget *>(controlName(field));
        ASSERT_NE(control, nullptr) << field.name;
        const auto *frame = qobject_cast<QGroupBox *>(control->parentWidget());
        ASSERT_NE(frame, nullptr) << field.name;
        EXPECT_EQ(frame->title(), QLatin1String(field.frame)) << field.name;
        EXPECT_TRUE(frame->rect().contains(control->geometry())) << field.name;
    }
    // The fixed positions, at 15 twips a pixel.
    EXPECT_EQ(find<QPushButton>("exitButton")->geometry(), QRect(440, 520, 49, 20));
    EXPECT_EQ(find<QComboBox>("portBox")->geometry(), QRect(8, 16, 89, 20));
    EXPECT_EQ(find<QPushButton>("readButton")->geometry(), QRect(104, 16, 89, 25));
    EXPECT_EQ(find<QGroupBox>("configFrame")->geometry(), QRect(8, 376, 481, 81));
    EXPECT_EQ(find<QGroupBox>("titleFrame")->geometry(), QRect(8, 520, 425, 17));
}

// Every caption must be readable whole in the font the window uses; so must the
// status line, on its lines, when it tells why the port box is empty.
TEST_F(Startup, EveryCaptionFitsItsControl)
{
    MainWindow &w = open();
    ASSERT_FALSE(w.status().isEmpty());
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        QString text;
        int room = widget->width();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            if ((label->wordWrap() || text.contains(QLatin1Char('\n'))) && !text.isEmpty()) {
                const QRect needed = label->fontMetrics().boundingRect(
                    label->contentsRect(), Qt::TextWordWrap | label->alignment(), text);
                EXPECT_LE(needed.height(), label->contentsRect().height())
                    << label->objectName().toStdString() << ": " << text.toStdString();
                EXPECT_LE(needed.width(), label->contentsRect().width())
                    << label->objectName().toStdString() << ": " << text.toStdString();
                continue;
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
            if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
                room -= 20; // the box or circle in front of the text
        }
        if (text.isEmpty())
            continue;
        EXPECT_LE(widget->fontMetrics().horizontalAdvance(text), room)
            << widget->objectName().toStdString() << ": " << text.toStdString();
    }
}

} // namespace
