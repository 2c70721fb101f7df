#include "runtime/background_job.h"

#include <memory>

namespace halvora::runtime {
namespace {

DWORD WINAPI RunWork(void* parameter) {
    // The thread owns the work: a caller that stopped waiting may be long gone.
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(parameter));
    (*work)();
    return 0;
}

}  // namespace

BackgroundJob::BackgroundJob(std::function<void()> work) {
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    thread_ = CreateThread(nullptr, 0, RunWork, owned.get(), 0, nullptr);
    if (thread_ != nullptr) {
        owned.release();
        return;
    }
    (*owned)();
}

BackgroundJob::~BackgroundJob() {
    if (thread_ != nullptr) CloseHandle(thread_);
}

bool BackgroundJob::FinishedWithin(std::uint32_t limitMs) const {
    return thread_ == nullptr || WaitForSingleObject(thread_, limitMs) == WAIT_OBJECT_0;
}

}  // namespace halvora::runtime
