#pragma once

#include <QString>
#include <QTemporaryDir>

namespace rq817::test {

// A configuration folder of the test's own: XDG_CONFIG_HOME points at a fresh
// temporary folder for the fixture's lifetime, so settingsFilePath() lies inside it,
// and XDG_DATA_HOME at a folder inside it, so backupFolderPath() does too.
class TempSettings
{
public:
    TempSettings();
    ~TempSettings();

    QString folder() const { return m_dir.path(); }
    QString file() const; // the settings file the program uses

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
    QByteArray m_previousData;
    bool m_hadPreviousData;
};

} // namespace rq817::test
