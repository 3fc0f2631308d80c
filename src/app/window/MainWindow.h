#pragma once

#include "FieldControls.h"
#include "FileActions.h"
#include "FileDialogs.h"
#include "PortBox.h"
#include "ReceiveView.h"
#include "SequenceController.h"
#include "SerialDevices.h"
#include "ShownValues.h"
#include "StatusLine.h"
#include "TrackerCore.h"
#include "WindowControls.h"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;

namespace rq817 {

class AprsTools;
class Clock;
class Form;
class SerialComm;
class TrafficView;

// The one window. It puts its parts together: the form and its fields, the port box,
// the status line, the sequences and leaving, the files, the APRS tools, the menus.
// What happens on start-up, on a click or at shut-down lives in the app library and
// talks to the window as WindowControls.
class MainWindow : public QWidget, public WindowControls, public ReceiveView
{
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("RQ817 APRS Tracker Config");

    struct Services
    {
        // The port to talk through; nullptr for the system's serial ports.
        SerialComm *comm;
        const SerialDeviceLister &devices;
        Questioner &questioner;
        FileDialogs &files;
        // Tells of devices that came or went; nullptr for no watch.
        SerialDeviceWatch *deviceWatch;
        QString portStore;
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

    QString text(Field f) const override { return m_fields->text(f); }
    void setText(Field f, const QString &text) override { m_fields->setText(f, text); }
    int state(Field f) const override { return m_fields->state(f); }
    void setState(Field f, int state) override { m_fields->setState(f, state); }
    bool isEnabled(Field f) const override { return m_fields->isEnabled(f); }
    void setEnabled(Field f, bool enabled) override { m_fields->setEnabled(f, enabled); }
    void addItems(Field f, const QStringList &items) override { m_fields->addItems(f, items); }
    void setCaptionEnabled(Field f, bool on) override { m_fields->setCaptionEnabled(f, on); }
    void setPlaceholder(Field f, const QString &text) override
    {
        m_fields->setPlaceholder(f, text);
    }

    QString portText() const override { return m_port->text(); }
    void setPortText(const QString &text) override { m_port->setText(text); }
    void addPortItem(const QString &name, const QString &note) override
    {
        m_port->addItem(name, note);
    }
    void clearPortItems() override { m_port->clearItems(); }
    QString status() const override { return m_statusLine->text(); }
    void setStatus(const QString &text) override { m_statusLine->setText(text); }
    void setStatusText(const StatusText &text) override { m_statusLine->setParts(text); }

    void setReadEnabled(bool enabled) override { m_sequences->setReadEnabled(enabled); }
    void setWriteEnabled(bool enabled) override { m_sequences->setWriteEnabled(enabled); }
    void setSettingsLocked(bool locked) override;
    void sessionEvent(const SessionEvent &event) override { m_sequences->sessionEvent(event); }

    void showVersion(const QString &text) override { m_version->setText(text); }

    // The end of start-up: scans the system's serial devices, or waits for the scan
    // the shown window began, and offers the ports. The window does it by itself as
    // soon as its scan is done, and before anything that uses a port.
    void finishStartup() { m_port->finishStartup(); }
    // A fresh look at the serial devices: done when the port list opens and when the
    // device watch tells of a change.
    void refreshPorts() { m_port->refresh(); }

    // The port's traffic in a window of its own, made the first time it is asked for.
    void showTraffic();
    // What crossed the port, as the traffic view shows it.
    TrafficLog &traffic() { return m_core->traffic(); }
    // The receive state the sequences share with the receive handler.
    ReceiveHandler &receiver() { return m_core->receiver(); }

    // Ctrl+Z and Ctrl+Shift+Z, as the Edit menu has them.
    void undo() { m_values->undo(); }
    void redo() { m_values->redo(); }
    bool hasHandEdits() const { return m_values->hasHandEdits(); }
    // Shows the settings of a file, as Open File does once a file is chosen.
    void openSettingsFileAt(const QString &path) { m_files->openAt(path); }

    // SIGTERM, SIGHUP or Ctrl+C in the terminal: the program ends now, asking nothing
    // and sending nothing.
    void endOnSignal() { m_sequences->endOnSignal(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Services m_services;
    Form *m_form;
    FieldControls *m_fields;
    std::unique_ptr<TrackerCore> m_core;
    PortBox *m_port = nullptr;
    StatusLine *m_statusLine = nullptr;
    ShownValues *m_values = nullptr;
    SequenceController *m_sequences = nullptr;
    FileActions *m_files = nullptr;
    AprsTools *m_aprs = nullptr;
    QPushButton *m_loadDefault = nullptr;
    TrafficView *m_trafficView = nullptr;
    QLabel *m_version = nullptr;
};

} // namespace rq817
