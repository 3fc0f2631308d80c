#include "StateFile.h"

#include "Deadline.h"
#include "PrintableBytes.h"
#include "QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace rq817;
using namespace rq817::sim;

namespace {

QByteArray everyByte()
{
    QByteArray all;
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    return all;
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}

class StateFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state"));
    QString error;
};

} // namespace

// Written as the tracker takes writes, with the bytes that are hardest to keep in a
// text file: blanks that end a callsign, every byte value in a text, smart-beaconing
// bytes that are NUL, LF, CR, "@" and "\".
TEST_F(StateFileTest, keepsWhatWritesChangedByteForByteForTheNextStart)
{
    TrackerModel written;
    written.setVersion("A817T V2.3");
    const QByteArray smart = QByteArray("\0\n\r@\\\xff\x01\x02\x03\x04\x05\x06\x07\x08", 14);
    for (const QByteArray &command :
         {QByteArray("@01AB1    "), QByteArray("@06@\\"), QByteArray("@18") + smart,
          "@09" + everyByte() + QByteArray("\0\r\n", 3), QByteArray("@10 \0\r\n", 7)})
        ASSERT_EQ(written.feed(command), "OK\r\n") << printableBytes(command).constData();
    ASSERT_NE(written.reply(), TrackerModel().reply());

    ASSERT_TRUE(StateFile(path).save(written, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(" \n")) << "an editor would drop a blank at a line's end";
    TrackerModel loaded;
    ASSERT_TRUE(StateFile(path).load(loaded, &error)) << error.toStdString();
    EXPECT_EQ(loaded.reply(), written.reply());
}

TEST_F(StateFileTest, aMissingFileKeepsFactorySettingsUntilTheFirstSaveCreatesIt)
{
    StateFile state(path);
    TrackerModel model;
    ASSERT_TRUE(state.load(model, &error));
    EXPECT_EQ(model.reply(), TrackerModel().reply());
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(state.save(model, &error)) << error.toStdString();
    TrackerModel loaded;
    loaded.setValue(1, "CHANGED");
    ASSERT_TRUE(StateFile(path).load(loaded, &error));
    EXPECT_EQ(loaded.reply(), TrackerModel().reply());
}

// Lines left out keep the values the model had; comments and empty lines are no lines.
TEST_F(StateFileTest, aFileWrittenByHandNeedsOnlyTheLinesItChanges)
{
    writeFile(path, "# my tracker\n\n01 MYCALL7\n09\n12 1\\x33\n");
    TrackerModel model;
    ASSERT_TRUE(StateFile(path).load(model, &error)) << error.toStdString();

    TrackerModel expected;
    expected.setValue(1, "MYCALL7");
    expected.setValue(9, "");
    expected.setValue(12, "13");
    EXPECT_EQ(model.reply(), expected.reply());
}

struct Malformed
{
    const char *text;
    const char *why;
};

void PrintTo(const Malformed &malformed, std::ostream *os)
{
    *os << '"' << printableBytes(malformed.text).constData() << '"';
}

class MalformedStateFile : public StateFileTest, public ::testing::WithParamInterface<Malformed>
{
};

// A malformed file sets nothing, and the message names the file, the line and the fault.
TEST_P(MalformedStateFile, isRefusedWithItsLineAndFault)
{
    writeFile(path, GetParam().text);
    TrackerModel model;
    EXPECT_FALSE(StateFile(path).load(model, &error));
    EXPECT_EQ(error, path + QStringLiteral(": ") + QLatin1String(GetParam().why));
    EXPECT_EQ(model.reply(), TrackerModel().reply());
}

INSTANTIATE_TEST_SUITE_P(
    StateFile, MalformedStateFile,
    ::testing::Values(
        Malformed{"01 AB1CD\n11 X\n", "line 2: the tracker has no reply line 11"},
        Malformed{"# comment\n21 0\n", "line 2: the tracker has no reply line 21"},
        Malformed{"1 NOCALL9\n", "line 1: does not begin with a two-digit line number and a blank"},
        Malformed{"01NOCALL9\n", "line 1: does not begin with a two-digit line number and a blank"},
        Malformed{" 01 NOCALL9\n",
                  "line 1: does not begin with a two-digit line number and a blank"},
        Malformed{"01 AB1\n02 4\n01 CD2\n", "line 3: reply line 01 again"},
        Malformed{"09 a\\tb\n", "line 1: a backslash that starts none of \\\\ \\0 \\r \\n \\xNN"},
        Malformed{"09 ab\\\n", "line 1: a backslash that starts none of \\\\ \\0 \\r \\n \\xNN"},
        Malformed{"09 \\x4\n", "line 1: a backslash that starts none of \\\\ \\0 \\r \\n \\xNN"},
        Malformed{"09 \\x4g\n", "line 1: a backslash that starts none of \\\\ \\0 \\r \\n \\xNN"}));

TEST_F(StateFileTest, aFileThatCannotBeReadOrWrittenSaysSo)
{
    TrackerModel model;
    EXPECT_FALSE(StateFile(dir.path()).load(model, &error));
    EXPECT_TRUE(error.startsWith(dir.path() + QStringLiteral(": cannot read it: ")))
        << error.toStdString();

    const QString nowhere = dir.filePath(QStringLiteral("no folder/state"));
    EXPECT_FALSE(StateFile(nowhere).save(model, &error));
    EXPECT_TRUE(error.startsWith(nowhere + QStringLiteral(": cannot write it: ")))
        << error.toStdString();
}

// Neither a FIFO, which would hold the simulator in open() for good, nor /dev/zero,
// which never ends, is read; neither is replaced by a save.
TEST_F(StateFileTest, WhatIsNoRegularFileIsNeitherReadNorReplaced)
{
    using namespace std::chrono_literals;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        const auto loaded = test::finishedWithin<QString>(5s, [path] {
            TrackerModel model;
            QString why;
            StateFile(path).load(model, &why);
            return why;
        });
        EXPECT_EQ(loaded, path + QStringLiteral(": cannot read it: it is not a regular file"));
    }
    TrackerModel changed;
    changed.setValue(9, "changed");
    EXPECT_FALSE(StateFile(fifo).save(changed, &error));
    EXPECT_EQ(error, fifo + QStringLiteral(": cannot write it: it is not a regular file"));
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile()) << "still a FIFO";
}
