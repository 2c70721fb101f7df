// Runs the light-trail simulation without a window and prints its state.

#include <cstdio>
#include <span>
#include <string>

#include "trace_options.h"
#include "trace_run.h"

// Exits with 2 for arguments that cannot be used, 1 when the output could not be written and 0
// otherwise.
int main(int argc, char** argv) {
    std::string error;
    const auto options =
        halvora::parseTraceOptions(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), error);
    if (!options) {
        std::fprintf(stderr, "halvora-trace: %s\n", error.c_str());
        std::fputs("usage: halvora-trace [--seed N] [--frames N] [--every K] [--set NAME=VALUE ...] [--draws]\n",
                   stderr);
        return 2;
    }
    halvora::runTrace(*options, stdout);
    // Printed text may still sit in the stdio buffer; flushing here lets a late write error reach
    // the exit status.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
