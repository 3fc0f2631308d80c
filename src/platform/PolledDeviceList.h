#pragma once

#include "SerialDevices.h"

#include <QStringList>
#include <QTimer>
#include <functional>
#include <utility>

namespace rq817 {

// For a system that tells of no arrivals: the device list is read every `intervalMs`,
// and the watch says it changed when a reading differs from the one before.
struct PolledDeviceList
{
    QTimer poll;
    QStringList present;

    void start(SerialDeviceWatch *watch, std::function<QStringList()> read, int intervalMs)
    {
        present = read();
        poll.setInterval(intervalMs);
        QObject::connect(&poll, &QTimer::timeout, watch, [this, watch, read = std::move(read)] {
            QStringList now = read();
            if (now == present)
                return;
            present = std::move(now);
            Q_EMIT watch->changed();
        });
        poll.start();
    }
};

} // namespace rq817
