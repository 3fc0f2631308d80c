#include "FileActions.h"

#include "Backups.h"
#include "ConfigFile.h"
#include "FieldControls.h"
#include "FileDialogs.h"
#include "Form.h"
#include "RecentFiles.h"
#include "ShownValues.h"
#include "StatusLine.h"
#include "TrackerCore.h"
#include "Translated.h"
#include "WindowControls.h"
#include "WindowKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolButton>

namespace rq817 {

// The window's texts keep the context their translations are made in.
FileActions::FileActions(Form &form, Parts parts)
    : QObject(&form)
    , m_parts(std::move(parts))
    , m_openFile(form.make<QPushButton>(QStringLiteral("openFileButton")))
{
    // The keys are the menu bar's.
    keepTranslated(m_openFile, [this] {
        m_openFile->setText(QCoreApplication::translate("rq817::MainWindow", "Open File..."));
        m_openFile->setToolTip(
            QCoreApplication::translate("rq817::MainWindow", "Show settings kept in a file (%1)")
                .arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
    });
    connect(m_openFile, &QPushButton::clicked, this, &FileActions::open);
    buildRecentFiles(form);
    m_saveFile = form.make<QPushButton>(QStringLiteral("saveFileButton"));
    keepTranslated(m_saveFile, [this] {
        m_saveFile->setText(QCoreApplication::translate("rq817::MainWindow", "Save File..."));
        m_saveFile->setToolTip(
            QCoreApplication::translate("rq817::MainWindow",
                                        "Keep the settings shown in a file (%1)")
                .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    });
    connect(m_saveFile, &QPushButton::clicked, this,
            [this] { save(settingsFileStem(m_parts.fields)); });
}

void FileActions::setLocked(bool locked)
{
    m_openFile->setEnabled(!locked);
    m_recentFiles->setEnabled(!locked);
    m_saveFile->setEnabled(!locked);
}

// Where Open starts: the folder of the last file saved or opened; at first the
// backups, where the reads of this and earlier runs are, or the documents folder
// while there are none.
QString FileActions::openFolder() const
{
    if (!m_fileFolder.isEmpty())
        return m_fileFolder;
    if (!m_parts.backupFolder.isEmpty() && QFileInfo(m_parts.backupFolder).isDir())
        return m_parts.backupFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Where Save starts: the folder of the last file saved, else the documents folder.
// Never the backups, which are the program's own and hidden: a file saved there is
// hard to find again, and may be pruned with them.
QString FileActions::saveFolder() const
{
    const QString backups = QFileInfo(m_parts.backupFolder).canonicalFilePath();
    if (!m_saveFolder.isEmpty() && QFileInfo(m_saveFolder).isDir() &&
        (backups.isEmpty() || QFileInfo(m_saveFolder).canonicalFilePath() != backups))
        return m_saveFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void FileActions::save(const QString &suggestedName)
{
    const QString path =
        m_parts.files.saveFileName(QDir(saveFolder()).filePath(suggestedName + SettingsFileSuffix));
    if (path.isEmpty())
        return;
    m_fileFolder = QFileInfo(path).absolutePath();
    m_saveFolder = m_fileFolder;
    const QString trackerVersion = m_parts.values.origin().trackerVersion;
    if (const auto error = writeConfigFile(path, m_parts.core.config(trackerVersion))) {
        m_parts.files.showError(*error);
        return;
    }
    noteUsedFile(path, [path] {
        return QCoreApplication::translate("rq817::MainWindow", "Saved to %1").arg(path);
    });
    m_parts.values.kept(ValuesOrigin::file(ValuesOrigin::Source::Saved, path, trackerVersion));
}

void FileActions::open()
{
    const QString path = m_parts.files.openFileName(openFolder());
    if (!path.isEmpty())
        openAt(path);
}

// A file that cannot be used changes nothing; one that can is shown whole, ready to
// be written.
void FileActions::openAt(const QString &path)
{
    m_fileFolder = QFileInfo(path).absolutePath();
    const auto opened = readConfigFile(path);
    if (const auto *error = std::get_if<ConfigError>(&opened)) {
        m_parts.files.showError(error->message);
        return;
    }
    if (!m_parts.values.mayReplaceHandEdits())
        return;
    const ConfigFile &file = std::get<ConfigFile>(opened);
    m_parts.values.fill(
        [&] { m_parts.core.applyConfig(file.settings); },
        ValuesOrigin::file(ValuesOrigin::Source::Opened, path, file.trackerVersion));
    noteUsedFile(path, [path] {
        return QCoreApplication::translate("rq817::MainWindow", "Opened %1").arg(path);
    });
    m_parts.controls.setReadEnabled(true);
    m_parts.controls.setWriteEnabled(true);
}

// Says what was done with the file and puts it first among the files used last. A
// list that cannot be kept changes nothing else: it is said after what was done.
void FileActions::noteUsedFile(const QString &path, const std::function<QString()> &done)
{
    m_parts.status.setParts(done);
    if (!m_parts.recentFilesList.isEmpty()) {
        if (const auto error = noteRecentFile(m_parts.recentFilesList, path))
            m_parts.status.add([error = *error] {
                return QCoreApplication::translate("rq817::MainWindow",
                                                   ". Not kept among the files used last: %1")
                    .arg(error);
            });
    }
}

// A narrow button at Open File's right edge, as a split button has it: its menu
// lists the files used last, and Ctrl+Shift+O opens it from the keyboard.
void FileActions::buildRecentFiles(Form &form)
{
    m_recentFiles = new QToolButton(&form);
    m_recentFiles->setObjectName(QStringLiteral("recentFilesButton"));
    m_recentFiles->setGeometry(
        fromTwips(controlLayout(QStringLiteral("recentFilesButton"))->twips));
    m_recentFiles->setArrowType(Qt::DownArrow);
    m_recentFiles->setPopupMode(QToolButton::InstantPopup);
    // The arrow says it all; the form's style leaves out the menu mark beside it.
    form.useFormStyle(m_recentFiles);
    m_recentFiles->setFocusPolicy(Qt::StrongFocus);
    keepTranslated(m_recentFiles, [this] {
        m_recentFiles->setAccessibleName(
            QCoreApplication::translate("rq817::MainWindow", "Recent files"));
        m_recentFiles->setToolTip(
            QCoreApplication::translate("rq817::MainWindow", "The settings files used last (%1)")
                .arg(windowKeys::recentFiles().toString(QKeySequence::NativeText)));
    });
    auto *menu = new QMenu(m_recentFiles);
    menu->setObjectName(QStringLiteral("RecentFilesMenu"));
    menu->setToolTipsVisible(true);
    m_recentFiles->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &FileActions::fillRecentFiles);
    auto *key = new QShortcut(windowKeys::recentFiles(), &m_parts.window);
    connect(key, &QShortcut::activated, this, [this] {
        if (m_recentFiles->isEnabled())
            m_recentFiles->showMenu();
    });
}

// Read afresh each time the menu opens: rq817ctl and other windows add to the list.
void FileActions::fillRecentFiles()
{
    QMenu *menu = m_recentFiles->menu();
    menu->clear();
    const RecentFiles recent =
        m_parts.recentFilesList.isEmpty() ? RecentFiles{} : recentFiles(m_parts.recentFilesList);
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
        connect(open, &QAction::triggered, this, [this, path] { openAt(path); });
    }
    if (recent.files.isEmpty())
        menu->addAction(
                QCoreApplication::translate("rq817::MainWindow", "No files opened or saved yet"))
            ->setEnabled(false);
    QStringList said;
    for (const QString &gone : recent.gone)
        said << QCoreApplication::translate("rq817::MainWindow",
                                            "%1 is no longer there; it is dropped from the list.")
                    .arg(QDir::toNativeSeparators(gone));
    for (const NotAFile &other : recent.notFiles)
        said << QCoreApplication::translate("rq817::MainWindow", "%1 is dropped from the list: %2.")
                    .arg(QDir::toNativeSeparators(other.path), other.reason);
    if (!recent.error.isEmpty())
        said << recent.error;
    if (!said.isEmpty())
        m_parts.status.setText(said.join(QLatin1Char(' ')));
}

} // namespace rq817
