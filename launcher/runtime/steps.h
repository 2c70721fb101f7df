#pragma once
// A launcher procedure runs as steps in order, and a step that fails is skipped while the next
// one runs: nothing is reported unless the procedure itself shows a message. A step fails by
// throwing; nothing it throws leaves the runner, so no exception ever crosses an event handler.
//
// A step returns nothing. What a step finds that matters later (a window looked up, a file
// found) it stores, and the caller branches on that; a platform call's own result is either
// kept the same way or left unread.
#include <type_traits>
#include <utility>

namespace halvora::runtime {

// Runs one step; true when it ran to its end, for a caller whose next move depends on that.
template <typename Step>
bool RunStep(Step&& step) noexcept {
    static_assert(std::is_void_v<std::invoke_result_t<Step&>>,
                  "a step returns nothing: store what matters and branch on it after the step");
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        return false;
    }
}

// Runs every step in order, whatever the earlier ones did.
template <typename... Steps>
void RunStepsIgnoringErrors(Steps&&... steps) noexcept {
    (RunStep(std::forward<Steps>(steps)), ...);
}

}  // namespace halvora::runtime
