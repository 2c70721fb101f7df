#pragma once
// One saver session of the built launcher with its music, started the way Windows starts it
// ("Halvora.scr /s") from a sandbox, with the media-control commands it sends traced by Wine.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace halvora::test {

struct MusicSettings {
    int kind = 0;
    int repeat = 0;
    std::string file;
};

// Writes Halvora.ini into the sandbox as the settings dialog would.
void writeMusicSettings(const Sandbox& sandbox, const MusicSettings& settings);

class MusicSession {
public:
    // Starts the launcher copied into the sandbox in mode "S".
    static MusicSession start(const Sandbox& sandbox);

    // The renderer's window, once it is there; the launcher is taken hold of meanwhile.
    HWND waitForRenderer(std::chrono::milliseconds timeout = 15s);
    // Ends the renderer as the user does: a key press.
    void endRenderer();
    // The launcher's exit code once it ended within `timeout`: the code Windows gives the
    // program that started it (Wine: not the status of its Unix process, which a crash of
    // Wine's own while it ends the process can make 139).
    std::optional<std::uint32_t> waitForLauncherExit(std::chrono::milliseconds timeout = 5s);
    // The command texts the launcher sent to the media control interface, in order, with
    // the reply buffer size of each ("status MP3Play mode|30"; "|0" for no buffer).
    std::vector<std::string> mediaCommands() const;
    // When Wine's sound driver found the player's stream run dry in the sound server (tick
    // count in milliseconds, one for each time).
    std::vector<std::uint64_t> underflowTicks() const;

private:
    explicit MusicSession(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder_;
    std::shared_ptr<void> launcher_;  // the launcher's process handle, once found
    std::optional<std::uint32_t> exitCode_;
};

// The texts of `commands` without their buffer sizes.
std::vector<std::string> withoutSizes(const std::vector<std::string>& commands);
std::size_t countOf(const std::vector<std::string>& commands, const std::string& command);

}  // namespace halvora::test
