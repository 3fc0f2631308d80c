// The [Ports] map: a settings file and a device list built from the input, then
// naming, looking up and choosing ports.
//
// Every device path, in the file and in the list, is one of a few paths in the
// scratch folder: character devices made with mknod under a major number left for
// local use (no driver answers it, so nothing could ever reach hardware through
// them; where mknod is not allowed they are plain files), a plain file, a folder,
// links to all of these, a dangling link and paths that do not exist. Nothing here
// opens a device, nor does the code under test.
//
// Checked:
// - assignNewDevices keeps every entry there was and adds entries only as COM1 to
//   COM16: each the lowest free number whatever the order of the list, each under
//   the device's stable name where it has one, each found again by
//   devicePathForPort, none naming a device another entry names. Afterwards every
//   listed device is named unless all sixteen numbers are taken, and running it
//   again changes nothing;
// - portNumberForDevice gives a number from 1 to 16 whose entry reaches the typed
//   device, the same again on a second call, or refuses saying why and leaves the
//   file as it was; choosePort follows it for a path;
// - describePort names the entry's path, or says the name has no device;
// - choosePort takes "COM..." as it stands and anything else as COM1.
#include "FuzzSupport.h"
#include "IniFile.h"
#include "PortNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace rq817;
using rq817::fuzz::printable;

namespace {

const QString Ports = QStringLiteral("Ports");

// Majors 60 to 63 are set aside for local and experimental use: no driver claims them.
constexpr unsigned LocalMajor = 60;

struct Pool
{
    QString folder;
    QStringList paths; // every path the input may name
};

const Pool &pool()
{
    static const Pool p = [] {
        Pool p;
        p.folder = fuzz::scratchFolder() + QStringLiteral("/ports");
        const QString dev = p.folder + QStringLiteral("/dev");
        const QString byId = p.folder + QStringLiteral("/by-id");
        QDir().mkpath(dev);
        QDir().mkpath(byId);
        QDir().mkpath(dev + QStringLiteral("/folder"));

        const QStringList devices = {QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1"),
                                     QStringLiteral("ttyS0")};
        for (int i = 0; i < devices.size(); ++i) {
            const QByteArray path = QFile::encodeName(dev + QLatin1Char('/') + devices[i]);
            if (::mknod(path.constData(), S_IFCHR | 0600, makedev(LocalMajor, i)) != 0) {
                if (i == 0)
                    std::fprintf(stderr, "mknod is not allowed here: with no character "
                                         "device, portNumberForDevice can only refuse.\n");
                fuzz::writeBytes(QFile::decodeName(path), {});
            }
        }
        fuzz::writeBytes(dev + QStringLiteral("/plain"), "not a device");

        const struct
        {
            const char *link;
            const char *target;
        } links[] = {
            {"usb-0", "../dev/ttyUSB0"}, {"usb-1", "../dev/ttyUSB1"},
            {"usb-0-again", "usb-0"},    {"usb-plain", "../dev/plain"},
            {"usb-gone", "../dev/gone"}, {"usb-folder", "../dev/folder"},
        };
        for (const auto &l : links)
            QFile::link(QString::fromLatin1(l.target), byId + QLatin1Char('/') + l.link);

        for (const char *name : {"ttyUSB0", "ttyUSB1", "ttyS0", "plain", "folder", "gone"})
            p.paths << dev + QLatin1Char('/') + QLatin1String(name);
        for (const auto &l : links)
            p.paths << byId + QLatin1Char('/') + QLatin1String(l.link);
        // Spelled another way, still the same file.
        p.paths << dev + QStringLiteral("/../dev/ttyUSB0") << dev + QStringLiteral("//ttyS0");
        return p;
    }();
    return p;
}

QString canonical(const QString &path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

bool isCharDevice(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

// Input text without what could break a line of the file, turn a key into an
// entry or a value into a path outside the scratch folder.
QString tame(const std::string &bytes)
{
    QString s = QString::fromStdString(bytes);
    for (const QChar bad : {u'\n', u'\r', u'=', u'/'})
        s.remove(bad);
    return s;
}

QString pathFrom(FuzzedDataProvider &input)
{
    const Pool &p = pool();
    const int choice = input.ConsumeIntegralInRange<int>(0, p.paths.size());
    if (choice < p.paths.size())
        return p.paths[choice];
    // A path that does not exist, whatever its name. No device path ends in white
    // space, which the settings file would not keep.
    return p.folder + QStringLiteral("/none/") +
           tame(input.ConsumeRandomLengthString(12)).trimmed();
}

QByteArray settingsFileFrom(FuzzedDataProvider &input)
{
    QByteArray file;
    const QByteArray end = input.ConsumeBool() ? "\r\n" : "\n";
    if (input.ConsumeBool())
        file += "[RUDEdar]" + end + "par5=COM3" + end + end;
    const char *headers[] = {"[Ports]", "[ports]", " [PORTS] ", "[Ports] ; the port map"};
    file += headers[input.ConsumeIntegralInRange<int>(0, 3)] + end;

    const int entries = input.ConsumeIntegralInRange<int>(0, 24);
    for (int i = 0; i < entries && input.remaining_bytes() > 0; ++i) {
        const int style = input.ConsumeIntegralInRange<int>(0, 9);
        const int n = input.ConsumeIntegralInRange<int>(0, 20);
        QString key;
        switch (style) {
        case 0:
            key = QStringLiteral("COM0%1").arg(n);
            break;
        case 1:
            key = QStringLiteral("COM %1").arg(n);
            break;
        case 2:
            key = QStringLiteral("com%1").arg(n);
            break;
        case 3:
            key = QStringLiteral(" Com%1 ").arg(n);
            break;
        case 4:
            key = tame(input.ConsumeRandomLengthString(12));
            break;
        case 5:
            file += "; a note" + end;
            break;
        case 6:
            file += end;
            break;
        default:
            key = QStringLiteral("COM%1").arg(n);
            break;
        }
        if (key.isEmpty())
            continue;
        // One call to the input per statement: the order they take bytes in is fixed.
        QString value;
        if (input.ConsumeIntegralInRange<int>(0, 7) != 0) {
            value = pathFrom(input);
            if (input.ConsumeBool())
                value += QStringLiteral("  "); // read back trimmed
        }
        const char *equals = input.ConsumeBool() ? " = " : "=";
        file += key.toUtf8() + equals + value.toUtf8() + end;
    }
    // Only the first [Ports] counts; a second one must change nothing.
    if (input.ConsumeBool())
        file += end + "[Ports]" + end + "COM1=" + pool().paths.first().toUtf8() + end;
    if (input.ConsumeBool())
        file.chop(end.size()); // no line end after the last line
    return file;
}

QList<SerialDeviceInfo> devicesFrom(FuzzedDataProvider &input)
{
    QList<SerialDeviceInfo> devices;
    const int count = input.ConsumeIntegralInRange<int>(0, 20);
    QSet<QString> systemPaths;
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        SerialDeviceInfo d;
        d.systemLocation = pathFrom(input);
        if (input.ConsumeBool())
            d.stableLocation = pathFrom(input);
        d.description = tame(input.ConsumeRandomLengthString(8));
        // The system lists each device once.
        if (!systemPaths.contains(d.systemLocation))
            devices << d;
        systemPaths << d.systemLocation;
    }
    return devices;
}

// The [Ports] section as the functions under test read it: each COMn number an
// entry takes, and every path that an entry names, through the path or its target.
struct PortsView
{
    QSet<int> taken;
    QSet<QString> named;
    QString entry[LastPortNumber + 1]; // devicePathForPort, by number

    // Only keys that a lookup of COMn finds count ("COM3", "com3", "COM17", not "COM03"
    // or "COM 3"), each by its first entry; an empty entry names nothing.
    explicit PortsView(const QString &file)
    {
        static const QRegularExpression lookedUp(QStringLiteral("^COM([1-9][0-9]{0,8})$"),
                                                 QRegularExpression::CaseInsensitiveOption);
        QSet<int> seen;
        for (const QString &key : iniKeys(Ports, file)) {
            const QRegularExpressionMatch match = lookedUp.match(key);
            if (!match.hasMatch())
                continue;
            const int n = match.captured(1).toInt();
            if (seen.contains(n))
                continue;
            seen << n;
            const QString path = readIniValue(Ports, key, file);
            if (path.isEmpty())
                continue;
            taken << n;
            named << path << canonical(path);
        }
        for (int n = FirstPortNumber; n <= LastPortNumber; ++n)
            entry[n] = devicePathForPort(n, file);
    }

    bool names(const QString &path) const
    {
        return named.contains(path) || named.contains(canonical(path));
    }

    bool allTaken() const
    {
        for (int n = FirstPortNumber; n <= LastPortNumber; ++n) {
            if (!taken.contains(n))
                return false;
        }
        return true;
    }
};

QByteArray describe(const QList<SerialDeviceInfo> &devices)
{
    QByteArray out;
    for (const SerialDeviceInfo &d : devices)
        out += "\n    " + printable(d.systemLocation) + " | " + printable(d.stableLocation);
    return out;
}

QString usedPath(const SerialDeviceInfo &d)
{
    return d.stableLocation.isEmpty() ? d.systemLocation : d.stableLocation;
}

void checkAssign(const QList<SerialDeviceInfo> &devices, const QString &file)
{
    const QByteArray before = fuzz::readBytes(file);
    const PortsView old(file);
    const QStringList keysBefore = iniKeys(Ports, file);
    QStringList valuesBefore;
    for (const QString &key : keysBefore)
        valuesBefore << readIniValue(Ports, key, file);

    assignNewDevices(devices, file);

    const QByteArray after = fuzz::readBytes(file);
    const PortsView now(file);
    const QByteArray what = "assignNewDevices over" + describe(devices) + "\n  turned \"" +
                            printable(before) + "\"\n  into \"" + printable(after) + "\"";

    // Entries that named a device still do.
    for (int i = 0; i < keysBefore.size(); ++i) {
        if (!valuesBefore[i].isEmpty())
            FUZZ_CHECK(readIniValue(Ports, keysBefore[i], file) == valuesBefore[i], what);
    }
    QStringList keysAfter = iniKeys(Ports, file);
    for (const QString &key : keysBefore)
        keysAfter.removeOne(key);
    for (const QString &key : keysAfter) {
        const auto n = usableComNumber(key);
        FUZZ_CHECK(n && key == portName(*n), what + "\n  added the key " + printable(key));
    }

    // New entries: the lowest free numbers, each naming a listed device of its own
    // under the name it is used by.
    QList<int> added;
    QSet<QString> newlyNamed;
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n) {
        if (now.entry[n] == old.entry[n])
            continue;
        const QString path = now.entry[n];
        FUZZ_CHECK(old.entry[n].isEmpty() && !old.taken.contains(n),
                   what + "\n  changed COM" + QByteArray::number(n));
        added << n;
        FUZZ_CHECK(std::any_of(devices.cbegin(), devices.cend(),
                               [&path](const SerialDeviceInfo &d) { return usedPath(d) == path; }),
                   what + "\n  named no listed device: " + printable(path));
        FUZZ_CHECK(!old.names(path), what + "\n  named again: " + printable(path));
        for (const QString &p : {path, canonical(path)}) {
            FUZZ_CHECK(!newlyNamed.contains(p), what + "\n  named twice: " + printable(path));
        }
        newlyNamed << path << canonical(path);
    }
    int free = FirstPortNumber;
    for (int n : added) {
        while (old.taken.contains(free))
            ++free;
        FUZZ_CHECK(n == free, what + "\n  COM" + QByteArray::number(n) + " is not the lowest free");
        ++free;
    }

    if (!now.allTaken()) {
        for (const SerialDeviceInfo &d : devices) {
            FUZZ_CHECK(now.names(usedPath(d)) || now.names(d.systemLocation),
                       what + "\n  left unnamed: " + printable(d.systemLocation));
        }
    }

    assignNewDevices(devices, file);
    FUZZ_CHECK(fuzz::readBytes(file) == after,
               what + "\n  and again into \"" + printable(fuzz::readBytes(file)) + "\"");

    // The system lists its devices in no fixed order: the numbers do not depend on it.
    const QString other = pool().folder + QStringLiteral("/reversed.ini");
    fuzz::writeBytes(other, before);
    QList<SerialDeviceInfo> reversed = devices;
    std::reverse(reversed.begin(), reversed.end());
    assignNewDevices(reversed, other);
    FUZZ_CHECK(fuzz::readBytes(other) == after, what + "\n  but in reverse order into \"" +
                                                    printable(fuzz::readBytes(other)) + "\"");
}

void checkTypedDevice(const QString &typed, const QString &file)
{
    const QByteArray before = fuzz::readBytes(file);
    QString why;
    const std::optional<int> n = portNumberForDevice(typed, file, &why);
    const QByteArray what =
        "portNumberForDevice(" + printable(typed) + ") in \"" + printable(before) + "\" gave ";
    if (!n) {
        FUZZ_CHECK(!why.isEmpty() && fuzz::readBytes(file) == before,
                   what + "nothing, saying \"" + printable(why) + "\"");
        FUZZ_CHECK(!isCharDevice(typed) || PortsView(file).allTaken(),
                   what + "nothing, saying \"" + printable(why) + "\"");
    } else {
        const QByteArray got =
            what + QByteArray::number(*n) + ", giving \"" + printable(fuzz::readBytes(file)) + "\"";
        FUZZ_CHECK(isCharDevice(typed) && *n >= FirstPortNumber && *n <= LastPortNumber, got);
        const QString entry = devicePathForPort(*n, file);
        FUZZ_CHECK(canonical(entry) == canonical(typed),
                   got + "\n  whose entry is \"" + printable(entry) + "\"");
        const QByteArray once = fuzz::readBytes(file);
        FUZZ_CHECK(portNumberForDevice(typed, file) == n && fuzz::readBytes(file) == once,
                   got + "\n  and something else on the second call");
    }

    const PortChoice choice = choosePort(typed, file);
    FUZZ_CHECK(choice.port == (n ? portName(*n) : QString()) && choice.problem.isEmpty() == !!n,
               "choosePort(" + printable(typed) + ") gave " + printable(choice.port) + " / " +
                   printable(choice.problem));
}

void checkDescription(int n, const QList<SerialDeviceInfo> &devices, const QString &file,
                      const QString &ownDevice)
{
    const QString path = devicePathForPort(n, file);
    const PortDescription d = describePort(n, file, devices, ownDevice);
    const QByteArray what = "describePort(" + QByteArray::number(n) + ") of " + printable(path) +
                            ": " + printable(d.text) + " / " + printable(d.details);
    if (path.isEmpty()) {
        FUZZ_CHECK(d.text == portName(n) + QStringLiteral(" has no device") && d.details == d.text,
                   what);
    } else {
        FUZZ_CHECK(d.text.startsWith(path) && !d.details.isEmpty(), what);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString file = pool().folder + QStringLiteral("/RUDEdar.ini");
    fuzz::writeBytes(file, settingsFileFrom(input));
    const QList<SerialDeviceInfo> devices = devicesFrom(input);

    checkAssign(devices, file);
    checkTypedDevice(pathFrom(input), file);
    const int described = input.ConsumeIntegralInRange<int>(FirstPortNumber, LastPortNumber);
    checkDescription(described, devices, file, input.ConsumeBool() ? pathFrom(input) : QString());

    // A port name from the box: "COM" and the number, blanks around it allowed. As a
    // [Ports] key, only a number from 1 to nine digits.
    const int n = input.ConsumeIntegral<int>();
    for (const QString &name : {portName(n), QStringLiteral("COM %1 ").arg(n)})
        FUZZ_CHECK(storedComNumber(name) == n, printable(name));
    const bool keyForm = n >= 1 && n <= 999999999;
    FUZZ_CHECK(comNumber(portName(n)) == (keyForm ? std::optional<int>(n) : std::nullopt),
               printable(portName(n)));
    const QString typed = tame(input.ConsumeRandomLengthString(16));
    const PortChoice choice = choosePort(typed, file);
    FUZZ_CHECK(choice.problem.isEmpty() &&
                   choice.port ==
                       (typed.startsWith(QLatin1String("COM")) ? typed : QStringLiteral("COM1")),
               "choosePort(" + printable(typed) + ") gave " + printable(choice.port));
    return 0;
}
