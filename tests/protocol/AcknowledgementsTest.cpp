/*
 * Feeds a table of answer patterns to the tracking of a 19-command write and checks the verdict
 * and the last command answered. Each row gets a fresh object, so no answer carries over to the
 * next.
 */
#include "Acknowledgements.h"

#include <gtest/gtest.h>

using namespace rq817;

namespace {

using Verdict = Acknowledgements::Verdict;

// The commands, counting from 1, that an answer came for in a write of 19.
TEST(Acknowledgements, OneAnswerOrAnswersToTheEndAcknowledgeAWrite)
{
    // The rows pin the edges: with several answers, a last one at 18 is still Kept while 17 is
    // Stopped. A lone answer is Kept wherever it falls, so {1} is Kept but {1, 2} is Stopped.
    const struct
    {
        const char *name;
        QVector<int> answered;
        Verdict verdict;
        int last;
    } cases[] = {
        {"none", {}, Verdict::None, 0},
        {"every command",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         Verdict::Kept,
         19},
        {"once, at the end", {19}, Verdict::Kept, 19},
        {"once, at the start", {1}, Verdict::Kept, 1},
        {"once, in the middle", {9}, Verdict::Kept, 9},
        {"every command, the last answer after the port closed",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
         Verdict::Kept,
         18},
        {"answers a pause late",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         Verdict::Kept,
         19},
        {"one command lost on the way",
         {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         Verdict::Kept,
         19},
        {"silent after command 9", {1, 2, 3, 4, 5, 6, 7, 8, 9}, Verdict::Stopped, 9},
        {"silent for the last two commands",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
         Verdict::Stopped,
         17},
        {"twice, then silent", {1, 2}, Verdict::Stopped, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Acknowledgements acknowledgements(19);
        // Positions passed in start at 0, while the table and lastAcknowledged() count from 1: {9}
        // calls acknowledged(8) and expects 9, which leaves 0 for no answer.
        for (int n : c.answered)
            acknowledgements.acknowledged(n - 1);
        EXPECT_EQ(acknowledgements.verdict(), c.verdict);
        EXPECT_EQ(acknowledgements.lastAcknowledged(), c.last);
    }
}

} // namespace
