#pragma once

#include "Backups.h"
#include "ControlNames.h"
#include "FastClock.h"
#include "Language.h"
#include "MainWindow.h"
#include "PortNames.h"
#include "PortStore.h"
#include "RecentFiles.h"
#include "SerialDevices.h"
#include "StampedComm.h"
#include "TempSettings.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>

namespace rq817::test {

// Answers the window's questions from a script and notes when each answer was given.
class ScriptedQuestioner : public Questioner
{
public:
    QList<bool> answers;
    QStringList asked;
    std::chrono::steady_clock::time_point answeredAt;
    std::function<void()> whileAsking; // a look at the window while the question is open

    bool askYesNo(const QString &question) override
    {
        asked << question;
        if (whileAsking)
            whileAsking();
        const bool answer = answers.isEmpty() ? false : answers.takeFirst();
        answeredAt = std::chrono::steady_clock::now();
        return answer;
    }
};

// Gives the window the file names a test chose and keeps what it would have shown.
class ScriptedFileDialogs : public FileDialogs
{
public:
    QString nextFile; // "" cancels
    QStringList suggested;
    QStringList errors;
    QStringList openedFrom; // the folder each open dialog started in

    QString saveFileName(const QString &proposal) override
    {
        suggested << proposal;
        return nextFile;
    }
    QString openFileName(const QString &folder) override
    {
        openedFrom << folder;
        return nextFile;
    }
    void showError(const QString &message) override { errors << message; }
};

// The serial devices a test says the system has. Held, it answers only once the test
// releases it, as a slow system does (or after ten seconds, so that a test that
// forgets still ends).
class ListedDevices : public SerialDeviceLister
{
public:
    QList<SerialDeviceInfo> list;

    void hold() { m_released = m_release.get_future().share(); }
    void release() { m_release.set_value(); }
    QList<SerialDeviceInfo> devices() const override
    {
        if (m_released.valid())
            m_released.wait_for(std::chrono::seconds(10));
        return list;
    }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_released;
};

// The status line of a read that succeeded; the end of its last line may name the
// backup the read was kept in.
inline ::testing::AssertionResult readSucceeded(const QString &status)
{
    const QString done = QStringLiteral("Connection is successful\r\nRead successfully");
    if (status == done || status.startsWith(done + QStringLiteral(" (kept as ")))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the status line reads: " << status.toStdString();
}

// The row of the field whose control has that object name ("ssidList"), or nullptr.
inline const FieldRow *rowOfControl(const QString &name)
{
    for (const FieldRow &row : fieldTable()) {
        if (controlName(row) == name)
            return &row;
    }
    return nullptr;
}

// A window wired as the program wires it, with its own settings folder, a scripted
// questioner and a device list of the test's choosing. Create the window after the
// test has prepared the settings file and the trackers.
class WindowFixture
{
public:
    TempSettings settings;
    ScriptedQuestioner questioner;
    ScriptedFileDialogs files;
    ListedDevices devices;
    SerialDeviceWatch deviceWatch{QStringList()}; // told of changes by the test
    StampedComm comm{[file = portStorePath()](int n) {
        return portEntry(n, file);
    }};
    int programEnded = 0;
    // The read's and the write's pauses take next to no time; a test of the pauses
    // themselves points `clock` at the system's before start().
    FastClock fastClock;
    SystemClock systemClock;
    Clock *clock = &fastClock;
    // Where the window remembers a language chosen; empty remembers none.
    QString preferencesFile;
    std::unique_ptr<MainWindow> window;

    // Made and shown, as the program does; the ports come when the device scan ends.
    MainWindow &start()
    {
        window = std::make_unique<MainWindow>(
            MainWindow::Services{&comm, devices, questioner, files, &deviceWatch, portStorePath(),
                                 [this] { ++programEnded; }, backupFolderPath(), *clock,
                                 recentFilesListPath(), preferencesFile});
        window->show();
        return *window;
    }

    // Started, with its ports offered.
    MainWindow &open()
    {
        start().finishStartup();
        return *window;
    }

    template <typename T> T *find(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }
    template <typename T> T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    // A field's control; `button` counts the output mode's buttons.
    template <typename T> T *find(Field f, int button = 0) const
    {
        return find<T>(controlName(f, button));
    }
};

// A test on a window opened and made the active one, as keys, shortcuts and moving
// the focus need.
class ActiveWindowTest : public ::testing::Test, public WindowFixture
{
protected:
    MainWindow *w = nullptr;

    void SetUp() override
    {
        w = &open();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

// A window test that switches the language, and speaks English again after it.
class LanguageSwitchingTest : public ::testing::Test, public WindowFixture
{
protected:
    void TearDown() override
    {
        installLanguage(SourceLanguage);
        QCoreApplication::processEvents();
    }

    static void speak(const QString &code)
    {
        ASSERT_TRUE(installLanguage(code)) << qPrintable(code);
        // Qt posts the news of a new translation.
        QCoreApplication::processEvents();
    }
};

} // namespace rq817::test
