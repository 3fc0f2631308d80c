#pragma once

namespace rq817 {

// Gives each standard stream the program was started without (`rq817ctl read >&-`) a
// stand-in that refuses writing as a closed one does: otherwise the next file opened,
// a settings file or the serial port itself, would take its number and receive
// what is printed. Call first thing in main(). The portable layer leaves the streams
// as they are.
void holdClosedStandardStreams();

// Whether the standard error stream is a terminal, where a person reads it as it
// comes. The portable layer cannot tell and says no.
bool standardErrorIsTerminal();

} // namespace rq817
