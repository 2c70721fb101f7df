/*
 * Condenses a run's identity into 32 bits with std::seed_seq; equal identities give equal seeds.
 */
#include "default_seed.h"

#include <array>
#include <random>

namespace halvora {

uint32_t defaultSeed(const RunIdentity& run) {
    const auto low = [](uint64_t value) { return static_cast<uint32_t>(value); };
    const auto high = [](uint64_t value) { return static_cast<uint32_t>(value >> 32); };
    // seed_seq keeps 32 bits of each element, so whole 64-bit values would lose their upper
    // halves.
    std::seed_seq mixed{low(run.clockNanoseconds), high(run.clockNanoseconds), low(run.processId),
                        high(run.processId),       low(run.windowId),          high(run.windowId)};
    std::array<uint32_t, 1> seed{};
    mixed.generate(seed.begin(), seed.end());
    return seed[0];
}

}  // namespace halvora
