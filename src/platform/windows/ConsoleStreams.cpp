#include "ConsoleStreams.h"

#include <cstdlib>

#include <windows.h>

namespace rq817 {
namespace {

UINT previousOutputCodePage = 0;
UINT previousInputCodePage = 0;

// The code pages belong to the console, which outlives the program: the shell
// gets its own back.
void restoreCodePages()
{
    if (previousOutputCodePage != 0)
        SetConsoleOutputCP(previousOutputCodePage);
    if (previousInputCodePage != 0)
        SetConsoleCP(previousInputCodePage);
}

} // namespace

// A program started without a console or with a stream closed gets no handle for
// it, and writes to a missing handle fail: nothing goes astray, so nothing is held.
// What the programs print is UTF-8; the console is told so while the program runs,
// and shows Chinese as well as German. Text sent to a file or a pipe is the same UTF-8.
void holdClosedStandardStreams()
{
    previousOutputCodePage = GetConsoleOutputCP();
    previousInputCodePage = GetConsoleCP();
    if (previousOutputCodePage == 0 && previousInputCodePage == 0)
        return; // no console
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
    std::atexit(restoreCodePages);
}

bool standardErrorIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

} // namespace rq817
