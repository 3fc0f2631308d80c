#pragma once

#include "ReplyBackend.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <initializer_list>
#include <tuple>
#include <vector>

namespace rq817::test {

// Bytes by their codes, for replies holding control bytes.
inline QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray b;
    for (int c : codes)
        b.append(static_cast<char>(c));
    return b;
}

// A fixed position text of the longest the tracker keeps: 27 characters.
inline const QByteArray PositionText = "!3011.54N/12012.69E>Fixed12";

// Framing, answer recognition and the receive event, on one backend.
class ReceiveTest : public ::testing::TestWithParam<BackendKind>
{
protected:
    Receiver receiver{GetParam()};
};

// A reply line, the settings it starts from, and what it must leave: the expected
// properties, every other property as it was.
struct DecodeCase
{
    const char *name;
    QByteArray line; // without its line end
    std::vector<Prop> given;
    std::vector<Prop> expected;
};

inline void PrintTo(const DecodeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReplyDecodingTest : public ::testing::TestWithParam<std::tuple<BackendKind, DecodeCase>>
{
};

::testing::internal::ParamGenerator<DecodeCase> decodeCases();
std::string
decodeCaseName(const ::testing::TestParamInfo<std::tuple<BackendKind, DecodeCase>> &info);

} // namespace rq817::test

// Runs every receive case on a backend: RQ817_RECEIVE_SUITES(Record, recordBackend()).
#define RQ817_RECEIVE_SUITES(prefix, kind)                                                         \
    INSTANTIATE_TEST_SUITE_P(prefix, ReceiveTest, ::testing::Values(kind));                        \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        prefix, ReplyDecodingTest,                                                                 \
        ::testing::Combine(::testing::Values(kind), ::rq817::test::decodeCases()),                 \
        ::rq817::test::decodeCaseName)
