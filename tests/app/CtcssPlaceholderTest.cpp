// The CTCSS box shows "----" as a placeholder, not as a value: the tracker has no
// such setting, so the window's settings are those of the command line's plain
// record, and their files agree. Also: what a read shows, the window saves.
#include "ConfigFile.h"
#include "LoadDefault.h"
#include "TrackerEmulator.h"
#include "TrackerSettings.h"
#include "WindowFixture.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;
using namespace rq817::sim;

namespace {

class CtcssBox : public ActiveWindowTest
{
protected:
    QTemporaryDir dir;

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // rq817ctl's exit status, in the test's settings folder, which the child
    // inherits; what it printed is kept for a failure's message.
    int ctl(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(RQ817CTL), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        ctlOutput = process.readAllStandardOutput() + process.readAllStandardError();
        return process.exitCode();
    }

    QByteArray ctlOutput;
};

TEST_F(CtcssBox, ShowsThePlaceholderDisabledAndHoldsNoValue)
{
    auto *box = find<QLineEdit>("ctcssBox");
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(box->placeholderText(), QStringLiteral("----"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(find<QLabel>("ctcssLabel")->isEnabled());
    EXPECT_EQ(w->text(Field::Ctcss), TrackerSettings().text(Field::Ctcss));

    // Still there to the eye: the box looks otherwise without it.
    const QImage withPlaceholder = box->grab().toImage();
    box->setPlaceholderText(QString());
    EXPECT_NE(box->grab().toImage(), withPlaceholder);
}

// Load Default leaves CTCSS alone, and the file the window saves then is the one the
// command line makes of the factory values.
TEST_F(CtcssBox, TheWindowsFileOfTheFactoryValuesIsTheCommandLinesFile)
{
    click("loadDefaultButton");
    EXPECT_EQ(find<QLineEdit>("ctcssBox")->placeholderText(), QStringLiteral("----"));
    files.nextFile = path("window.json");
    click("saveFileButton");
    ASSERT_TRUE(files.errors.isEmpty()) << qPrintable(files.errors.join('\n'));
    const auto saved = readConfigFile(path("window.json"));
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(saved));
    EXPECT_EQ(std::get<ConfigFile>(saved).settings.text(Field::Ctcss), QString());

    ASSERT_EQ(ctl({QStringLiteral("defaults"), QStringLiteral("-o"), path("ctl.json")}), 0)
        << ctlOutput.constData();
    EXPECT_EQ(ctl({QStringLiteral("diff"), path("window.json"), path("ctl.json")}), 0)
        << ctlOutput.constData();
}

// Files saved before the placeholder hold "----" as the CTCSS value.
TEST_F(CtcssBox, AnEarlierFileWithTheDashesOpensWithAnEmptyBox)
{
    TrackerSettings factory;
    loadDefaults(factory);
    ConfigFile file;
    file.settings = factory;
    QByteArray earlier = toConfigJson(file);
    earlier.replace("\"Ctcss\": \"\"", "\"Ctcss\": \"----\"");
    QFile out(path("earlier.json"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(earlier);
    out.close();

    files.nextFile = path("earlier.json");
    click("openFileButton");
    ASSERT_TRUE(files.errors.isEmpty()) << qPrintable(files.errors.join('\n'));
    EXPECT_EQ(w->text(Field::Ctcss), QString());
    EXPECT_EQ(find<QLineEdit>("ctcssBox")->placeholderText(), QStringLiteral("----"));
    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("NOCALL"));
}

// A tracker with values beyond what the window offers: SSID 16, a longitude of 50,
// control characters in the comment, a smart-beaconing value of two bytes of 255.
// The window saves what it read and opens it again as it was, and its file and the
// command line's read of the same tracker are alike.
class WindowFileOfARead : public CtcssBox
{
protected:
    std::unique_ptr<TrackerEmulator> tracker;

    void SetUp() override
    {
        TrackerModel model = TrackerModel::factory();
        model.setValue(1, "AB1   @");                // SSID 16
        model.setValue(14, QByteArray("1\x82P", 3)); // map fix, longitude 50, latitude 0
        model.setValue(10, QByteArray("\x01tab\tNUL\0end\x7f", 14));
        QByteArray smart = model.value(18);
        smart[0] = smart[1] = '\xff'; // low speed 25755
        model.setValue(18, smart);
        tracker = std::make_unique<TrackerEmulator>(model);
        tracker->port().nameAs(2, settings.file());
        CtcssBox::SetUp();
        w->setPortText(QStringLiteral("COM2"));
    }
};

TEST_F(WindowFileOfARead, OpensAsReadAndEqualsTheCommandLinesRead)
{
    click("readButton");
    ASSERT_TRUE(w->status().contains(QLatin1String("Read successfully")))
        << qPrintable(w->status());
    ASSERT_EQ(w->text(Field::Ssid), QStringLiteral("16"));
    ASSERT_EQ(w->text(Field::MapFixLon), QStringLiteral("50"));
    ASSERT_EQ(w->text(Field::LowSpeed), QStringLiteral("25755"));
    ASSERT_EQ(w->text(Field::CommentText), QString::fromLatin1("\x01tab\tNUL\0end\x7f", 14));
    QVector<QString> read;
    for (const FieldRow &row : fieldTable())
        read << w->text(row.field) + QString::number(w->state(row.field));
    files.nextFile = path("window.json");
    click("saveFileButton");
    ASSERT_TRUE(files.errors.isEmpty()) << qPrintable(files.errors.join('\n'));
    EXPECT_EQ(w->status(), QStringLiteral("Saved to %1").arg(path("window.json")));

    click("loadDefaultButton");
    click("openFileButton");
    ASSERT_TRUE(files.errors.isEmpty()) << qPrintable(files.errors.join('\n'));
    QVector<QString> opened;
    for (const FieldRow &row : fieldTable())
        opened << w->text(row.field) + QString::number(w->state(row.field));
    EXPECT_EQ(opened, read);

    ASSERT_EQ(ctl({QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("COM2"),
                   QStringLiteral("-o"), path("ctl.json")}),
              0)
        << ctlOutput.constData();
    EXPECT_EQ(ctl({QStringLiteral("diff"), path("window.json"), path("ctl.json")}), 0)
        << ctlOutput.constData();
}

} // namespace
