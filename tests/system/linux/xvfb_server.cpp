/*
 * Starts Xvfb as a child process and learns its display number from a pipe whose write end the
 * child inherits. The call blocks until a full line, the pipe's end or a timeout, then hands the
 * child to the new object or returns null.
 */
#include "xvfb_server.h"

#include <poll.h>
#include <unistd.h>

namespace halvora::test {

std::unique_ptr<XvfbServer> XvfbServer::start(int width, int height, std::string& error,
                                              const std::vector<std::string>& options) {
    int report[2];
    if (pipe(report) != 0) {
        error = "no pipe for Xvfb's display number";
        return nullptr;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The pipe's write end stays open in the child as it is (pipe() sets no close-on-exec).
    std::vector<std::string> command{
        "Xvfb", "-displayfd", std::to_string(report[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    command.insert(command.end(), options.begin(), options.end());
    auto server = ChildProcess::start(command, environmentWith({}), error);
    // With this copy left open, an Xvfb that exits early would not end the pipe, and the loop
    // would sit out its timeout.
    close(report[1]);
    std::string number;
    pollfd readable{report[0], POLLIN, 0};
    // The ten seconds hold for each byte, not for the whole number; "99\n" ends as the display
    // ":99".
    while (server && poll(&readable, 1, 10000) > 0) {
        char c = 0;
        if (read(report[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(report[0]);
    if (!server) {
        return nullptr;
    }
    if (number.empty()) {
        error = "Xvfb reported no display: " + server->standardError();
        return nullptr;
    }
    return std::unique_ptr<XvfbServer>(new XvfbServer(std::move(server), ":" + number));
}

}  // namespace halvora::test
