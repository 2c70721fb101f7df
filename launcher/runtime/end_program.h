#pragma once
// Ending the program: the process stops at once. No further handler runs, no query-unload or
// unload handler of a loaded form included.
namespace halvora::runtime {

[[noreturn]] void EndProgram();

// The same, while a thread of the program may be stuck inside a library (a media command that
// never returns): the libraries get no chance to tidy up, since one that waits for the stuck
// thread would hold the end up; the system closes the process's devices and files itself.
[[noreturn]] void AbandonProgram();

}  // namespace halvora::runtime
