// Each item of the menu bar does what its button, key or context menu does.
#include "MenuBar.h"

#include "AprsTools.h"
#include "ConfigFile.h"
#include "EnabledFollower.h"
#include "FileActions.h"
#include "Form.h"
#include "Manual.h"
#include "MessageLabel.h"
#include "SequenceController.h"
#include "ShownValues.h"
#include "StatusLine.h"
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

// The window's texts keep the context their translations are made in ("rq817::MainWindow").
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

template <typename Receiver, typename Slot>
QAction *calling(QMenu *menu, Receiver *receiver, Slot slot, const QKeySequence &key)
{
    QAction *action = menu->addAction(QString());
    action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, receiver, slot);
    return action;
}

// The README installed with the program, in whatever the desktop opens it with.
void showManual(StatusLine &status)
{
    const QStringList folders =
        manualFolders(QCoreApplication::applicationDirPath(),
                      QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
    const QString manual = installedManual(folders);
    if (manual.isEmpty()) {
        QStringList shown;
        for (const QString &folder : folders)
            shown << QDir::toNativeSeparators(folder);
        status.setText(QCoreApplication::translate("rq817::MainWindow",
                                                   "No manual is installed: %1 is in none of %2.")
                           .arg(ManualFileName, shown.join(QStringLiteral(", "))));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        status.setText(QCoreApplication::translate(
                           "rq817::MainWindow",
                           "The manual %1 could not be opened: the desktop has no program for it.")
                           .arg(QDir::toNativeSeparators(manual)));
}

// What the program is, its licence, and the tracker it talked to last; it asks
// nothing, so it stays open beside the window.
void showAbout(QWidget *window, const QString &version)
{
    auto *box =
        new QMessageBox(QMessageBox::Information, QString(), QString(), QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("About"));
    // The tracker's words are shown as they came, never as markup.
    box->setTextFormat(Qt::PlainText);
    // Said again in a language chosen while it is open.
    keepTranslated(box, [box, version] {
        const QString tracker =
            version.isEmpty()
                ? QCoreApplication::translate(
                      "rq817::MainWindow",
                      "No tracker version: none has been read yet, or the last read brought none.")
                : QCoreApplication::translate("rq817::MainWindow",
                                              "The tracker read last reported: %1")
                      .arg(version);
        box->setWindowTitle(QCoreApplication::translate("rq817::MainWindow", "About rq817-config"));
        box->setText(
            QCoreApplication::translate("rq817::MainWindow",
                                        "%1\n\nConfigures the RQ817 APRS tracker over its serial "
                                        "cable.\n\nReleased under the MIT License: free to use, "
                                        "change and pass on, with no warranty.\n\n%2")
                .arg(programNameAndVersion(), tracker));
    });
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

} // namespace

void buildMenuBar(const MenuBarParts &parts)
{
    QWidget *window = &parts.window;
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(&parts.form);
    // The window is as large as the form and the menu bar above it, no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QPushButton *exit = parts.sequences.exitButton();
    QPushButton *traffic = parts.traffic;
    QPushButton *position = parts.aprs.positionButton();
    QAction *plot = parts.aprs.plotAction();

    QMenu *file = bar->addMenu(QString());
    QAction *open = clicking(file, parts.files.openButton(), QKeySequence::Open);
    QMenu *recent = parts.files.recentButton()->menu();
    file->addMenu(recent);
    new EnabledFollower(parts.files.recentButton(), recent->menuAction());
    QAction *save = clicking(file, parts.files.saveButton(), QKeySequence::Save);
    file->addSeparator();
    QAction *quit = clicking(file, exit, windowKeys::exit());

    QMenu *edit = bar->addMenu(QString());
    QAction *undo = calling(edit, &parts.values, &ShownValues::undo, windowKeys::undo());
    QAction *redo = calling(edit, &parts.values, &ShownValues::redo, windowKeys::redo());
    edit->addSeparator();
    // A message longer than the status line's room is cut at a visible "…".
    QAction *wholeStatus =
        edit->addAction(QString(), parts.status.label(), &MessageLabel::showWhole);
    wholeStatus->setShortcut(windowKeys::wholeStatus());
    // The keys stay bound while nothing can be undone, so that a text box's own undo
    // never takes them; the items show, while the menu is open, whether there is
    // something to undo or redo.
    ShownValues &values = parts.values;
    QObject::connect(edit, &QMenu::aboutToShow, edit, [&values, undo, redo] {
        undo->setEnabled(values.canUndo());
        redo->setEnabled(values.canRedo());
    });
    QObject::connect(edit, &QMenu::aboutToHide, edit, [undo, redo] {
        undo->setEnabled(true);
        redo->setEnabled(true);
    });

    QMenu *tracker = bar->addMenu(QString());
    QAction *read = clicking(tracker, parts.sequences.readButton(), windowKeys::read());
    QAction *write = clicking(tracker, parts.sequences.writeButton(), windowKeys::write());
    QAction *verify = clicking(tracker, parts.sequences.verifyButton(), windowKeys::verify());
    tracker->addSeparator();
    QAction *factory = clicking(tracker, parts.loadDefault, windowKeys::loadDefault());
    tracker->addSeparator();
    QAction *trafficItem = clicking(tracker, traffic, windowKeys::traffic());
    // Read Config is Stop while a read runs, as its button is. The core is made after
    // the widgets.
    TrackerCore &core = parts.core;
    auto readText = [&core, read] {
        read->setText(core.session().task() == TrackerSession::Task::Read
                          ? QCoreApplication::translate("rq817::MainWindow", "&Stop")
                          : QCoreApplication::translate("rq817::MainWindow", "&Read Config"));
    };
    QObject::connect(tracker, &QMenu::aboutToShow, tracker, readText);

    QMenu *aprs = bar->addMenu(QString());
    QAction *symbol = clicking(aprs, parts.aprs.symbolButton(), windowKeys::symbol());
    QAction *positionItem = clicking(aprs, position, windowKeys::position());
    QAction *frequencies = aprs->addAction(QString());
    frequencies->setShortcut(windowKeys::frequencies());
    new EnabledFollower(parts.aprs.frequencyBox(), frequencies);
    QObject::connect(frequencies, &QAction::triggered, &parts.aprs, &AprsTools::openFrequencyMenu);
    aprs->addAction(plot);

    bar->addMenu(parts.language);

    QMenu *help = bar->addMenu(QString());
    StatusLine &status = parts.status;
    QAction *manual = calling(
        help, help, [&status] { showManual(status); }, QKeySequence::HelpContents);
    QAction *about = calling(
        help, help, [window, &core] { showAbout(window, core.readVersion()); }, QKeySequence());

    keepTranslated(bar, [=] {
        file->setTitle(QCoreApplication::translate("rq817::MainWindow", "&File"));
        open->setText(QCoreApplication::translate("rq817::MainWindow", "&Open..."));
        recent->setTitle(QCoreApplication::translate("rq817::MainWindow", "Open &Recent"));
        save->setText(QCoreApplication::translate("rq817::MainWindow", "&Save..."));
        quit->setText(QCoreApplication::translate("rq817::MainWindow", "E&xit"));
        edit->setTitle(QCoreApplication::translate("rq817::MainWindow", "&Edit"));
        undo->setText(QCoreApplication::translate("rq817::MainWindow", "&Undo"));
        redo->setText(QCoreApplication::translate("rq817::MainWindow", "&Redo"));
        tracker->setTitle(QCoreApplication::translate("rq817::MainWindow", "&Tracker"));
        readText();
        write->setText(QCoreApplication::translate("rq817::MainWindow", "&Write Config"));
        verify->setText(QCoreApplication::translate("rq817::MainWindow", "&Verify"));
        factory->setText(QCoreApplication::translate("rq817::MainWindow", "Load &Default"));
        trafficItem->setText(QCoreApplication::translate("rq817::MainWindow", "&Traffic..."));
        aprs->setTitle(QCoreApplication::translate("rq817::MainWindow", "&APRS"));
        symbol->setText(QCoreApplication::translate("rq817::MainWindow", "&Symbol..."));
        positionItem->setText(QCoreApplication::translate("rq817::MainWindow", "&Position..."));
        frequencies->setText(QCoreApplication::translate("rq817::MainWindow", "&Frequencies..."));
        help->setTitle(QCoreApplication::translate("rq817::MainWindow", "&Help"));
        wholeStatus->setText(
            QCoreApplication::translate("rq817::MainWindow", "&Whole status line"));
        manual->setText(QCoreApplication::translate("rq817::MainWindow", "&Manual"));
        about->setText(QCoreApplication::translate("rq817::MainWindow", "&About rq817-config"));
    });
}

} // namespace rq817
