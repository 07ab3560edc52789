#pragma once
// Ends the test program when the watched step outlasts its time limit, so
// that a step that never ends fails its own test (each test runs in its own
// process) instead of holding the suite until its timeout. One thread of the
// program watches every step in hand: a thread started for each step would
// cost more than many a step does under the sanitizers.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace qo::test {

class Watchdog {
public:
    Watchdog(std::string step, std::chrono::seconds limit) : id_(Watcher::Get().Arm(std::move(step), limit)) {}
    ~Watchdog() { Watcher::Get().Disarm(id_); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    // The steps in hand and the thread that ends the program at the first
    // deadline one of them passes.
    class Watcher {
    public:
        static Watcher& Get()
        {
            static Watcher watcher;
            return watcher;
        }
        ~Watcher()
        {
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                ending_ = true;
            }
            changed_.notify_one();
            thread_.join();
        }
        Watcher(const Watcher&) = delete;
        Watcher& operator=(const Watcher&) = delete;

        std::uint64_t Arm(std::string step, std::chrono::seconds limit)
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            const std::uint64_t id = ++lastId_;
            steps_.emplace(id, Step{std::move(step), limit, Clock::now() + limit});
            changed_.notify_one();
            return id;
        }
        void Disarm(std::uint64_t id)
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            steps_.erase(id);
        }

    private:
        using Clock = std::chrono::steady_clock;
        struct Step {
            std::string name;
            std::chrono::seconds limit;
            Clock::time_point deadline;
        };

        Watcher() : thread_([this] { Watch(); }) {}

        void Watch()
        {
            std::unique_lock<std::mutex> lock(mutex_);
            while (!ending_) {
                const auto first = std::min_element(steps_.begin(), steps_.end(), [](const auto& a, const auto& b) {
                    return a.second.deadline < b.second.deadline;
                });
                if (first == steps_.end()) {
                    changed_.wait(lock);
                    continue;
                }
                const Step& step = first->second;
                if (Clock::now() >= step.deadline) {
                    std::fprintf(stderr, "%s did not end within %lld s\n", step.name.c_str(),
                                 static_cast<long long>(step.limit.count()));
                    std::fflush(stderr);
                    std::_Exit(1);
                }
                const Clock::time_point deadline = step.deadline;
                changed_.wait_until(lock, deadline);
            }
        }

        std::mutex mutex_;
        std::condition_variable changed_;
        std::map<std::uint64_t, Step> steps_;
        std::uint64_t lastId_ = 0;
        bool ending_ = false;
        std::thread thread_; // last: it starts once the members it reads are there
    };

    std::uint64_t id_;
};

} // namespace qo::test
