#pragma once
// Ending the program: the process stops at once. No further handler runs, no query-unload or
// unload handler of a loaded form included.
namespace halvora::runtime {

[[noreturn]] void EndProgram();

}  // namespace halvora::runtime
