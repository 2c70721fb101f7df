#pragma once
// One piece of work on a thread of its own, for a caller that must not wait for it longer than
// it chooses: the thread is never stopped, and the caller may end the process while it runs.
#include <windows.h>

#include <cstdint>
#include <functional>

namespace halvora::runtime {

class BackgroundJob {
public:
    // Starts `work` at once; where no thread can be made, it runs here before this returns.
    explicit BackgroundJob(std::function<void()> work);
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // True once the work has finished, waiting at most `limitMs` for it.
    bool FinishedWithin(std::uint32_t limitMs) const;

private:
    HANDLE thread_ = nullptr;
};

}  // namespace halvora::runtime
