// The CTCSS box shows "----" as a placeholder, not as a value: the tracker has no
// such setting, so the window's settings are those of the command line's plain
// record, and their files agree.
#include "ConfigFile.h"
#include "TrackerSettings.h"
#include "WindowFixture.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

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
    auto *box = find<QLineEdit>("Text5");
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(box->placeholderText(), QStringLiteral("----"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(find<QLabel>("Label21")->isEnabled());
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
    click("Command0");
    EXPECT_EQ(find<QLineEdit>("Text5")->placeholderText(), QStringLiteral("----"));
    files.nextFile = path("window.json");
    click("SaveFile");
    ASSERT_TRUE(files.errors.isEmpty()) << qPrintable(files.errors.join('\n'));
    const auto saved = readConfigFile(path("window.json"));
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(saved));
    EXPECT_EQ(std::get<ConfigFile>(saved).settings.text(Field::Ctcss), QString());

    ASSERT_EQ(ctl({QStringLiteral("defaults"), QStringLiteral("-o"), path("ctl.json")}), 0)
        << ctlOutput.constData();
    EXPECT_EQ(ctl({QStringLiteral("diff"), path("window.json"), path("ctl.json")}), 0)
        << ctlOutput.constData();
}

} // namespace
