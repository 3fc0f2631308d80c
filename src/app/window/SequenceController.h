#pragma once

#include "SequenceResult.h"
#include "Shutdown.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class QProgressBar;
class QPushButton;
class QWidget;

namespace rq817 {

class FieldControls;
class Form;
class PortBox;
class ShownValues;
class StatusLine;
class TrackerCore;
class VerifyView;
class WindowControls;
struct SessionEvent;

// Read Config (Stop while a read runs), Write Config, Verify and Exit, the progress
// bar, and leaving: Exit and closing the window, put off while a read or a write runs.
class SequenceController : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        QWidget &window;
        // The whole window, locked while a sequence or the goodbye holds the port.
        WindowControls &controls;
        TrackerCore &core;
        PortBox &port;
        FieldControls &fields;
        ShownValues &values;
        StatusLine &status;
        Questioner &questioner;
        QString portStore;
        // Ends the program at once; the window has already gone when it is called.
        std::function<void()> endProgram;
    };

    SequenceController(Form &form, Parts parts);

    QPushButton *readButton() const { return m_read; }
    QPushButton *writeButton() const { return m_write; }
    QPushButton *verifyButton() const { return m_verify; }
    QPushButton *exitButton() const { return m_exit; }

    void setReadEnabled(bool enabled);
    // What the sequences and Load Default want; a lock holds it off until it ends.
    void setWriteEnabled(bool enabled);
    // Write Config waits while a sequence holds the settings.
    void setLocked(bool locked);
    // The read and write sequences in the window's words.
    void sessionEvent(const SessionEvent &event);

    // Closing the window: whether it may go now. It waits for a write, stops a read,
    // and asks.
    bool mayClose();
    // SIGTERM, SIGHUP or Ctrl+C in the terminal: the program ends now, asking nothing
    // and sending nothing. A running read or write is stopped with its port closed.
    void endOnSignal();

private:
    void onReadClicked();
    void onWriteClicked();
    void onVerifyClicked();
    void onExitClicked();
    void afterSequence(QWidget *focused);
    void sayBackup(bool nameKept);
    void showStatusChange(const SessionEvent &event);
    // `done` of `total` steps of the running sequence; a total of 0 hides the bar.
    void showProgress(int done, int total);
    bool confirmShutdown(Leaving how, const QStringList &resultShown = {});
    bool deferShutdown(Leaving how);
    void runPendingShutdown();
    void endNow();

    Parts m_parts;
    QPushButton *m_read;
    QPushButton *m_write;
    QProgressBar *m_progress;
    QPushButton *m_exit;
    QPushButton *m_verify;
    VerifyView *m_verifyView = nullptr; // made at the first verify that finds a difference
    bool m_settingsLocked = false;      // a sequence holds the settings
    bool m_writeWanted = false;         // Write Config's state when nothing holds the settings
    bool m_backupFailureSaid = false;
    bool m_shuttingDown = false;
    bool m_ended = false;
    // Exit or closing asked for while a read or write ran: the click handler of that
    // sequence asks once it has ended, as a handler running inside its waits cannot.
    struct PendingShutdown
    {
        Leaving how;
        bool afterWrite;
    };
    std::optional<PendingShutdown> m_pendingShutdown;
};

} // namespace rq817
