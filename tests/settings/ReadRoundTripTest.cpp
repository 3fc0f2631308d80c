// Whatever a read can show can be saved and opened again: the tracker's reply goes
// through the program's own receive handler, decoder and rules, every byte value in
// every position of every line, and the settings it leaves are saved to a file and
// parsed back.
#include "ConfigFile.h"
#include "ControlRules.h"
#include "LoadDefault.h"
#include "QtPrinters.h"
#include "ReceiveHandler.h"
#include "ReplyDecoder.h"
#include "TrackerSettings.h"
#include "TypedText.h"
#include "WireForm.h"
#include "WriteChecks.h"
#include "WriteCommands.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

using namespace rq817;

namespace {

// The settings a read leaves, starting from the factory values as a window after
// Load Default would.
class ReadSettings
{
public:
    ReadSettings() { loadDefaults(m_settings); }

    void receive(const QByteArray &bytes) { m_receiver.receive(bytes); }
    const TrackerSettings &settings() const { return m_settings; }
    const QString &version() const { return m_view.version(); }

private:
    TrackerSettings m_settings;
    ControlRules m_rules{m_settings};
    RecordedReceiveView m_view;
    ReceiveHandler m_receiver{m_settings, m_view};
};

QByteArray line(int number, const QByteArray &values)
{
    return QByteArray::number(number).rightJustified(2, '0') + ' ' + values + "\r\n";
}

// Saved and opened, every value is the one the read showed, but for a callsign's
// small letters, which open as capitals, as typing gives them.
void expectSavesAndOpensAsShown(const TrackerSettings &shown, const QByteArray &reply)
{
    SCOPED_TRACE(reply.toPercentEncoding(" ").constData());
    ConfigFile file;
    copyValues(shown, file.settings);
    ASSERT_EQ(unsavableValue(file.settings), std::nullopt);
    const auto parsed = parseConfig(toConfigJson(file));
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(parsed))
        << qPrintable(std::get<ConfigError>(parsed).message);
    const TrackerSettings &opened = std::get<ConfigFile>(parsed).settings;
    for (const FieldRow &row : fieldTable()) {
        const QString expected = row.field == Field::Callsign
                                     ? asTyped(row.field, shown.text(row.field))
                                     : shown.text(row.field);
        EXPECT_EQ(opened.text(row.field), expected) << row.name;
        EXPECT_EQ(opened.state(row.field), shown.state(row.field)) << row.name;
    }
}

// Every output of a write from these settings, in order.
QByteArrayList writeOutputs(const SettingsControls &settings)
{
    QByteArrayList out;
    for (const WriteCommand &command : writeCommands())
        out += command.build(settings);
    return out;
}

} // namespace

// A tracker whose memory holds what nobody typed: every control character a reply line
// can carry (all but the CR and LF that end it; in the binary line those too), NUL and
// DEL among them, and texts as long as a reply line gives. Its backup holds the values
// byte for byte, opens as the read showed them, and a write from it sends what a write
// straight after the read would send, or is refused alike (an SSID outside the
// tracker's 0 to 15 among the refused).
TEST(ReadRoundTrip, aCorruptedTrackerIsBackedUpAndWrittenBackAsRead)
{
    QByteArray controls;
    for (char c = 0; c < 0x20; ++c) {
        if (c != '\r' && c != '\n')
            controls += c;
    }
    controls += '\x7f';
    const QByteArray longText = controls.repeated(10); // beyond the 255 a line gives
    const struct
    {
        const char *what;
        QByteArray reply;
        bool writable;
        Field reached; // a value the reply gives, to show it reaches the values it means
        QByteArray value;
    } cases[] = {
        {"values a write takes",
         line(0, "A817" + controls) + line(1, "N\x01" + controls.left(4) + '?') + line(6, "\x1b/") +
             line(8, "0015") + line(9, longText) + line(10, longText) + line(14, "1PP") +
             line(15, "1" + controls.left(27)) + line(16, "144.6400") +
             line(18, QByteArray("\r\n\x00\x7f\x01\x1f\x00\x00\n\r\x05\x05\x10\x10", 14)),
         true, Field::StatusText, longText.left(wire::LongestReplyText)},
        {"values a write refuses",
         line(1, controls.left(7)) + line(8, controls) + line(16, controls) +
             line(18, QByteArray(14, '\xff')),
         false, Field::DelayTime, controls},
        {"an SSID the tracker cannot hold", line(1, "NOCALL\x05"), false, Field::Ssid, "-43"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ReadSettings read;
        read.receive(c.reply);
        const TrackerSettings &shown = read.settings();
        ASSERT_EQ(shown.text(c.reached), QString::fromLatin1(c.value));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("backup.json"));
        ConfigFile file;
        copyValues(shown, file.settings);
        file.trackerVersion = read.version();
        ASSERT_EQ(writeConfigFile(path, file), std::nullopt);
        const auto opened = readConfigFile(path);
        ASSERT_TRUE(std::holds_alternative<ConfigFile>(opened))
            << qPrintable(std::get<ConfigError>(opened).message);
        const ConfigFile &backup = std::get<ConfigFile>(opened);
        EXPECT_EQ(backup.trackerVersion, read.version());
        for (const FieldRow &row : fieldTable()) {
            EXPECT_EQ(backup.settings.text(row.field), shown.text(row.field)) << row.name;
            EXPECT_EQ(backup.settings.state(row.field), shown.state(row.field)) << row.name;
        }

        const auto refusal = checkForWrite(shown);
        EXPECT_EQ(!refusal, c.writable) << qPrintable(refusal ? refusal->message : QString());
        const auto backupRefusal = checkForWrite(backup.settings);
        EXPECT_EQ(backupRefusal.has_value(), refusal.has_value());
        if (refusal && backupRefusal) {
            EXPECT_EQ(backupRefusal->message, refusal->message);
        } else if (!refusal) {
            EXPECT_EQ(writeOutputs(backup.settings), writeOutputs(shown));
        }
    }
}

TEST(ReadRoundTrip, everyByteInEveryPositionOfEveryLine)
{
    for (int byte = 0; byte <= 255; ++byte) {
        ReadSettings read;
        QByteArray reply;
        // Longer than any text a line gives, so the texts that run to the line's end
        // come at their longest.
        const QByteArray values(300, static_cast<char>(byte));
        for (int number : ReplyLineNumbers)
            reply += line(number, values);
        read.receive(reply);
        expectSavesAndOpensAsShown(read.settings(), reply);
    }
}

// The firmware names that grey Digi Enable or 90 Min Off.
TEST(ReadRoundTrip, greyedCheckBoxes)
{
    for (const char *version : {"A817T", "A8174"}) {
        ReadSettings read;
        const QByteArray reply = line(0, version);
        read.receive(reply);
        expectSavesAndOpensAsShown(read.settings(), reply);
    }
}

// Replies of random bytes and lengths, lines cut short and lines of every number, in
// any order: whatever they leave opens again.
TEST(ReadRoundTrip, randomReplies)
{
    std::mt19937 random(817);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 300);
    std::uniform_int_distribution<int> pick(0, std::size(ReplyLineNumbers) - 1);
    for (int run = 0; run < 300; ++run) {
        ReadSettings read;
        QByteArray reply;
        for (int n = 0; n < 30; ++n) {
            QByteArray values(length(random), '\0');
            for (char &c : values)
                c = static_cast<char>(byte(random));
            // CR and LF among the values end the line early, as on the wire.
            reply += line(ReplyLineNumbers[pick(random)], values);
        }
        read.receive(reply);
        expectSavesAndOpensAsShown(read.settings(), reply);
    }
}
