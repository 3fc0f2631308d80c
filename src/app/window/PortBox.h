#pragma once

#include "SerialDevices.h"

#include <QObject>
#include <future>

class QComboBox;

namespace rq817 {

class Form;
class FolderWatch;
class MessageLabel;
class TrackerCore;
class WindowControls;

// The port box, the label under it that tells what its port's device is, and the
// looks at the system's serial devices that fill it.
class PortBox : public QObject
{
    Q_OBJECT
public:
    // `window` is what start-up offers the ports through.
    PortBox(Form &form, WindowControls &window, TrackerCore &core,
            const SerialDeviceLister &devices, QString portStore);
    ~PortBox() override;

    QString text() const;
    void setText(const QString &text);
    void addItem(const QString &name, const QString &adapter);
    void clearItems();
    void setLocked(bool locked);

    // Asking the system for its serial devices takes tens of milliseconds, as long as
    // making the window: it begins once the window is shown, and the ports are offered
    // as soon as it is done.
    void scanDevices();
    // The end of start-up: waits for the scan, or makes it, and offers the ports.
    void finishStartup();
    bool offered() const { return m_offered; }
    // A fresh look at the serial devices: new ones are named and offered, and the
    // label tells which entry was just plugged in.
    void refresh();
    // The label follows the box's text and what is known of its device.
    void showDevice();
    // Once a sequence has ended: a look put off while it held the port is taken now.
    void afterSequence();

private:
    WindowControls &m_window;
    TrackerCore &m_core;
    const SerialDeviceLister &m_devices;
    QString m_portStore;
    QComboBox *m_box;
    MessageLabel *m_device;
    FolderWatch *m_entries; // the port store's folder
    std::future<QList<SerialDeviceInfo>> m_scan;
    bool m_offered = false;
    QList<SerialDeviceInfo> m_deviceList;
    QString m_justPlugged;               // the COMn of the adapter the last fresh look found new
    bool m_refreshAfterSequence = false; // devices came or went while a sequence ran
};

} // namespace rq817
