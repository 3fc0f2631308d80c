// The menu bar: every function of the window, each item doing what its button, key or
// context menu does, and enabled exactly while that can be used. Each key is bound
// here once; the buttons' tooltips tell it.
#include "MainWindow.h"
#include "StatusLine.h"

#include "ConfigFile.h"
#include "EnabledFollower.h"
#include "Manual.h"
#include "MessageLabel.h"
#include "TrackerCore.h"
#include "Translated.h"
#include "WindowKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace rq817 {
namespace {

// An item that clicks `button`, and only while the button can be clicked.
QAction *clicking(QMenu *menu, QAbstractButton *button, const QKeySequence &key)
{
    QAction *action = menu->addAction(QString());
    action->setShortcut(key);
    new EnabledFollower(button, action);
    QObject::connect(action, &QAction::triggered, button, [button] {
        if (button->isEnabled())
            button->click();
    });
    return action;
}

template <typename Slot>
QAction *calling(QMenu *menu, MainWindow *window, Slot slot, const QKeySequence &key)
{
    QAction *action = menu->addAction(QString());
    action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, window, slot);
    return action;
}

} // namespace

void MainWindow::buildMenuBar()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuBar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(m_form);
    // The window is as large as the form and the menu bar above it, no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *exit = m_form->findChild<QPushButton *>(QStringLiteral("exitButton"));
    auto *traffic = m_form->findChild<QPushButton *>(QStringLiteral("trafficButton"));
    auto *position = m_form->findChild<QPushButton *>(QStringLiteral("positionButton"));
    auto *plot = findChild<QAction *>(QStringLiteral("PlotSmartBeaconing"));
    Q_ASSERT(exit && traffic && position && plot);

    QMenu *file = bar->addMenu(QString());
    QAction *open = clicking(file, m_openFile, QKeySequence::Open);
    QMenu *recent = m_recentFiles->menu();
    file->addMenu(recent);
    new EnabledFollower(m_recentFiles, recent->menuAction());
    QAction *save = clicking(file, m_saveFile, QKeySequence::Save);
    file->addSeparator();
    QAction *quit = clicking(file, exit, windowKeys::exit());

    QMenu *edit = bar->addMenu(QString());
    QAction *undo = calling(edit, this, &MainWindow::undo, windowKeys::undo());
    QAction *redo = calling(edit, this, &MainWindow::redo, windowKeys::redo());
    edit->addSeparator();
    // A message longer than the status line's room is cut at a visible "…".
    QAction *wholeStatus =
        edit->addAction(QString(), m_statusLine->label(), &MessageLabel::showWhole);
    wholeStatus->setShortcut(windowKeys::wholeStatus());
    // The keys stay bound while nothing can be undone, so that a text box's own undo
    // never takes them; the items show, while the menu is open, whether there is
    // something to undo or redo.
    connect(edit, &QMenu::aboutToShow, this, [this, undo, redo] {
        const bool idle = m_core->session().task() == TrackerSession::Task::None;
        undo->setEnabled(idle && m_history->canUndo());
        redo->setEnabled(idle && m_history->canRedo());
    });
    connect(edit, &QMenu::aboutToHide, this, [undo, redo] {
        undo->setEnabled(true);
        redo->setEnabled(true);
    });

    QMenu *tracker = bar->addMenu(QString());
    QAction *read = clicking(tracker, m_read, windowKeys::read());
    QAction *write = clicking(tracker, m_write, windowKeys::write());
    QAction *verify = clicking(tracker, m_verify, windowKeys::verify());
    tracker->addSeparator();
    QAction *factory = clicking(tracker, m_loadDefault, windowKeys::loadDefault());
    tracker->addSeparator();
    QAction *trafficItem = clicking(tracker, traffic, windowKeys::traffic());
    // Read Config is Stop while a read runs, as its button is. The core is made after
    // the widgets.
    auto readText = [this, read] {
        read->setText(m_core && m_core->session().task() == TrackerSession::Task::Read
                          ? tr("&Stop")
                          : tr("&Read Config"));
    };
    connect(tracker, &QMenu::aboutToShow, this, readText);

    QMenu *aprs = bar->addMenu(QString());
    QAction *symbol = clicking(aprs, m_symbolPicker, windowKeys::symbol());
    QAction *positionItem = clicking(aprs, position, windowKeys::position());
    QAction *frequencies = aprs->addAction(QString());
    frequencies->setShortcut(windowKeys::frequencies());
    new EnabledFollower(m_fields[indexOf(Field::Frequency)], frequencies);
    connect(frequencies, &QAction::triggered, this, &MainWindow::openFrequencyMenu);
    aprs->addAction(plot);

    bar->addMenu(m_languageMenu);

    QMenu *help = bar->addMenu(QString());
    QAction *manual = calling(help, this, &MainWindow::showManual, QKeySequence::HelpContents);
    QAction *about = calling(help, this, &MainWindow::showAbout, QKeySequence());

    keepTranslated(bar, [=] {
        file->setTitle(tr("&File"));
        open->setText(tr("&Open..."));
        recent->setTitle(tr("Open &Recent"));
        save->setText(tr("&Save..."));
        quit->setText(tr("E&xit"));
        edit->setTitle(tr("&Edit"));
        undo->setText(tr("&Undo"));
        redo->setText(tr("&Redo"));
        tracker->setTitle(tr("&Tracker"));
        readText();
        write->setText(tr("&Write Config"));
        verify->setText(tr("&Verify"));
        factory->setText(tr("Load &Default"));
        trafficItem->setText(tr("&Traffic..."));
        aprs->setTitle(tr("&APRS"));
        symbol->setText(tr("&Symbol..."));
        positionItem->setText(tr("&Position..."));
        frequencies->setText(tr("&Frequencies..."));
        help->setTitle(tr("&Help"));
        wholeStatus->setText(tr("&Whole status line"));
        manual->setText(tr("&Manual"));
        about->setText(tr("&About rq817-config"));
    });
}

// The README installed with the program, in whatever the desktop opens it with.
void MainWindow::showManual()
{
    const QStringList folders =
        manualFolders(QCoreApplication::applicationDirPath(),
                      QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
    const QString manual = installedManual(folders);
    if (manual.isEmpty()) {
        QStringList shown;
        for (const QString &folder : folders)
            shown << QDir::toNativeSeparators(folder);
        setStatus(tr("No manual is installed: %1 is in none of %2.")
                      .arg(ManualFileName, shown.join(QStringLiteral(", "))));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        setStatus(tr("The manual %1 could not be opened: the desktop has no program for it.")
                      .arg(QDir::toNativeSeparators(manual)));
}

// What the program is, its licence, and the tracker it talked to last; it asks
// nothing, so it stays open beside the window.
void MainWindow::showAbout()
{
    auto *box =
        new QMessageBox(QMessageBox::Information, QString(), QString(), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("About"));
    // The tracker's words are shown as they came, never as markup.
    box->setTextFormat(Qt::PlainText);
    // Said again in a language chosen while it is open.
    keepTranslated(box, [box, version = m_core->readVersion()] {
        const QString tracker =
            version.isEmpty()
                ? tr("No tracker version: none has been read yet, or the last read brought none.")
                : tr("The tracker read last reported: %1").arg(version);
        box->setWindowTitle(tr("About rq817-config"));
        box->setText(tr("%1\n\nConfigures the RQ817 APRS tracker over its serial "
                        "cable.\n\nReleased under the MIT License: free to use, "
                        "change and pass on, with no warranty.\n\n%2")
                         .arg(programNameAndVersion(), tracker));
    });
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

} // namespace rq817
