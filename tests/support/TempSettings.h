#pragma once

#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace rq817::test {

// A configuration folder of the test's own: XDG_CONFIG_HOME points at a fresh
// temporary folder for the fixture's lifetime, so portStorePath() lies inside it,
// and XDG_DATA_HOME and XDG_STATE_HOME at folders inside it, so backupFolderPath()
// and recentFilesListPath() do too.
class TempSettings
{
public:
    TempSettings();
    ~TempSettings();

    QString folder() const { return m_dir.path(); }
    QString file() const; // the port store the program uses

private:
    struct Previous
    {
        const char *name;
        QByteArray value;
        bool wasSet;
    };
    QTemporaryDir m_dir;
    std::vector<Previous> m_previous;
};

} // namespace rq817::test
