#include "ConsoleStreams.h"

namespace rq817 {

// Qt can neither tell a closed standard stream nor give it a stand-in: what is
// printed then may go astray on a system that reuses its number, as Linux does.
void holdClosedStandardStreams() {}

// Qt cannot tell a terminal; without one, what is printed is plain lines.
bool standardErrorIsTerminal()
{
    return false;
}

} // namespace rq817
