#pragma once

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"

namespace halvora::test {

// A private Xvfb screen for one test: the server picks a free display number and reports
// it (-displayfd), so tests with screens of their own run side by side.
class XvfbServer {
public:
    // Null, with the reason, when Xvfb cannot be started. `options` go to Xvfb as they are
    // ("-extension", "GLX" makes a server without OpenGL).
    static std::unique_ptr<XvfbServer> start(int width, int height, std::string& error,
                                             const std::vector<std::string>& options = {});
    ~XvfbServer() = default;

    const std::string& display() const { return display_; }

private:
    XvfbServer(std::unique_ptr<ChildProcess> server, std::string display)
        : server_(std::move(server)), display_(std::move(display)) {}
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

}  // namespace halvora::test
