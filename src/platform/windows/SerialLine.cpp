/*
 * Drives one COM port through synchronous Win32 calls. The handle in State is the shared state:
 * INVALID_HANDLE_VALUE means closed, and the other methods test for that before they touch the
 * port. open() gets the handle, sets the timeouts, hands the line settings to configure() and
 * empties the queues, closing again if a step it checks fails. After that read() and write() move
 * whatever the driver can take or give, so a caller must expect partial counts. Failed system
 * calls leave their text in m_error.
 */
#include "SerialLine.h"

#include "WindowsErrors.h"

#include <windows.h>

namespace rq817 {

struct SerialLine::State
{
    HANDLE handle = INVALID_HANDLE_VALUE;
};

namespace {
// A read returns at once with what the driver holds; a write returns when the
// driver took all, or after this long with what it took.
constexpr DWORD WriteWaitMs = 100;
} // namespace

SerialLine::SerialLine()
    : m_state(std::make_unique<State>())
{
}

SerialLine::~SerialLine()
{
    // State holds a bare HANDLE, which destroying the unique_ptr would not close.
    close();
}

std::optional<OpenFailure> SerialLine::open(const QString &port, const Settings &settings)
{
    // The port is opened unshared, so an old handle to the same port would make the new open fail.
    close();
    m_port = windows::comPortName(port);
    OpenFailure failure;
    // "com7" becomes "COM7" and goes on; "COM0" or a file path gives an empty name and ends here,
    // with m_error untouched.
    if (m_port.isEmpty()) {
        failure.cause = OpenFailure::Cause::NotADevice;
        return failure;
    }
    // "\\.\COM10" and beyond need the device prefix; COM1 to COM9 take it too.
    const std::wstring name = (QStringLiteral("\\\\.\\") + m_port).toStdWString();
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_UNIT:
        case ERROR_DEV_NOT_EXIST:
            failure.cause = OpenFailure::Cause::Absent;
            break;
        // COM ports are opened exclusively: a port another program has open is refused
        // as access denied. The system does not say which program.
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_BUSY:
            failure.cause = OpenFailure::Cause::Held;
            break;
        default:
            failure.systemMessage = windows::systemMessage(error);
        }
        // Kept for all the causes above, while the failure itself carries the text only in the
        // default case.
        m_error = windows::systemMessage(error);
        return failure;
    }
    // Stored before the set-up steps, because configure() does nothing on a closed port and
    // close() must find the handle to release it.
    m_state->handle = handle;
    SetupComm(handle, 4096, 4096);
    COMMTIMEOUTS timeouts{};
    // MAXDWORD here, with both read totals left at zero, is what makes ReadFile return at once,
    // even with no bytes. The write multiplier is zero too, so the limit is 100 ms whatever the
    // size.
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.WriteTotalTimeoutConstant = WriteWaitMs;
    if (!SetCommTimeouts(handle, &timeouts)) {
        m_error = windows::systemMessage(GetLastError());
        failure.systemMessage = m_error;
        close();
        return failure;
    }
    if (!configure(settings)) {
        failure.systemMessage = m_error;
        close();
        return failure;
    }
    // Bytes that came in before the settings applied may have been read at another baud rate, so
    // they are dropped.
    PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
    return std::nullopt;
}

void SerialLine::close()
{
    if (m_state->handle == INVALID_HANDLE_VALUE)
        return;
    CloseHandle(m_state->handle);
    // Reset so that a second close() returns early instead of closing a handle value the system
    // may have given out again.
    m_state->handle = INVALID_HANDLE_VALUE;
}

bool SerialLine::isOpen() const
{
    return m_state->handle != INVALID_HANDLE_VALUE;
}

bool SerialLine::configure(const Settings &settings)
{
    // Nothing to apply to a closed port, which counts as success; the settings are not remembered
    // here.
    if (!isOpen())
        return true;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    // Starts from the driver's present state, so fields not set below, such as the XON and XOFF
    // characters and limits, keep their values.
    if (!GetCommState(m_state->handle, &dcb)) {
        m_error = windows::systemMessage(GetLastError());
        return false;
    }
    dcb.BaudRate = static_cast<DWORD>(settings.baud);
    dcb.fBinary = TRUE;
    dcb.ByteSize = static_cast<BYTE>(settings.dataBits);
    switch (settings.parity) {
    case QSerialPort::EvenParity:
        dcb.Parity = EVENPARITY;
        break;
    case QSerialPort::OddParity:
        dcb.Parity = ODDPARITY;
        break;
    case QSerialPort::MarkParity:
        dcb.Parity = MARKPARITY;
        break;
    case QSerialPort::SpaceParity:
        dcb.Parity = SPACEPARITY;
        break;
    default:
        dcb.Parity = NOPARITY;
    }
    dcb.fParity = dcb.Parity != NOPARITY;
    dcb.StopBits = settings.stopBits == QSerialPort::TwoStop          ? TWOSTOPBITS
                   : settings.stopBits == QSerialPort::OneAndHalfStop ? ONE5STOPBITS
                                                                      : ONESTOPBIT;
    const bool hardware = settings.flow == QSerialPort::HardwareControl;
    const bool software = settings.flow == QSerialPort::SoftwareControl;
    dcb.fOutxCtsFlow = hardware;
    dcb.fRtsControl = hardware ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = software;
    dcb.fInX = software;
    dcb.fNull = FALSE;
    // If TRUE, a parity or framing error would block further reads and writes until ClearCommError
    // is called.
    dcb.fAbortOnError = FALSE;
    if (!SetCommState(m_state->handle, &dcb)) {
        m_error = windows::systemMessage(GetLastError());
        return false;
    }
    return true;
}

// An empty array means nothing was waiting; nullopt means the port is closed or the read failed.
// One call gives at most 65536 bytes, however large maxBytes is.
std::optional<QByteArray> SerialLine::read(qint64 maxBytes)
{
    if (!isOpen())
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(qMin<qint64>(maxBytes, 1 << 16)), Qt::Uninitialized);
    DWORD got = 0;
    if (!ReadFile(m_state->handle, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) {
        m_error = windows::systemMessage(GetLastError());
        return std::nullopt;
    }
    bytes.truncate(static_cast<qsizetype>(got));
    return bytes;
}

// Returns how many bytes were taken, possibly 0, or -1 when closed or failed. Of 70000 bytes one
// call takes at most 65536, so the caller must offer the rest again.
qint64 SerialLine::write(const char *bytes, qint64 size)
{
    if (!isOpen())
        return -1;
    DWORD done = 0;
    if (!WriteFile(m_state->handle, bytes, static_cast<DWORD>(qMin<qint64>(size, 1 << 16)), &done,
                   nullptr)) {
        const DWORD error = GetLastError();
        // A timeout is no failure: the count taken so far is returned.
        if (error != ERROR_TIMEOUT && error != ERROR_SEM_TIMEOUT) {
            m_error = windows::systemMessage(error);
            return -1;
        }
    }
    return static_cast<qint64>(done);
}

void SerialLine::purgeInput()
{
    if (isOpen())
        PurgeComm(m_state->handle, PURGE_RXCLEAR | PURGE_RXABORT);
}

// Bytes the driver holds but has not sent are lost, which can cut a command short.
void SerialLine::purgeOutput()
{
    if (isOpen())
        PurgeComm(m_state->handle, PURGE_TXCLEAR | PURGE_TXABORT);
}

bool SerialLine::deviceIsThere() const
{
    if (!isOpen())
        return false;
    DWORD errors = 0;
    COMSTAT status{};
    // Serves as a probe that takes no bytes from the input queue, though it does clear the
    // driver's error flags.
    if (ClearCommError(m_state->handle, &errors, &status))
        return true;
    const DWORD error = GetLastError();
    // These codes count as a device that is gone; after any other error it is still reported as
    // there.
    return error != ERROR_BAD_COMMAND && error != ERROR_DEVICE_REMOVED &&
           error != ERROR_OPERATION_ABORTED && error != ERROR_GEN_FAILURE &&
           error != ERROR_ACCESS_DENIED && error != ERROR_INVALID_HANDLE;
}

} // namespace rq817
