// Save File and Open File.
#include "MainWindow.h"
#include "StatusLine.h"
#include "Translated.h"

#include "RecentFiles.h"
#include "TrackerCore.h"
#include "WindowKeys.h"
#include "WindowLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolButton>

namespace rq817 {

// Where Open starts: the folder of the last file saved or opened; at first the
// backups, where the reads of this and earlier runs are, or the documents folder
// while there are none.
QString MainWindow::fileFolder() const
{
    if (!m_fileFolder.isEmpty())
        return m_fileFolder;
    if (!m_services.backupFolder.isEmpty() && QFileInfo(m_services.backupFolder).isDir())
        return m_services.backupFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Where Save starts: the folder of the last file saved, else the documents folder.
// Never the backups, which are the program's own and hidden: a file saved there is
// hard to find again, and may be pruned with them.
QString MainWindow::saveFolder() const
{
    const QString backups = QFileInfo(m_services.backupFolder).canonicalFilePath();
    if (!m_saveFolder.isEmpty() && QFileInfo(m_saveFolder).isDir() &&
        (backups.isEmpty() || QFileInfo(m_saveFolder).canonicalFilePath() != backups))
        return m_saveFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void MainWindow::saveSettingsFile(const QString &suggestedName)
{
    const QString path = m_services.files.saveFileName(
        QDir(saveFolder()).filePath(suggestedName + SettingsFileSuffix));
    if (path.isEmpty())
        return;
    m_fileFolder = QFileInfo(path).absolutePath();
    m_saveFolder = m_fileFolder;
    const QString trackerVersion = m_history->origin().trackerVersion;
    if (const auto error = writeConfigFile(path, m_core->config(trackerVersion))) {
        m_services.files.showError(*error);
        return;
    }
    noteUsedFile(path, [path] { return tr("Saved to %1").arg(path); });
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
    noteUsedFile(path, [path] { return tr("Opened %1").arg(path); });
    setReadEnabled(true);
    setWriteEnabled(true);
}

// Says what was done with the file and puts it first among the files used last. A
// list that cannot be kept changes nothing else: it is said after what was done.
void MainWindow::noteUsedFile(const QString &path, const StatusText &done)
{
    setStatusText(done);
    if (!m_services.recentFilesList.isEmpty()) {
        if (const auto error = noteRecentFile(m_services.recentFilesList, path))
            m_statusLine->add([error = *error] {
                return tr(". Not kept among the files used last: %1").arg(error);
            });
    }
}

// A narrow button at Open File's right edge, as a split button has it: its menu
// lists the files used last, and Ctrl+Shift+O opens it from the keyboard.
void MainWindow::buildRecentFiles()
{
    m_recentFiles = new QToolButton(m_form);
    m_recentFiles->setObjectName(QStringLiteral("recentFilesButton"));
    m_recentFiles->setGeometry(
        fromTwips(controlLayout(QStringLiteral("recentFilesButton"))->twips));
    m_recentFiles->setArrowType(Qt::DownArrow);
    m_recentFiles->setPopupMode(QToolButton::InstantPopup);
    // The arrow says it all; the style's small menu mark beside it would say it twice.
    m_recentFiles->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    m_recentFiles->setFocusPolicy(Qt::StrongFocus);
    keepTranslated(m_recentFiles, [this] {
        m_recentFiles->setAccessibleName(tr("Recent files"));
        m_recentFiles->setToolTip(
            tr("The settings files used last (%1)")
                .arg(windowKeys::recentFiles().toString(QKeySequence::NativeText)));
    });
    auto *menu = new QMenu(m_recentFiles);
    menu->setObjectName(QStringLiteral("RecentFilesMenu"));
    menu->setToolTipsVisible(true);
    m_recentFiles->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::fillRecentFiles);
    auto *key = new QShortcut(windowKeys::recentFiles(), this);
    connect(key, &QShortcut::activated, this, [this] {
        if (m_recentFiles->isEnabled())
            m_recentFiles->showMenu();
    });
}

// Read afresh each time the menu opens: rq817ctl and other windows add to the list.
void MainWindow::fillRecentFiles()
{
    QMenu *menu = m_recentFiles->menu();
    menu->clear();
    const RecentFiles recent = m_services.recentFilesList.isEmpty()
                                   ? RecentFiles{}
                                   : recentFiles(m_services.recentFilesList);
    const QString home = QDir::homePath();
    for (qsizetype i = 0; i < recent.files.size(); ++i) {
        const QString &path = recent.files.at(i);
        const QFileInfo info(path);
        QString folder = QDir::toNativeSeparators(info.absolutePath());
        if (folder == home || folder.startsWith(home + QLatin1Char('/')))
            folder = QLatin1Char('~') + folder.mid(home.size());
        // The first nine get their number as a mnemonic; a '&' in a name is no mnemonic.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
        QString name = info.fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        folder.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *open = menu->addAction(QStringLiteral("%1  %2  (%3)").arg(number, name, folder));
        open->setToolTip(QDir::toNativeSeparators(path));
        connect(open, &QAction::triggered, this, [this, path] { openSettingsFileAt(path); });
    }
    if (recent.files.isEmpty())
        menu->addAction(tr("No files opened or saved yet"))->setEnabled(false);
    QStringList said;
    for (const QString &gone : recent.gone)
        said << tr("%1 is no longer there; it is dropped from the list.")
                    .arg(QDir::toNativeSeparators(gone));
    for (const NotAFile &other : recent.notFiles)
        said << tr("%1 is dropped from the list: %2.")
                    .arg(QDir::toNativeSeparators(other.path), other.reason);
    if (!recent.error.isEmpty())
        said << recent.error;
    if (!said.isEmpty())
        setStatus(said.join(QLatin1Char(' ')));
}

} // namespace rq817
