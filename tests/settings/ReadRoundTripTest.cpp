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

#include <gtest/gtest.h>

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

} // namespace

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
