#pragma once

#include "AprsSymbols.h"
#include "EditHistory.h"
#include "FieldTable.h"
#include "FileDialogs.h"
#include "PortOpening.h"
#include "ReceiveView.h"
#include "SequenceResult.h"
#include "SerialDevices.h"
#include "Shutdown.h"
#include "WindowControls.h"

#include <QWidget>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;
class QProgressBar;
class QPushButton;

namespace rq817 {

class Clock;
class SerialComm;

// The one window: every setting in a control of its own, the port box and the
// buttons. It owns widgets and wiring only; what happens on start-up, on a click
// or at shut-down lives in the app library and talks to it as WindowControls.
class MainWindow : public QWidget, public WindowControls, public ReceiveView
{
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("RQ817 APRS Tracker Config");
    // Asked before a read, Load Default or a file opened replaces values changed by
    // hand.
    static QString handEditsQuestion()
    {
        return tr("The settings shown were changed by hand and are neither written nor "
                  "saved. Replace them?");
    }
    // Said under Exit's or closing's question when leaving would drop values changed
    // by hand: one question, whose Yes leaves and drops them.
    static QString droppedEditsNote()
    {
        return tr("The settings shown were changed by hand and are neither written nor "
                  "saved: leaving drops them.");
    }

    struct Services
    {
        // The port to talk through; nullptr for the system's serial ports.
        SerialComm *comm;
        const SerialDeviceLister &devices;
        Questioner &questioner;
        FileDialogs &files;
        // Tells of devices that came or went; nullptr for no watch.
        SerialDeviceWatch *deviceWatch;
        QString settingsFile;
        // Ends the program at once; the window has already gone when it is called.
        std::function<void()> endProgram;
        // Where every successful read is kept; empty keeps none.
        QString backupFolder;
        // What the read's and the write's pauses run on.
        Clock &clock;
        // The list of settings files used last; empty keeps none.
        QString recentFilesList{};
        // Where the language chosen in the window is remembered; empty remembers none.
        QString preferencesFile{};
    };

    explicit MainWindow(Services services, QWidget *parent = nullptr);
    ~MainWindow() override;

    QString text(Field f) const override;
    void setText(Field f, const QString &text) override;
    int state(Field f) const override;
    void setState(Field f, int state) override;
    bool isEnabled(Field f) const override;
    void setEnabled(Field f, bool enabled) override;
    void addItems(Field f, const QStringList &items) override;

    QString portText() const override;
    void setPortText(const QString &text) override;
    void addPortItem(const QString &name, const QString &adapter) override;
    void clearPortItems() override;
    QString status() const override;
    void setStatus(const QString &text) override;
    void setStatusText(const StatusText &text) override;
    void setCaptionEnabled(Field f, bool enabled) override;
    void setPlaceholder(Field f, const QString &text) override;

    void setReadEnabled(bool enabled) override;
    void setWriteEnabled(bool enabled) override;
    void setSettingsLocked(bool locked) override;
    void sessionEvent(const SessionEvent &event) override;

    void appendRawLog(const QByteArray &bytes) override;
    void showVersion(const QString &text) override;

    // The raw receive log as kept: its recent end.
    const QByteArray &rawLog() const { return m_rawLog; }

    // The end of start-up: scans the system's serial devices, or waits for the scan
    // the shown window began, and offers the ports. The window does it by itself as
    // soon as its scan is done, and before anything that uses a port.
    void finishStartup();

    // A fresh look at the serial devices: new ones are named and offered, and the
    // label beside the port box tells which entry was just plugged in. Done when the
    // port list opens and when the device watch tells of a change.
    void refreshPorts();

    // The port's traffic in a window of its own, made the first time it is asked for.
    void showTraffic();

    // What crossed the port, as the traffic view shows it.
    class TrafficLog &traffic();

    // The receive state the sequences share with the receive handler.
    class ReceiveHandler &receiver();

    // Ctrl+Z and Ctrl+Shift+Z: the values shown before the last fill or hand edit, and
    // back again.
    void undo();
    void redo();
    // Whether the values shown were changed by hand since they were last filled in,
    // saved or written.
    bool hasHandEdits() const;

    // Shows the settings of a file, as Open File does once a file is chosen; a file
    // that cannot be used is said and changes nothing.
    void openSettingsFileAt(const QString &path);

    // SIGTERM, SIGHUP or Ctrl+C in the terminal: the program ends now, asking nothing
    // and sending nothing. A running read or write is stopped with its port closed.
    void endOnSignal();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildField(const FieldRow &field);
    template <typename Control, typename... Args>
    Control *make(const QString &control, Args &&...args);
    QLabel *plainLabel(const QString &text, const QString &control);
    void setFocusOrder();
    void scanDevices();
    void onExitClicked();
    void onReadClicked();
    void onWriteClicked();
    void buildVerify();
    void onVerifyClicked();
    void afterSequence(QWidget *focused);
    void noteHandChange(Field f, bool typing);
    void fill(const std::function<void()> &apply, const ValuesOrigin &origin);
    void showHistoryStep(const EditHistory::Step *step);
    void showValuesOrigin();
    bool mayReplaceHandEdits(const QString &question = handEditsQuestion());
    void sayBackup(bool nameKept);
    // `done` of `total` steps of the running sequence; a total of 0 hides the bar.
    void showProgress(int done, int total);
    void saveSettingsFile(const QString &suggestedName);
    void openSettingsFile();
    void buildRecentFiles();
    void fillRecentFiles();
    void noteUsedFile(const QString &path, const StatusText &done);
    QString fileFolder() const;
    QString saveFolder() const;
    bool confirmShutdown(Leaving how, const QStringList &resultShown = {});
    bool deferShutdown(Leaving how);
    void runPendingShutdown();
    void endNow();
    void updatePortDevice();
    void setTitleLook(const QColor &colour, bool underline);
    // The APRS tools: the symbol picker, the frequencies by region, the notes line.
    void buildAprsTools();
    void pickSymbol();
    QMenu *frequencyMenu(QWidget *parent);
    void showAprsState();
    void showSymbol(const std::optional<AprsSymbol> &symbol, const QString &description);
    void buildPositionTools();
    void buildLanguageMenu(QWidget *background);
    void openFrequencyMenu();
    // Every function of the window in its menu bar, above the form.
    void buildMenuBar();
    void showManual();
    void showAbout();
    void showStatusChange(const SessionEvent &event);

    Services m_services;
    QWidget *m_form = nullptr; // the form as designed, every setting and button on it
    QMenu *m_languageMenu = nullptr;
    std::unique_ptr<class TrackerCore> m_core;
    QPushButton *m_read = nullptr;
    QPushButton *m_write = nullptr;
    QPushButton *m_loadDefault = nullptr;
    QPushButton *m_openFile = nullptr;
    class TrafficView *m_trafficView = nullptr;
    QPushButton *m_verify = nullptr;
    class VerifyView *m_verifyView = nullptr; // made at the first verify that finds a difference
    class SmartBeaconingPlot *m_smartBeaconingPlot = nullptr;
    QPushButton *m_saveFile = nullptr;
    QToolButton *m_recentFiles = nullptr;
    QProgressBar *m_progress = nullptr;
    class FrameStyle *m_frameStyle;
    QHash<QString, QWidget *> m_frames;
    std::array<QWidget *, FieldCount> m_fields{};
    std::array<QWidget *, FieldCount> m_captions{};
    QButtonGroup *m_outputGroup = nullptr;
    QComboBox *m_port = nullptr;
    class MessageLabel *m_portDevice = nullptr;
    class StatusLine *m_statusLine = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_origin = nullptr;
    QPushButton *m_symbolPicker = nullptr;
    QLabel *m_aprsNotes = nullptr;
    QLineEdit *m_rawLogBox = nullptr;
    QByteArray m_rawLog;
    QTimer *m_rawLogFlush = nullptr;
    QString m_fileFolder; // of the last file opened or saved
    QString m_saveFolder; // of the last file saved
    std::future<QList<SerialDeviceInfo>> m_deviceScan;
    bool m_portsOffered = false;
    QList<SerialDeviceInfo> m_deviceList;
    QString m_justPlugged;               // the COMn of the adapter the last fresh look found new
    bool m_refreshAfterSequence = false; // devices came or went while a sequence ran
    class FolderWatch *m_portEntries = nullptr; // the settings file's folder
    std::unique_ptr<EditHistory> m_history;     // made once start-up has filled the lists
    bool m_filling = false;                     // the program, not the user, sets values
    bool m_settingsLocked = false;              // a sequence holds the settings
    bool m_writeWanted = false; // Write Config's state when nothing holds the settings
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
