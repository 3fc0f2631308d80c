#include "PortBox.h"

#include "Accessibility.h"
#include "FieldControls.h"
#include "FolderWatch.h"
#include "Form.h"
#include "ListBox.h"
#include "MessageLabel.h"
#include "PortNames.h"
#include "SerialComm.h"
#include "Startup.h"
#include "TrackerCore.h"
#include "Translated.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace rq817 {

// The window's texts keep the context their translations are made in ("rq817::MainWindow").

PortBox::PortBox(Form &form, WindowControls &window, TrackerCore &core,
                 const SerialDeviceLister &devices, QString portStore)
    : QObject(&form)
    , m_window(window)
    , m_core(core)
    , m_devices(devices)
    , m_portStore(std::move(portStore))
    // The label follows an entry another program makes or empties (the simulator
    // started again) as soon as it is written.
    , m_entries(new FolderWatch(QFileInfo(m_portStore).absolutePath(), this))
{
    auto *box = form.make<ListBox>(QStringLiteral("portBox"), true);
    m_box = box;
    keepTranslated(box, [this] {
        nameForAssistiveTechnology(m_box, QCoreApplication::translate("rq817::MainWindow", "Port"));
        if (m_offered)
            showDevice();
    });
    connect(box, &QComboBox::currentTextChanged, this, &PortBox::showDevice);
    connect(box, &ListBox::aboutToShowPopup, this, &PortBox::refresh);

    m_device = form.make<MessageLabel>(QStringLiteral("portDeviceLabel"));
    hideFromAssistiveTechnologyWhileEmpty(m_device);
    m_device->setFont(form.smallPrint());

    connect(m_entries, &FolderWatch::changed, this, [this] {
        if (m_offered)
            showDevice();
    });
}

PortBox::~PortBox()
{
    // The scan uses the device lister and tells this box when it is done.
    if (m_scan.valid())
        m_scan.wait();
}

QString PortBox::text() const
{
    return m_box->currentText();
}

void PortBox::setText(const QString &text)
{
    m_box->setEditText(text);
}

void PortBox::addItem(const QString &name, const QString &adapter)
{
    appendKeepingText(m_box, {name});
    static_cast<ListBox *>(m_box)->setItemNote(m_box->count() - 1, adapter);
}

void PortBox::clearItems()
{
    const QString text = m_box->currentText();
    m_box->clear();
    m_box->setEditText(text);
}

void PortBox::setLocked(bool locked)
{
    m_box->setEnabled(!locked);
}

void PortBox::scanDevices()
{
    if (m_offered || m_scan.valid())
        return;
    m_scan = std::async(std::launch::async, [this] {
        auto devices = m_devices.devices();
        QMetaObject::invokeMethod(this, &PortBox::finishStartup, Qt::QueuedConnection);
        return devices;
    });
}

void PortBox::finishStartup()
{
    if (m_offered)
        return;
    scanDevices();
    m_deviceList = m_scan.get();
    m_offered = true;
    offerStartupPorts(m_window, m_deviceList, m_portStore);
    showDevice();
}

void PortBox::refresh()
{
    // The port box is locked while a sequence runs; its port is in use. The label says
    // what the device now is, and the rest is done once the sequence has ended.
    if (m_core.session().task() != TrackerSession::Task::None) {
        m_refreshAfterSequence = true;
        showDevice();
        return;
    }
    m_refreshAfterSequence = false;
    finishStartup();
    const QList<SerialDeviceInfo> before = m_deviceList;
    m_deviceList = m_devices.devices();
    refreshPorts(m_window, m_deviceList, m_portStore);

    m_justPlugged.clear();
    for (const SerialDeviceInfo &device : m_deviceList) {
        const bool known = std::any_of(before.begin(), before.end(), [&](const auto &d) {
            return d.systemLocation == device.systemLocation;
        });
        const auto number =
            known ? std::nullopt : portNumberForDevice(device.systemLocation, m_portStore);
        if (number)
            m_justPlugged = portName(*number);
    }
    // Plugged in to be used: taken at once when the box names no usable port.
    if (!m_justPlugged.isEmpty() && m_box->findText(text()) < 0)
        setText(m_justPlugged);
    showDevice();
}

void PortBox::afterSequence()
{
    if (m_refreshAfterSequence)
        refresh();
    else
        showDevice();
}

void PortBox::showDevice()
{
    m_entries->watch(); // the settings folder may have been made since
    const QString name = text();
    // The port box's text names a port as it would be stored and opened.
    const auto number = isStoredComName(name) ? storedComNumber(name) : std::nullopt;
    PortDescription port;
    if (number) {
        // The lock of our own open port is no reason to call its device busy.
        SerialComm &comm = m_core.comm();
        const QString own =
            comm.isOpen() ? devicePathForPort(comm.portNumber(), m_portStore) : QString();
        port = describePort(*number, m_portStore, m_deviceList, own);
    }
    if (!m_justPlugged.isEmpty()) {
        port.text = m_justPlugged == name
                        ? QCoreApplication::translate("rq817::MainWindow", "Just plugged in: %1")
                              .arg(port.text)
                        : QCoreApplication::translate("rq817::MainWindow", "%1 was just plugged in")
                              .arg(m_justPlugged);
    }
    m_device->setMessage(port.text);
    m_device->setDetails(port.details);
    m_box->setToolTip(port.details);
}

} // namespace rq817
