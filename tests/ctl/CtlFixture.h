#pragma once
// What the tests of rq817ctl share: the program run as a script runs it, in a settings
// folder of the test's own, beside a tracker emulator, and settings files to give it.
#include "ConfigFile.h"
#include "ExitStatus.h"
#include "LoadDefault.h"
#include "TempSettings.h"
#include "TrackerEmulator.h"

#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace rq817::test {

using namespace std::chrono;
using rq817::sim::TrackerEmulator;

inline int code(ExitStatus status)
{
    return static_cast<int>(status);
}

struct Ended
{
    int status = -1; // -1: it did not end by itself, or it crashed
    QString out;
    QString err;
};

// How a started rq817ctl ended: its status, or -1 when it did not end by itself in
// time (it is killed then) or crashed, and all it printed.
inline Ended finished(QProcess &process, milliseconds timeout = seconds(30))
{
    Ended run;
    if (process.waitForFinished(static_cast<int>(timeout.count())) &&
        process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    else
        process.kill();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

class CtlFixture : public ::testing::Test
{
protected:
    TempSettings environment; // the settings file of every process started here
    QTemporaryDir folder;
    TrackerEmulator tracker;

    QString path(const QString &name) const { return folder.filePath(name); }

    static void start(QProcess &process, const QStringList &arguments)
    {
        process.start(QStringLiteral(RQ817CTL), arguments);
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    static Ended finish(QProcess &process, milliseconds timeout = seconds(30))
    {
        return finished(process, timeout);
    }

    static Ended ctl(const QStringList &arguments)
    {
        QProcess process;
        start(process, arguments);
        return finish(process);
    }

    // A settings file of the factory values, changed as given.
    QString settingsFile(const QString &name,
                         const std::function<void(TrackerSettings &)> &change = {}) const
    {
        ConfigFile file;
        loadDefaults(file.settings);
        if (change)
            change(file.settings);
        const auto error = writeConfigFile(path(name), file);
        EXPECT_FALSE(error) << error->toStdString();
        return path(name);
    }

    static ConfigFile opened(const QString &file)
    {
        auto parsed = readConfigFile(file);
        if (const auto *error = std::get_if<ConfigError>(&parsed)) {
            ADD_FAILURE() << error->message.toStdString();
            return {};
        }
        return std::get<ConfigFile>(parsed);
    }
};

} // namespace rq817::test
