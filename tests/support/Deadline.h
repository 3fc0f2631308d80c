#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace rq817::test {

// Runs `work` on a thread of its own and waits at most `limit` for it: a call that
// blocks (an open() waiting on a FIFO) fails the test instead of hanging it. The
// thread of a call that never returns is left behind, and ends with the program.
template <typename Result>
std::optional<Result> finishedWithin(std::chrono::milliseconds limit, std::function<Result()> work)
{
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> done = promise->get_future();
    std::thread([promise, work = std::move(work)] { promise->set_value(work()); }).detach();
    if (done.wait_for(limit) != std::future_status::ready)
        return std::nullopt;
    return done.get();
}

} // namespace rq817::test
