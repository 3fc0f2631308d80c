#include "ConsoleStreams.h"

#include <windows.h>

namespace rq817 {

// A program started without a console or with a stream closed gets no handle for
// it, and writes to a missing handle fail: nothing goes astray, so nothing is held.
// What the programs print is UTF-8; the console is told so, and shows Chinese as
// well as German. Text sent to a file or a pipe is the same UTF-8.
void holdClosedStandardStreams()
{
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
}

bool standardErrorIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

} // namespace rq817
