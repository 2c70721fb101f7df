/*
 * Swaps the registered MCI driver for a fake one and puts the earlier state back when the object
 * goes. The test and the fake share no memory: they meet in the folder, where marker files switch
 * hanging on and a log file brings the received commands back.
 */
#include "driver/fake_media_device.h"

#include <optional>
#include <sstream>

#include "driver/sandbox.h"

namespace halvora::test {

namespace {

// Where winmm looks first for the driver of an MCI device type, before system.ini's [mci]
// section (a key that a Wine prefix does not have).
constexpr const wchar_t* mciDrivers = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\MCI";
constexpr const wchar_t* mp3DeviceType = L"MPEGVideo";
constexpr const char* fakeFileName = "fake_media_device.dll";

// Gives nothing when the value cannot be read, a missing one included, so the destructor can tell
// restoring from deleting.
std::optional<std::wstring> registeredDriver() {
    wchar_t value[MAX_PATH * 2] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, mciDrivers, mp3DeviceType, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

bool registerDriver(const std::wstring& driver) {
    // The size is in bytes and includes the closing null: a 10-character path takes 22 bytes.
    return RegSetKeyValueW(HKEY_LOCAL_MACHINE, mciDrivers, mp3DeviceType, REG_SZ, driver.c_str(),
                           static_cast<DWORD>((driver.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

void unregisterDriver() { RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, mciDrivers, mp3DeviceType); }

}  // namespace

FakeMediaDevice::FakeMediaDevice(const std::filesystem::path& folder) : folder_(folder) {
    std::filesystem::copy_file(HALVORA_FAKE_MEDIA_DEVICE, folder_ / fakeFileName,
                               std::filesystem::copy_options::overwrite_existing);
    // This must come before registering, or the fake's own path would be saved as the driver to
    // restore.
    registeredBefore_ = registeredDriver();
    installed_ = registerDriver((folder_ / fakeFileName).wstring());
}

FakeMediaDevice::~FakeMediaDevice() {
    // When registering failed there is nothing to undo.
    if (!installed_) return;
    if (registeredBefore_) {
        registerDriver(*registeredBefore_);
    } else {
        unregisterDriver();
    }
}

void FakeMediaDevice::hangOn(const std::string& command, bool hangs) const {
    const auto switchFile = folder_ / ("hang-" + command);
    if (hangs) {
        // The marker's presence is the whole message, so it is empty; for "stop" its name is
        // "hang-stop".
        writeFileBytes(switchFile, "");
    } else {
        std::error_code ignored;
        std::filesystem::remove(switchFile, ignored);
    }
}

std::vector<std::string> FakeMediaDevice::commands() const {
    // A log not yet written reads as empty bytes and gives an empty list.
    std::istringstream log(fileBytes(folder_ / "fake_media_device.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace halvora::test
