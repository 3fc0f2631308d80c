#pragma once

#include "FieldTable.h"
#include "SettingsControls.h"

#include <array>

namespace rq817 {

// The settings as plain data, for a front end without a window: it takes values,
// items and enabled states exactly as the window's controls do and raises the same
// events, so the same rules, decoder and commands work on it.
class TrackerSettings : public SettingsControls
{
public:
    TrackerSettings();

    QString text(Field f) const override;
    void setText(Field f, const QString &text) override;
    int state(Field f) const override;
    void setState(Field f, int state) override;
    bool isEnabled(Field f) const override;
    void setEnabled(Field f, bool enabled) override;
    void addItems(Field f, const QStringList &items) override;

    // The list's items, in order.
    const QStringList &items(Field f) const { return m_items[indexOf(f)]; }

    // Picks an item of a list as a user would: sets its text and raises the pick.
    void pick(Field f, const QString &item);

private:
    std::array<QString, FieldCount> m_text;
    std::array<int, FieldCount> m_state;
    std::array<bool, FieldCount> m_enabled;
    std::array<QStringList, FieldCount> m_items;
};

// Every field's value from one set of settings into another, in the table's order:
// the texts of text boxes and lists, the states of check boxes and the option group.
void copyValues(const SettingsControls &from, SettingsControls &to);

// Whether a field holds the same value in two sets of settings (its text or state;
// not its enabled state or items), and whether every field does.
bool sameValue(const SettingsControls &a, const SettingsControls &b, Field f);
bool sameValues(const SettingsControls &a, const SettingsControls &b);

// Every factory value of the table put in at once, as a file or a test starts from;
// unlike Load Default, with none of its steps or enabled states. The fields Load
// Default leaves alone are emptied.
void putFactoryValues(SettingsControls &settings);

} // namespace rq817
