#include "PortEntry.h"

#include "IniFile.h"
#include "PortNames.h"
#include "PortStore.h"
#include "SerialDevices.h"

#include <QFileInfo>
#include <optional>

namespace rq817::sim {
namespace {

// The entry a lookup of COMn finds: the first whose key is COMn, whatever its case.
std::optional<QString> entryFor(const QList<IniEntry> &section, int number)
{
    for (const IniEntry &entry : section) {
        if (entry.key.compare(portName(number), Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return std::nullopt;
}

bool isGonePseudoTerminal(const QString &path)
{
    return path.startsWith(QLatin1String("/dev/pts/")) && !QFileInfo::exists(path);
}

// Whether the simulator on `devicePath` may be entered under a name whose entry is
// `entry`, and what that entry names if not.
bool mayTake(const std::optional<QString> &entry, const QString &devicePath)
{
    return !entry || entry->isEmpty() || isGonePseudoTerminal(*entry) ||
           finalDevicePath(*entry) == finalDevicePath(devicePath);
}

} // namespace

PortEntryOutcome enterAsPort(int number, const QString &devicePath, const QString &portStore)
{
    const QString name = portName(number);
    std::optional<QString> replaced; // a gone terminal the entry named
    std::optional<QString> owner;    // the other device the entry names
    std::optional<int> free;         // the lowest name the simulator could take instead
    const auto choose = [&](const QList<IniEntry> &section) -> QList<IniEntry> {
        // Asked again under the lock: only what that reading finds counts.
        replaced.reset();
        owner.reset();
        free.reset();
        const std::optional<QString> entry = entryFor(section, number);
        if (!mayTake(entry, devicePath)) {
            owner = *entry;
            for (int n = FirstPortNumber; n <= LastPortNumber && !free; ++n) {
                if (mayTake(entryFor(section, n), devicePath))
                    free = n;
            }
            return {};
        }
        if (entry && isGonePseudoTerminal(*entry))
            replaced = *entry;
        return {{name, devicePath}};
    };
    if (const FileOutcome entered = updateIniSection(PortsSection, portStore, choose); !entered) {
        return {PortEntryOutcome::Result::NotWritten,
                QStringLiteral("%1 cannot be entered in %2: %3.")
                    .arg(name, portStore, entered.reason())};
    }
    if (owner) {
        const QString held =
            QFileInfo::exists(*owner)
                ? QStringLiteral("%1 already names %2 in the [Ports] section of %3")
                      .arg(name, *owner, portStore)
                : QStringLiteral("%1 is kept for %2 in the [Ports] section of %3, a device "
                                 "not there now that may come back")
                      .arg(name, *owner, portStore);
        const QString instead =
            free ? QStringLiteral("%1 is free: use --name %1.").arg(portName(*free))
                 : QStringLiteral("%1 to %2 all name other devices: remove a line no longer "
                                  "needed.")
                       .arg(portName(FirstPortNumber), portName(LastPortNumber));
        return {PortEntryOutcome::Result::Taken,
                QStringLiteral("%1; the simulator takes no other device's name. %2")
                    .arg(held, instead)};
    }
    QString message = QStringLiteral("entered as %1 in %2").arg(name, portStore);
    if (replaced)
        message += QStringLiteral(" (in place of %1, which is gone)").arg(*replaced);
    return {PortEntryOutcome::Result::Entered, message, number};
}

PortEntryOutcome enterAsFirstFreePort(const QString &devicePath, const QString &portStore)
{
    // Chosen from the file as it is; enterAsPort takes the name under the lock, and
    // should another program have taken it meanwhile, the choice is made again.
    for (int tries = 0; tries < LastPortNumber; ++tries) {
        const QList<IniEntry> section = iniEntries(PortsSection, portStore);
        std::optional<int> free;
        for (int n = FirstPortNumber; n <= LastPortNumber && !free; ++n) {
            if (mayTake(entryFor(section, n), devicePath))
                free = n;
        }
        if (!free)
            break;
        PortEntryOutcome entered = enterAsPort(*free, devicePath, portStore);
        if (entered.result == PortEntryOutcome::Result::Entered)
            entered.message += QStringLiteral(", the first name free: choose %1 in the program")
                                   .arg(portName(*free));
        if (entered.result != PortEntryOutcome::Result::Taken)
            return entered;
    }
    return {PortEntryOutcome::Result::Taken,
            QStringLiteral("%1 to %2 all name other devices in the [Ports] section of %3: remove "
                           "a line no longer needed.")
                .arg(portName(FirstPortNumber), portName(LastPortNumber), portStore)};
}

FileOutcome leavePort(int number, const QString &devicePath, const QString &portStore)
{
    const auto choose = [&](const QList<IniEntry> &section) -> QList<IniEntry> {
        const std::optional<QString> entry = entryFor(section, number);
        if (entry && *entry == devicePath)
            return {{portName(number), QString()}};
        return {};
    };
    return updateIniSection(PortsSection, portStore, choose);
}

} // namespace rq817::sim
