// Settings files through the window's own controls: saving, opening, the backup a
// read offers, and what a file written back sends.
#include "ConfigFile.h"
#include "RecentFiles.h"
#include "RegularFiles.h"
#include "TrackerEmulator.h"
#include "WindowFixture.h"
#include "WindowLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using namespace rq817;
using namespace rq817::test;
using namespace rq817::sim;

namespace {

// Everything of a field the window shows.
struct Shown
{
    QString text;
    int state;
    bool enabled;
    friend bool operator==(const Shown &a, const Shown &b)
    {
        return a.text == b.text && a.state == b.state && a.enabled == b.enabled;
    }
};

QVector<Shown> shown(const MainWindow &w)
{
    QVector<Shown> all;
    for (const FieldRow &row : fieldTable())
        all.append({w.text(row.field), w.state(row.field), w.isEnabled(row.field)});
    return all;
}

void expectSameWindow(const QVector<Shown> &a, const QVector<Shown> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (const FieldRow &row : fieldTable()) {
        const auto i = static_cast<qsizetype>(indexOf(row.field));
        EXPECT_EQ(a[i].text, b[i].text) << row.name;
        EXPECT_EQ(a[i].state, b[i].state) << row.name;
        EXPECT_EQ(a[i].enabled, b[i].enabled) << row.name;
    }
}

QByteArray contents(const QString &path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

class WindowFiles : public ActiveWindowTest
{
protected:
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // Values of every kind that differ from the factory ones.
    void showSomethingOfEachKind()
    {
        click("loadDefaultButton");
        w->setText(Field::Callsign, QStringLiteral("DL1ABC"));
        w->setText(Field::Ssid, QStringLiteral("15"));
        w->setText(Field::DigiPath, QStringLiteral("TEMP1-1"));
        // Picked, as a user does, so that the rule sets what the mode enables.
        QTest::keyClick(find<QComboBox>("transModeList"), Qt::Key_Down);
        EXPECT_EQ(w->text(Field::TransMode), QStringLiteral("Smart"));
        w->setState(Field::OutputMode, 1);
        w->setState(Field::AutoOff, 2);
        w->setState(Field::DigiEnable, 1);
        w->setText(Field::MapFixLon, QStringLiteral("-16"));
        w->setText(Field::StatusText, QStringLiteral("Grüße aus Köln"));
        w->setText(Field::TurnTime, QStringLiteral("999"));
    }
};

TEST_F(WindowFiles, TheFileStripLiesBelowTheLayoutAndMovesNothing)
{
    const int clientHeight = fromTwips({0, 0, 0, ClientHeightTwips}).height();
    for (const char *button : {"openFileButton", "saveFileButton"}) {
        auto *b = find<QPushButton>(button);
        ASSERT_TRUE(b) << button;
        EXPECT_GE(b->y(), clientHeight) << button;
        EXPECT_LE(b->geometry().bottom(), w->height()) << button;
    }
    EXPECT_EQ(find<QPushButton>("exitButton")->geometry(),
              fromTwips(controlLayout("exitButton")->twips));
}

TEST_F(WindowFiles, SavedAndOpenedAgainGivesTheSameWindow)
{
    showSomethingOfEachKind();
    const QVector<Shown> before = shown(*w);
    files.nextFile = path("mine.json");
    click("saveFileButton");
    EXPECT_EQ(w->status(), QStringLiteral("Saved to %1").arg(path("mine.json")));
    EXPECT_TRUE(files.suggested.value(0).endsWith(QStringLiteral("/DL1ABC-15.rq817.json")))
        << qPrintable(files.suggested.value(0));
    ASSERT_TRUE(files.errors.isEmpty()) << qPrintable(files.errors.join('\n'));
    const QByteArray saved = contents(path("mine.json"));
    EXPECT_TRUE(saved.contains("\"TransMode\": \"Smart\"")) << saved.constData();
    EXPECT_FALSE(saved.contains("trackerVersion")) << "nothing was read";

    click("loadDefaultButton");
    click("openFileButton");
    EXPECT_EQ(w->status(), QStringLiteral("Opened %1").arg(path("mine.json")));
    expectSameWindow(shown(*w), before);
    EXPECT_TRUE(find<QPushButton>("writeButton")->isEnabled()) << "ready to be written";
}

// What a double-click in the file manager, or rq817-config FILE, does: the same as
// Open File with that file chosen, and no dialog.
TEST_F(WindowFiles, AFileGivenAtStartIsShownAsOpenFileShowsIt)
{
    showSomethingOfEachKind();
    const QVector<Shown> before = shown(*w);
    files.nextFile = path("club.rq817.json");
    click("saveFileButton");
    click("loadDefaultButton");
    files.nextFile.clear();

    w->openSettingsFileAt(path("club.rq817.json"));
    EXPECT_EQ(w->status(), QStringLiteral("Opened %1").arg(path("club.rq817.json")));
    expectSameWindow(shown(*w), before);
    EXPECT_TRUE(files.errors.isEmpty());

    w->openSettingsFileAt(path("gone.rq817.json"));
    ASSERT_EQ(files.errors.size(), 1);
    EXPECT_TRUE(files.errors.first().contains(path("gone.rq817.json")))
        << qPrintable(files.errors.first());
    expectSameWindow(shown(*w), before);
}

// The menu at Open File's edge, as a user opens it from the keyboard: what it lists,
// and a pick by its number. `pick` 0 closes it without a pick.
QStringList pickRecentFile(MainWindow &w, int pick)
{
    QStringList entries;
    QTimer::singleShot(0, &w, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions())
            entries << action->text();
        QTest::keyClick(menu, pick == 0 ? Qt::Key_Escape : Qt::Key(Qt::Key_0 + pick));
    });
    // A popup closed leaves no window active here, as no desktop would.
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    return entries;
}

TEST_F(WindowFiles, TheFilesUsedLastAreOfferedNewestFirstAndOpenByTheirNumber)
{
    EXPECT_EQ(pickRecentFile(*w, 0), QStringList{"No files opened or saved yet"});

    showSomethingOfEachKind();
    const QVector<Shown> before = shown(*w);
    files.nextFile = path("first.rq817.json");
    click("saveFileButton");
    click("loadDefaultButton");
    files.nextFile = path("second & last.rq817.json");
    click("saveFileButton");

    const QString folder = QDir::toNativeSeparators(dir.path()).replace('&', "&&");
    const QStringList entries = pickRecentFile(*w, 2);
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("&1  second && last.rq817.json  (%1)").arg(folder),
                           QStringLiteral("&2  first.rq817.json  (%1)").arg(folder)}));
    EXPECT_EQ(w->status(), QStringLiteral("Opened %1").arg(path("first.rq817.json")));
    expectSameWindow(shown(*w), before);
    EXPECT_EQ(recentFiles(recentFilesListPath()).files.first(), path("first.rq817.json"))
        << "opened, it comes first";

    // Kept across runs: a window started afresh lists the same.
    window.reset();
    w = &open();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(pickRecentFile(*w, 0).size(), 2);

    ASSERT_TRUE(QFile::remove(path("second & last.rq817.json")));
    EXPECT_EQ(pickRecentFile(*w, 0).size(), 1);
    EXPECT_EQ(w->status(), QStringLiteral("%1 is no longer there; it is dropped from the list.")
                               .arg(path("second & last.rq817.json")));
}

TEST_F(WindowFiles, CtrlSAndCtrlOReachTheSameActions)
{
    showSomethingOfEachKind();
    const QVector<Shown> before = shown(*w);
    files.nextFile = path("keys.json");
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path("keys.json")); }, 5000));

    click("loadDefaultButton");
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->status().startsWith("Opened"); }, 5000));
    expectSameWindow(shown(*w), before);
}

TEST_F(WindowFiles, AValueTheFileCannotHoldIsNotSaved)
{
    showSomethingOfEachKind();
    writeFile(path("old.json"), "kept");
    QTest::keyClicks(find<QComboBox>("transModeList"), QStringLiteral("x")); // "Smartx"
    files.nextFile = path("old.json");
    click("saveFileButton");
    ASSERT_EQ(files.errors.size(), 1);
    EXPECT_TRUE(files.errors[0].contains(QLatin1String("TransMode must be one of")))
        << qPrintable(files.errors[0]);
    EXPECT_EQ(contents(path("old.json")), QByteArray("kept"));
}

// A failing disk is said, the old file stays whole, and the window does not claim
// that the values were saved. Nothing that is no regular file is opened: a FIFO
// would hold the window in open() for good.
TEST_F(WindowFiles, ASaveTheDiskRefusesOrAnOpenOfNoFileIsSaidAndChangesNothing)
{
    showSomethingOfEachKind();
    writeFile(path("old.json"), "kept");
    const QString status = w->status();
    faults::failNextSave(faults::SaveStep::Write, ENOSPC);
    files.nextFile = path("old.json");
    click("saveFileButton");
    ASSERT_EQ(files.errors,
              QStringList{path("old.json") + " cannot be written: the disk is full."});
    EXPECT_EQ(contents(path("old.json")), QByteArray("kept"));
    EXPECT_EQ(w->status(), status);
    EXPECT_TRUE(w->windowTitle().contains(QLatin1Char('*'))) << "the edits are still unsaved";

    files.errors.clear();
    const QVector<Shown> before = shown(*w);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.json")).constData(), 0666), 0);
    files.nextFile = path("fifo.json");
    click("openFileButton");
    ASSERT_EQ(files.errors,
              QStringList{path("fifo.json") + " cannot be read: it is not a regular file."});
    expectSameWindow(shown(*w), before);
}

TEST_F(WindowFiles, ABadFileChangesNothingAndSaysWhereItIsBad)
{
    showSomethingOfEachKind();
    files.nextFile = path("good.json");
    click("saveFileButton");
    const QByteArray good = contents(path("good.json"));

    struct Case
    {
        const char *what;
        QByteArray bytes;
        const char *says;
    };
    const Case cases[] = {
        {"a value out of its domain", QByteArray(good).replace("\"999\"", "\"99999\""),
         "TurnTime must be a whole number from 0 to 999, in digits"},
        {"a missing field", QByteArray(good).replace("\"Beep\": true,", ""),
         "the setting \"Beep\" is missing"},
        {"an unknown field",
         QByteArray(good).replace("\"Beep\": true,", "\"Beep\": true, \"X\": 1,"),
         "unknown setting \"X\": the tracker has no setting of that name"},
        {"binary garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10),
         "line 1: this is no settings file"},
        {"an empty file", QByteArray(), "line 1: the file is empty"},
    };
    click("loadDefaultButton");
    const QVector<Shown> before = shown(*w);
    const QString status = w->status();
    for (const Case &c : cases) {
        files.errors.clear();
        writeFile(path("bad.json"), c.bytes);
        files.nextFile = path("bad.json");
        click("openFileButton");
        ASSERT_EQ(files.errors.size(), 1) << c.what;
        EXPECT_TRUE(files.errors[0].startsWith(path("bad.json"))) << qPrintable(files.errors[0]);
        EXPECT_TRUE(files.errors[0].contains(QLatin1String(c.says))) << qPrintable(files.errors[0]);
        expectSameWindow(shown(*w), before);
        EXPECT_EQ(w->status(), status) << c.what;
    }
}

TEST_F(WindowFiles, CancellingADialogDoesNothing)
{
    click("loadDefaultButton");
    const QString status = w->status();
    files.nextFile.clear();
    click("saveFileButton");
    click("openFileButton");
    EXPECT_EQ(w->status(), status);
    EXPECT_TRUE(files.errors.isEmpty());
}

// With a tracker: the backup a read offers, and a file written back.
class WindowFilesWithTracker : public WindowFiles
{
protected:
    std::unique_ptr<TrackerEmulator> tracker;

    void SetUp() override
    {
        TrackerModel model = TrackerModel::factory();
        model.setVersion("A817T V2.3");
        model.setValue(1, "AB1   ?"); // SSID 15
        model.setValue(7, "5");       // Smart+Manual
        model.setValue(12, "13");     // Digi Enable, WIDE1+WIDE2
        tracker = std::make_unique<TrackerEmulator>(model);
        tracker->port().nameAs(2, settings.file());
        WindowFiles::SetUp();
        w->setPortText(QStringLiteral("COM2"));
    }

    QVector<QByteArray> writesReceived() const
    {
        QVector<QByteArray> raw;
        for (const TrackerCommand &c : tracker->commands()) {
            if (c.kind == TrackerCommand::Kind::Write)
                raw << c.raw;
        }
        return raw;
    }
};

TEST_F(WindowFilesWithTracker, EveryReadIsKeptAsABackupWithoutAQuestion)
{
    click("readButton");
    EXPECT_TRUE(questioner.asked.isEmpty());
    const QStringList kept = QDir(backupFolderPath()).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith(QLatin1String("AB1-15_"))) << qPrintable(kept[0]);
    // Named in the status line's last line, which has room for it.
    EXPECT_EQ(w->status(), QStringLiteral("Connection is successful\r\nRead successfully "
                                          "(kept as %1)")
                               .arg(kept[0]));
    const auto backup = readConfigFile(QDir(backupFolderPath()).filePath(kept[0]));
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(backup));
    EXPECT_EQ(std::get<ConfigFile>(backup).trackerVersion, QStringLiteral("A817T V2.3"));
    EXPECT_EQ(std::get<ConfigFile>(backup).settings.text(Field::TransMode),
              QStringLiteral("Smart+Manual"));

    // Open File starts among the backups while no file was opened or saved.
    files.nextFile.clear();
    click("openFileButton");
    EXPECT_EQ(files.openedFrom, QStringList{backupFolderPath()});
}

// Open may start among the backups, where the reads are; Save never does.
TEST_F(WindowFilesWithTracker, SaveStartsWhereTheLastFileWasSavedElseInTheDocuments)
{
    click("readButton");
    ASSERT_TRUE(QFileInfo(backupFolderPath()).isDir());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString home = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const auto savedFrom = [this] {
        return QFileInfo(files.suggested.last()).absolutePath();
    };

    files.nextFile.clear();
    click("saveFileButton");
    EXPECT_EQ(savedFrom(), home);
    EXPECT_EQ(QFileInfo(files.suggested.last()).fileName(), QStringLiteral("AB1-15.rq817.json"));

    files.nextFile = path("club.json");
    click("saveFileButton");
    files.nextFile.clear();
    click("saveFileButton");
    EXPECT_EQ(savedFrom(), dir.path());

    // A backup opened is no save: Save stays where the last one was.
    const QString backup = QDir(backupFolderPath()).entryInfoList(QDir::Files).first().filePath();
    files.nextFile = backup;
    click("openFileButton");
    files.nextFile.clear();
    click("saveFileButton");
    EXPECT_EQ(savedFrom(), dir.path());

    // Saved among the backups on purpose, it still starts elsewhere the next time.
    files.nextFile = QDir(backupFolderPath()).filePath(QStringLiteral("mine.json"));
    click("saveFileButton");
    files.nextFile.clear();
    click("saveFileButton");
    EXPECT_EQ(savedFrom(), home);
    click("openFileButton");
    EXPECT_EQ(files.openedFrom.last(), backupFolderPath()) << "Open: the last file saved";
}

TEST_F(WindowFilesWithTracker, ABackupThatCannotBeWrittenIsSaidOnceAndTheReadCounts)
{
    // A file where the backups' folder would be made.
    QDir().mkpath(QFileInfo(backupFolderPath()).path());
    QFile blocker(backupFolderPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    click("readButton");
    EXPECT_TRUE(w->status().startsWith(
        QStringLiteral("Connection is successful\r\nRead successfully (no backup kept")))
        << qPrintable(w->status());
    EXPECT_TRUE(
        find<QLabel>("valuesOriginLabel")->text().startsWith(QLatin1String("Read from COM2")));
    EXPECT_TRUE(find<QPushButton>("writeButton")->isEnabled());

    click("readButton");
    EXPECT_EQ(w->status(), QStringLiteral("Connection is successful\r\nRead successfully"));
}

// With a read-only home folder neither the backup nor the port's choice can be kept:
// the backup is said on the read's own line, in view, before the longer note.
TEST_F(WindowFilesWithTracker, ABackupThatCannotBeWrittenIsSaidInViewBeforeANoteOnThePort)
{
    QDir().mkpath(QFileInfo(backupFolderPath()).path());
    QFile blocker(backupFolderPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QLockFile held(settings.file() + QStringLiteral(".lock"));
    ASSERT_TRUE(held.tryLock(0));

    click("readButton");
    EXPECT_TRUE(w->status().startsWith(
        QStringLiteral("Connection is successful\r\nRead successfully (no backup kept: ")))
        << qPrintable(w->status());
    EXPECT_TRUE(w->status().contains(QStringLiteral(")\r\n(COM2 could not be stored in ")))
        << qPrintable(w->status());
    auto *line = find<QLabel>("statusLine");
    const QStringList shown = line->text().split(QLatin1Char('\n'));
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith(QLatin1String("Read successfully (no backup kept")))
        << qPrintable(line->text());
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026))) << "the rest is a hover away";
    EXPECT_EQ(line->toolTip(), QString(w->status()).replace(QLatin1String("\r\n"), "\n"));
}

TEST_F(WindowFilesWithTracker, AFileOpenedAndWrittenSendsWhatTheWindowSentBeforeIt)
{
    click("readButton");
    const QVector<Shown> read = shown(*w);
    files.nextFile = path("tracker.json");
    click("saveFileButton");
    tracker->clear();
    click("writeButton");
    ASSERT_EQ(w->status(), QStringLiteral("Write successful !"));
    const QVector<QByteArray> fromWindow = writesReceived();
    ASSERT_EQ(fromWindow.size(), 19);

    click("loadDefaultButton");
    click("openFileButton");
    expectSameWindow(shown(*w), read);
    tracker->clear();
    click("writeButton");
    ASSERT_EQ(w->status(), QStringLiteral("Write successful !"));
    EXPECT_EQ(writesReceived(), fromWindow);

    // The command line writes the same file with the same bytes. The settings folder
    // is the test's own, which the child inherits.
    tracker->clear();
    QProcess ctl;
    ctl.start(QStringLiteral(RQ817CTL), {QStringLiteral("write"), path("tracker.json"),
                                         QStringLiteral("--port"), QStringLiteral("COM2")});
    ASSERT_TRUE(ctl.waitForFinished(30000));
    EXPECT_EQ(ctl.exitCode(), 0) << ctl.readAllStandardError().constData();
    EXPECT_EQ(writesReceived(), fromWindow);
}

} // namespace
