#include "FakeTracker.h"
#include "FieldTable.h"
#include "IniFile.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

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
    auto *port = find<QComboBox>("CmbCommPort");
    EXPECT_EQ(port->currentText(), QString());
    EXPECT_EQ(port->count(), 0);
    EXPECT_FALSE(find<QPushButton>("Command2")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("Command1")->isEnabled());
    EXPECT_EQ(find<QPushButton>("Command1")->text(), QStringLiteral("Read Config"));
    EXPECT_EQ(find<QLineEdit>("Text5")->text(), QStringLiteral("----"));
    EXPECT_FALSE(find<QLineEdit>("Text5")->isEnabled());
    EXPECT_FALSE(find<QLabel>("Label21")->isEnabled());
    EXPECT_FALSE(find<QComboBox>("Combo8")->isEnabled());
    EXPECT_EQ(w.status(), QString());
    EXPECT_FALSE(comm.isOpen());
}

TEST_F(Startup, EveryListHoldsItsItemsInOrderWithNothingChosen)
{
    open();
    for (const FieldRow &field : fieldTable()) {
        if (field.kind != FieldKind::ListOnly && field.kind != FieldKind::EditableList)
            continue;
        const auto *box = find<QComboBox>(field.control);
        ASSERT_NE(box, nullptr) << field.control;
        EXPECT_EQ(itemsOf(box), field.items) << field.control;
        EXPECT_EQ(box->currentText(), QString()) << field.control;
        EXPECT_EQ(box->isEditable(), field.kind == FieldKind::EditableList) << field.control;
    }
}

TEST_F(Startup, ListsExactlyThePortsThatOpenAndKeepsTheStoredName)
{
    FakeTracker one, two, three, seventeen;
    one.nameAs(1, settings.file());
    two.nameAs(2, settings.file());
    three.nameAs(3, settings.file());
    seventeen.nameAs(17, settings.file());
    ASSERT_TRUE(WriteINI("RUDEdar", "par5", "COM7", settings.file()));
    QSerialPort otherProgram(two.devicePath());
    ASSERT_TRUE(otherProgram.open(QIODevice::ReadWrite));

    open();
    auto *port = find<QComboBox>("CmbCommPort");
    EXPECT_EQ(itemsOf(port), QStringList({"COM1", "COM3"}));
    EXPECT_EQ(port->currentText(), QStringLiteral("COM7"));
    EXPECT_FALSE(comm.isOpen());
}

TEST_F(Startup, NamesNewDevicesAndShowsTheChosenPortsDevice)
{
    FakeTracker tracker;
    devices.list = {{tracker.devicePath(), QString(), QStringLiteral("USB serial adapter")}};
    ASSERT_TRUE(WriteINI("RUDEdar", "par5", "COM1", settings.file()));

    open();
    EXPECT_EQ(devicePathForPort(1, settings.file()), tracker.devicePath());
    EXPECT_EQ(itemsOf(find<QComboBox>("CmbCommPort")), QStringList({"COM1"}));
    const QString shown = find<QLabel>("PortDevice")->text();
    EXPECT_TRUE(shown.contains(tracker.devicePath())) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("USB serial adapter"))) << shown.toStdString();

    find<QComboBox>("CmbCommPort")->setEditText(QStringLiteral("COM9"));
    EXPECT_EQ(find<QLabel>("PortDevice")->text(), QStringLiteral("COM9 has no device"));
}

TEST_F(Startup, TheWindowHasItsDesignedSizeAndEveryControlSitsInside)
{
    MainWindow &w = open();
    EXPECT_EQ(w.size(), QSize(496, 545));
    for (const FieldRow &field : fieldTable()) {
        const QString name = field.kind == FieldKind::Option ? QStringLiteral("Option2(0)")
                                                             : QLatin1String(field.control);
        const auto *control = w.findChild<QWidget *>(name);
        ASSERT_NE(control, nullptr) << field.control;
        const auto *frame = qobject_cast<QGroupBox *>(control->parentWidget());
        ASSERT_NE(frame, nullptr) << field.control;
        EXPECT_EQ(frame->title(), QLatin1String(field.frame)) << field.control;
        EXPECT_TRUE(frame->rect().contains(control->geometry())) << field.control;
    }
    // The fixed positions, at 15 twips a pixel.
    EXPECT_EQ(find<QPushButton>("Command3")->geometry(), QRect(440, 520, 49, 20));
    EXPECT_EQ(find<QComboBox>("CmbCommPort")->geometry(), QRect(8, 16, 89, 20));
    EXPECT_EQ(find<QPushButton>("Command1")->geometry(), QRect(104, 16, 89, 25));
    EXPECT_EQ(find<QGroupBox>("Config")->geometry(), QRect(8, 376, 481, 81));
    EXPECT_EQ(find<QGroupBox>("Frame12")->geometry(), QRect(8, 520, 425, 17));
    // The raw receive log is out of sight, beyond the right edge.
    EXPECT_GE(find<QLineEdit>("TxtDisp")->x(), w.width());
}

// Every caption must be readable whole in the font the window uses.
TEST_F(Startup, EveryCaptionFitsItsControl)
{
    MainWindow &w = open();
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        QString text;
        int room = widget->width();
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
            if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
                room -= 20; // the box or circle in front of the text
        }
        if (text.isEmpty() || widget->objectName() == QLatin1String("PortDevice"))
            continue;
        EXPECT_LE(widget->fontMetrics().horizontalAdvance(text), room)
            << widget->objectName().toStdString() << ": " << text.toStdString();
    }
}

} // namespace
