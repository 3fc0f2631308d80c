// Save File and Open File.
#include "MainWindow.h"

#include "TrackerCore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace rq817 {

// The folder of the last file saved or opened; at first the backups, where the reads
// of this and earlier runs are, or the documents folder while there are none.
QString MainWindow::fileFolder() const
{
    if (!m_fileFolder.isEmpty())
        return m_fileFolder;
    if (!m_services.backupFolder.isEmpty() && QFileInfo(m_services.backupFolder).isDir())
        return m_services.backupFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void MainWindow::saveSettingsFile(const QString &suggestedName)
{
    const QString path = m_services.files.saveFileName(
        QDir(fileFolder()).filePath(suggestedName + SettingsFileSuffix));
    if (path.isEmpty())
        return;
    m_fileFolder = QFileInfo(path).absolutePath();
    const QString trackerVersion = m_history->origin().trackerVersion;
    if (const auto error = writeConfigFile(path, m_core->config(trackerVersion))) {
        m_services.files.showError(*error);
        return;
    }
    setStatus(QStringLiteral("Saved to %1").arg(path));
    m_history->kept(*this, ValuesOrigin::file(ValuesOrigin::Source::Saved, path, trackerVersion));
    showValuesOrigin();
}

void MainWindow::openSettingsFile()
{
    const QString path = m_services.files.openFileName(fileFolder());
    if (!path.isEmpty())
        openSettingsFileAt(path);
}

// A file that cannot be used changes nothing; one that can is shown whole, ready to
// be written.
void MainWindow::openSettingsFileAt(const QString &path)
{
    m_fileFolder = QFileInfo(path).absolutePath();
    const auto opened = readConfigFile(path);
    if (const auto *error = std::get_if<ConfigError>(&opened)) {
        m_services.files.showError(error->message);
        return;
    }
    if (!mayReplaceHandEdits())
        return;
    const ConfigFile &file = std::get<ConfigFile>(opened);
    fill([&] { m_core->applyConfig(file.settings); },
         ValuesOrigin::file(ValuesOrigin::Source::Opened, path, file.trackerVersion));
    setStatus(QStringLiteral("Opened %1").arg(path));
    setReadEnabled(true);
    setWriteEnabled(true);
}

} // namespace rq817
