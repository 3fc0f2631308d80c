/*
 * Keeps the chosen port and its line settings as eight text entries in one section of an ini file,
 * and reads back the four that opening the port needs. Both writing functions end in a single
 * writeIniEntries call with the same keys in the same order: one takes ready texts, the other
 * builds them from commSettingsFor and TrackerLine. Reading goes from a snapshot through
 * commSettingsOf, which turns the numeric entries into optionals, so a missing or unreadable
 * number stays distinct from zero.
 */
#include "PortStore.h"

#include "IniFile.h"
#include "UserFolders.h"

namespace rq817 {

QString portStorePath()
{
    return portStoreFolder() + QStringLiteral("/RUDEdar.ini");
}

FileOutcome writeCommSettings(const QString &portStore, const QString &portNo,
                              const QString &baudRate, const QString &stopBits,
                              const QString &parity, const QString &dataBits,
                              const QString &flowControl, const QString &inBuff,
                              const QString &outBuff)
{
    return writeIniEntries(CommSettingsSection,
                           {{QStringLiteral("par5"), portNo},
                            {QStringLiteral("par4"), baudRate},
                            {QStringLiteral("par1"), stopBits},
                            {QStringLiteral("par3"), parity},
                            {QStringLiteral("par2"), dataBits},
                            {QStringLiteral("par0"), flowControl},
                            {QStringLiteral("InBuff"), inBuff},
                            {QStringLiteral("OutBuff"), outBuff}},
                           portStore);
}

namespace {

constexpr int TrackerBufferBytes = 2048;

// toInt reports failure for an empty or null text, a word or a number beyond int, and each becomes
// nullopt; "0" gives 0, not nullopt.
std::optional<int> number(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

CommSettings commSettingsOf(const IniSnapshot &portStore)
{
    const QList<IniEntry> section = portStore.entries(CommSettingsSection);
    // Each key as readIniValue finds it, the first of its name.
    auto read = [&](const char *key) {
        for (const IniEntry &entry : section) {
            if (entry.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
                return entry.value;
        }
        // Null for a missing entry: number() makes nullopt of it, and a missing port reads as an
        // empty text.
        return QString();
    };
    // Filled by position, in the order of CommSettings' fields: both buffers have the same type,
    // so swapping them would compile unnoticed.
    return {read("par5"), number(read("par0")), number(read("InBuff")), number(read("OutBuff"))};
}

CommSettings readCommSettings(const QString &portStore)
{
    return commSettingsOf(readIniFile(portStore));
}

CommSettings commSettingsFor(const QString &port)
{
    // All three numbers are set here; storePortChoice dereferences them without a check and relies
    // on it.
    return {port, handshakingCode(Handshaking::None), TrackerBufferBytes, TrackerBufferBytes};
}

FileOutcome storePortChoice(const QString &portStore, const QString &port, IniSnapshot *after)
{
    const CommSettings comm = commSettingsFor(port);
    const LineSettings &line = TrackerLine;
    // One write of all eight: a program reading the file in between never sees a new
    // port with old line settings, and another program storing at the same time
    // cannot slip its copy of the file between two of them.
    return writeIniEntries(CommSettingsSection,
                           {{QStringLiteral("par5"), comm.port},
                            {QStringLiteral("par4"), QString::number(line.baud)},
                            {QStringLiteral("par1"), stopBitsText(line.stopBits)},
                            {QStringLiteral("par3"), parityLetter(line.parity)},
                            {QStringLiteral("par2"), QString::number(int(line.dataBits))},
                            {QStringLiteral("par0"), QString::number(*comm.handshaking)},
                            {QStringLiteral("InBuff"), QString::number(*comm.inBufferBytes)},
                            {QStringLiteral("OutBuff"), QString::number(*comm.outBufferBytes)}},
                           portStore, MaxIniFileBytes, after);
}

} // namespace rq817
