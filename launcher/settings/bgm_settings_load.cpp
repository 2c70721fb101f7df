#include "settings/bgm_settings_load.h"

#include <cmath>

#include "runtime/number_text.h"
#include "runtime/steps.h"
#include "settings/settings.h"

namespace halvora::settings {

void ApplyStoredNumber(std::string_view text, std::int16_t& setting) {
    if (text.empty()) {
        setting = 0;
        return;
    }
    const std::optional<double> number = runtime::ParseNumber(text);
    if (!number) return;
    if (const std::optional<std::int16_t> whole = runtime::ToInt16(std::floor(*number))) setting = *whole;
}

void LoadBgmSettingsFrom(const ReadSettingValue& read, const ProbeFile& fileExists) {
    runtime::RunStepsIgnoringErrors([&] { ApplyStoredNumber(read(kKeyBgmKind), BgmKind); },
                                    [&] { ApplyStoredNumber(read(kKeyBgmRepeat), BgmRepeat); },
                                    [&] {
                                        const std::string file = read(kKeyBgmFile);
                                        BgmFile = file;
                                        // A double quote can name no file on Windows, and the path goes into a quoted
                                        // media command, where it would end the quotes: such a path counts as missing.
                                        if (file.empty() || file.find('"') != std::string::npos || !fileExists(file)) {
                                            BgmFile.clear();
                                            if (BgmKind == 2) BgmKind = 0;
                                        }
                                    });
}

}  // namespace halvora::settings
