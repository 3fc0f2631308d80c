#include "TrackerSettings.h"

namespace rq817 {

TrackerSettings::TrackerSettings()
{
    for (const FieldRow &field : fieldTable()) {
        const std::size_t i = indexOf(field.field);
        m_state[i] = field.kind == FieldKind::Option ? -1 : 0;
        m_enabled[i] = true;
        // Lists hold their items from the start; a window gets them at start-up.
        if (field.kind == FieldKind::ListOnly || field.kind == FieldKind::EditableList)
            m_items[i] = field.items;
    }
}

QString TrackerSettings::text(Field f) const
{
    return m_text[indexOf(f)];
}

void TrackerSettings::setText(Field f, const QString &text)
{
    const FieldRow &field = fieldRow(f);
    if (holdsState(field.kind))
        return;
    if (field.kind == FieldKind::ListOnly && !m_items[indexOf(f)].contains(text))
        return;
    QString &current = m_text[indexOf(f)];
    if (current == text)
        return;
    current = text;
    if (field.kind == FieldKind::Text && listener())
        listener()->textChanged(f);
}

int TrackerSettings::state(Field f) const
{
    return m_state[indexOf(f)];
}

void TrackerSettings::setState(Field f, int state)
{
    const FieldRow &field = fieldRow(f);
    const bool valid = field.kind == FieldKind::Check    ? state >= 0 && state <= 2
                       : field.kind == FieldKind::Option ? state >= 0 && state < field.items.size()
                                                         : false;
    if (!valid || m_state[indexOf(f)] == state)
        return;
    m_state[indexOf(f)] = state;
    if (listener())
        listener()->stateChanged(f);
}

bool TrackerSettings::isEnabled(Field f) const
{
    return m_enabled[indexOf(f)];
}

void TrackerSettings::setEnabled(Field f, bool enabled)
{
    m_enabled[indexOf(f)] = enabled;
}

void TrackerSettings::addItems(Field f, const QStringList &items)
{
    m_items[indexOf(f)].append(items);
}

void TrackerSettings::pick(Field f, const QString &item)
{
    if (!m_items[indexOf(f)].contains(item))
        return;
    m_text[indexOf(f)] = item;
    if (listener())
        listener()->itemPicked(f);
}

void copyValues(const SettingsControls &from, SettingsControls &to)
{
    for (const FieldRow &row : fieldTable()) {
        if (holdsState(row.kind))
            to.setState(row.field, from.state(row.field));
        else
            to.setText(row.field, from.text(row.field));
    }
}

bool sameValue(const SettingsControls &a, const SettingsControls &b, Field f)
{
    return holdsState(fieldRow(f).kind) ? a.state(f) == b.state(f) : a.text(f) == b.text(f);
}

bool sameValues(const SettingsControls &a, const SettingsControls &b)
{
    for (const FieldRow &row : fieldTable()) {
        if (!sameValue(a, b, row.field))
            return false;
    }
    return true;
}

void putFactoryValues(SettingsControls &settings)
{
    for (const FieldRow &row : fieldTable()) {
        if (holdsState(row.kind))
            settings.setState(row.field, row.factoryValue.toInt());
        else
            settings.setText(row.field, row.factoryValue);
    }
}

} // namespace rq817
