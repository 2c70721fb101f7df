#pragma once
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace halvora::test {

// The MCI's driver for the device type MPEGVideo (what plays MP3s) replaced, in this Wine
// prefix and for as long as the object lives, by a fake media device (tests/fixtures/
// fake_media_device) that plays nothing, answers "playing" after play, writes down every command
// it gets, and can be made never to return from stop or close. The prefix's registry holds the
// change, so every program started meanwhile, the test's own too, opens the fake; the test holds
// its screen, which keeps other tests out of the prefix.
class FakeMediaDevice {
public:
    // Copies the fake into `folder` (a sandbox's) and installs it there.
    explicit FakeMediaDevice(const std::filesystem::path& folder);
    // Puts the system's driver back.
    ~FakeMediaDevice();
    FakeMediaDevice(const FakeMediaDevice&) = delete;
    FakeMediaDevice& operator=(const FakeMediaDevice&) = delete;

    bool installed() const { return installed_; }
    // Whether "stop" or "close" (the MCI command's name) never returns from now on.
    void hangOn(const std::string& command, bool hangs) const;
    // The commands the device got so far, one a line: "open <file>" (the name in small letters,
    // as Wine's winmm passes it on), "play", "play from",
    // "status <MCI_STATUS_ item number>", "stop", "close", and "hanging" when one does.
    std::vector<std::string> commands() const;

private:
    std::filesystem::path folder_;
    std::optional<std::wstring> registeredBefore_;
    bool installed_ = false;
};

}  // namespace halvora::test
