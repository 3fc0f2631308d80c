#pragma once

#include "FieldTable.h"
#include "SettingsControls.h"

#include <QByteArrayList>
#include <QVector>
#include <optional>

namespace rq817 {

// One command of a write: what goes out, built from the settings when the write
// begins, and the pause after it. The settings table says which values a command
// carries and how (rowsOnWire). Most commands are one output; the digipeater
// command is two ("@12" and the on/off code, then the alias code). A value with no
// wire form sends nothing, and the pause is made all the same.
struct WriteCommand
{
    int number; // the "NN" of "@NN"
    int pauseMs;

    QByteArrayList build(const SettingsControls &settings) const;
};

// A value's bytes as its command carries them (a text with its NUL CR LF, the
// position only while Virtual GPS is checked, else none), or nullopt when the value
// has no wire form.
std::optional<QByteArray> valueOnWire(const FieldRow &row, const SettingsControls &settings);

// The nineteen commands in the order they are sent (not the order of their numbers).
const QVector<WriteCommand> &writeCommands();

} // namespace rq817
