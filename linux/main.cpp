// halvora: the light-trail scene as an XScreenSaver hack.

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "hack.h"
#include "hack_options.h"

// A refused command line exits with 1 and the usage on stderr, a request for help exits with 0 and
// the usage on stdout, and otherwise the exit code is whatever runHack returns.
int main(int argc, char** argv) {
    using namespace halvora;
    std::string error;
    const auto options = parseHackOptions(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)),
                                          std::getenv("XSCREENSAVER_WINDOW"), error);
    if (!options) {
        std::fprintf(stderr, "halvora: %s\n%s", error.c_str(), hackUsage().c_str());
        return 1;
    }
    if (options->helpAsked) {
        std::fputs(hackUsage().c_str(), stdout);
        return 0;
    }
    return runHack(*options);
}
