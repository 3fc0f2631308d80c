/*
 * Checks the undo and redo history of a window's settings, and the text that tells where the
 * values came from. Values are changed first and then reported to the history, which keeps them as
 * steps, each with its origin. Undo and redo only hand back a step; the caller has to copy its
 * values into what is shown. Whether values count as edited is judged by comparing them with those
 * last filled, saved or written, not by whether anything was typed.
 */
#include "EditHistory.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace rq817;

namespace {

// The settings a window shows, changed as a user or a fill would change them.
struct Shown
{
    // Must stay declared before history, which is initialised from it; members are built in the
    // order of their declaration.
    TrackerSettings values;
    EditHistory history{values};

    void type(const QString &callsign)
    {
        values.setText(Field::Callsign, callsign);
        // Naming the field lets consecutive edits of the same field merge into one step.
        history.edited(values, Field::Callsign);
    }
    void click(Field f, int state)
    {
        values.setState(f, state);
        // Without a field the change is a step of its own, and typing after it starts a new step
        // too.
        history.edited(values, std::nullopt);
    }
    void fill(const QString &callsign, const ValuesOrigin &origin = ValuesOrigin::factory())
    {
        values.setText(Field::Callsign, callsign);
        history.filled(values, origin);
    }
    // A null step means there was nothing to undo or redo: the values stay as they are and the
    // result is false.
    bool show(const EditHistory::Step *step)
    {
        if (step)
            copyValues(step->values, values);
        return step;
    }
    QString callsign() const { return values.text(Field::Callsign); }
};

} // namespace

TEST(EditHistory, typingInOneFieldIsOneStepAndAClickIsAnother)
{
    Shown s;
    s.fill("AB1CD");
    s.type("AB1C");
    s.type("AB1");
    s.click(Field::Beep, 1);
    s.type("AB12");

    // The steps are now: empty, "AB1CD", "AB1", Beep on, "AB12". "AB1C" has none, being merged
    // into "AB1". Four undos lead back to the empty start and a fifth finds nothing.
    ASSERT_TRUE(s.show(s.history.undo()));
    EXPECT_EQ(s.callsign(), "AB1");
    EXPECT_EQ(s.values.state(Field::Beep), 1);
    ASSERT_TRUE(s.show(s.history.undo()));
    EXPECT_EQ(s.values.state(Field::Beep), 0);
    EXPECT_EQ(s.callsign(), "AB1");
    ASSERT_TRUE(s.show(s.history.undo()));
    EXPECT_EQ(s.callsign(), "AB1CD");
    ASSERT_TRUE(s.show(s.history.undo()));
    EXPECT_EQ(s.callsign(), "");
    EXPECT_FALSE(s.history.undo());

    ASSERT_TRUE(s.show(s.history.redo()));
    ASSERT_TRUE(s.show(s.history.redo()));
    EXPECT_EQ(s.callsign(), "AB1");
}

TEST(EditHistory, editedMeansDifferentFromWhatWasLastFilledSavedOrWritten)
{
    Shown s;
    EXPECT_FALSE(s.history.isEdited());
    s.fill("AB1CD");
    EXPECT_FALSE(s.history.isEdited());
    s.type("AB1CX");
    EXPECT_TRUE(s.history.isEdited());
    s.type("AB1CD"); // typed back as it was
    EXPECT_FALSE(s.history.isEdited());

    s.type("XY9Z");
    // Makes the current values the new point of comparison and changes their origin, without
    // altering the values.
    s.history.kept(s.values, ValuesOrigin::file(ValuesOrigin::Source::Saved, "/tmp/a.json", {}));
    EXPECT_FALSE(s.history.isEdited());
    EXPECT_EQ(s.history.origin().source, ValuesOrigin::Source::Saved);

    // Typing after the save is a step of its own. Undone, the saved values and the
    // filled ones before them lose nothing; redone, the typing is an edit again.
    s.type("XY9ZA");
    EXPECT_TRUE(s.history.isEdited());
    s.show(s.history.undo());
    EXPECT_EQ(s.callsign(), "XY9Z");
    EXPECT_FALSE(s.history.isEdited());
    // Back at the filled "AB1CD", which differs from the saved "XY9Z" yet is not edited: an undone
    // step is measured by its own origin.
    s.show(s.history.undo());
    EXPECT_EQ(s.callsign(), "AB1CD");
    EXPECT_FALSE(s.history.isEdited());
    s.show(s.history.redo());
    s.show(s.history.redo());
    EXPECT_TRUE(s.history.isEdited());
}

TEST(EditHistory, aFillAfterUndoDropsWhatCouldBeRedoneAndStepsCarryTheirOrigin)
{
    Shown s;
    s.fill("AB1CD", ValuesOrigin::read("COM1", QDateTime::currentDateTime(), {}));
    s.type("AB1CE");
    s.show(s.history.undo());
    EXPECT_TRUE(s.history.canRedo());
    // Replaces the undone "AB1CE" as the next step, so one undo from here leads to "AB1CD" and
    // brings its COM1 origin back.
    s.fill("CD2EF", ValuesOrigin::factory());
    EXPECT_FALSE(s.history.canRedo());
    EXPECT_EQ(s.history.origin().source, ValuesOrigin::Source::Factory);
    s.show(s.history.undo());
    EXPECT_EQ(s.callsign(), "AB1CD");
    EXPECT_EQ(s.history.origin().place, "COM1");
}

TEST(EditHistory, onlyTheNewestStepsAreKept)
{
    Shown s;
    for (int i = 0; i < EditHistory::Limit + 20; ++i)
        s.click(Field::Beep, i % 2);
    int undone = 0;
    while (s.history.undo())
        ++undone;
    // The current values take up one of the Limit steps, so one fewer can be undone, however many
    // clicks came before.
    EXPECT_EQ(undone, EditHistory::Limit - 1);
}

TEST(ValuesOrigin, saysWhereTheValuesCameFromAndWhereTheyWent)
{
    const QDateTime at(QDate(2026, 12, 17), QTime(14, 32));
    ValuesOrigin read = ValuesOrigin::read("COM1", at, {});
    read.writtenTo = QStringLiteral("COM3");
    // 180 seconds after 14:32 gives the 14:35 expected in the text below.
    read.writtenAt = at.addSecs(180);
    // An origin with no source gives an empty text until something is edited, then "Typed by
    // hand"; the others get ", edited" appended.
    const struct
    {
        ValuesOrigin origin;
        bool edited;
        QString text;
    } cases[] = {
        {{}, false, ""},
        {{}, true, "Typed by hand"},
        {ValuesOrigin::read("COM1", at, {}), false, "Read from COM1 at 14:32"},
        {read, true, "Read from COM1 at 14:32, written to COM3 at 14:35, edited"},
        {ValuesOrigin::file(ValuesOrigin::Source::Opened, "/home/a/N0CALL-7.json", {}), false,
         "Opened from N0CALL-7.json"},
        {ValuesOrigin::factory(), true, "Factory values, edited"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describeOrigin(c.origin, c.edited), c.text);
    // The full form keeps the whole path, where the short one shows just the file name.
    EXPECT_EQ(
        describeOriginInFull(
            ValuesOrigin::file(ValuesOrigin::Source::Saved, "/home/a/N0CALL-7.json", {}), false),
        "Saved to /home/a/N0CALL-7.json");
}
