#include "Acknowledgements.h"

#include <algorithm>

namespace rq817 {
namespace {

// How many of the last commands an answer may come for and still show the
// tracker answering up to the end.
constexpr int AnswersAtTheEnd = 2;

} // namespace

Acknowledgements::Acknowledgements(int commands)
    : m_acknowledged(commands, false)
{
}

void Acknowledgements::acknowledged(int index)
{
    if (index >= 0 && index < m_acknowledged.size())
        m_acknowledged[index] = true;
}

int Acknowledgements::lastAcknowledged() const
{
    for (qsizetype i = m_acknowledged.size(); i > 0; --i) {
        if (m_acknowledged[i - 1])
            return int(i);
    }
    return 0;
}

Acknowledgements::Verdict Acknowledgements::verdict() const
{
    const auto count = std::count(m_acknowledged.begin(), m_acknowledged.end(), true);
    if (count == 0)
        return Verdict::None;
    if (count == 1)
        return Verdict::Kept;
    return lastAcknowledged() > m_acknowledged.size() - AnswersAtTheEnd ? Verdict::Kept
                                                                        : Verdict::Stopped;
}

} // namespace rq817
