#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace rq817::test {

// The program's end of a simulated tracker's terminal, opened as a port is opened,
// for tests that speak to the tracker byte by byte.
class ProgramSide
{
public:
    explicit ProgramSide(const QString &path)
        : m_fd(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY))
    {
    }
    ~ProgramSide()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ProgramSide(const ProgramSide &) = delete;
    ProgramSide &operator=(const ProgramSide &) = delete;

    bool isOpen() const { return m_fd >= 0; }

    void send(const QByteArray &bytes)
    {
        ASSERT_EQ(::write(m_fd, bytes.constData(), bytes.size()), bytes.size());
    }

    // Reads until `count` bytes have come or the timeout passes.
    QByteArray receive(qsizetype count, std::chrono::milliseconds timeout)
    {
        using namespace std::chrono;
        QByteArray got;
        const auto deadline = steady_clock::now() + timeout;
        while (got.size() < count) {
            const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
            if (left <= milliseconds(0))
                break;
            pollfd fd{m_fd, POLLIN, 0};
            if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
                break;
            char buffer[512];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.append(buffer, n);
        }
        return got;
    }

private:
    int m_fd;
};

} // namespace rq817::test
