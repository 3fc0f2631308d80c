#pragma once

#include <QString>
#include <optional>

// Ports are named COMn, in the port store's [Ports] keys, on the command lines and in
// the port box. How such a name is read, in one place.
namespace rq817 {

// The ports the program opens.
inline constexpr int FirstPortNumber = 1;
inline constexpr int LastPortNumber = 16;

QString portName(int number); // 3 -> "COM3"

// The number a port name gives: "COM" in any case, then the number in ASCII digits,
// with no sign, blank or leading zero, and at most nine of them: "COM3", "com12",
// "COM17". The rule by which a [Ports] key is found, so that a name read so is one an
// entry can hold. nullopt for anything else: "COM", "COM0", "COM03", " COM2", "COM1x".
std::optional<int> comNumber(const QString &name);

// The same, for COM1 to COM16 only: a port the program can open.
std::optional<int> usableComNumber(const QString &name);

// The port choice (par5) as the window stores and reads it, kept for the files it
// wrote. The port box's text is stored as it stands when it begins with "COM" in
// capitals (other text stands for COM1). Its number is the whole number from its
// fourth character on, whatever the first three, blanks around it and leading zeros
// allowed: "COM 3", "COM03" and a hand-edited "com3" open COM3. A name with no number
// ("COMx") is stored all the same, and opening it says why it cannot be used.
bool isStoredComName(const QString &text);
std::optional<int> storedComNumber(const QString &par5);

} // namespace rq817
