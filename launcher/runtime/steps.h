#pragma once
// "Errors ignored statement by statement": the steps of a procedure run in order, and a step
// that fails is skipped while the next one runs. A step fails by returning false or by
// throwing; nothing it throws leaves the runner, so no exception ever crosses an event handler.
#include <type_traits>
#include <utility>

namespace halvora::runtime {

// Runs one step; true when it succeeded.
template <typename Step>
bool RunStep(Step&& step) noexcept {
    try {
        if constexpr (std::is_same_v<std::invoke_result_t<Step&>, bool>) {
            return std::forward<Step>(step)();
        } else {
            std::forward<Step>(step)();
            return true;
        }
    } catch (...) {
        return false;
    }
}

// Runs every step in order, whatever the earlier ones did. Returns how many failed.
template <typename... Steps>
int RunStepsIgnoringErrors(Steps&&... steps) noexcept {
    int failed = 0;
    ((failed += RunStep(std::forward<Steps>(steps)) ? 0 : 1), ...);
    return failed;
}

}  // namespace halvora::runtime
