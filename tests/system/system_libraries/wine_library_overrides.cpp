/*
 * Overrides registry values for an object's lifetime: the constructor records what it reads for
 * each name before writing the choice, and the destructor replays that record by index through the
 * same open key.
 */
#include "wine_library_overrides.h"

namespace halvora::test {

WineLibraryOverrides::WineLibraryOverrides(std::vector<std::wstring> names, const wchar_t* choice)
    : names_(std::move(names)) {
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\DllOverrides", 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                    nullptr, &key_, nullptr);
    for (const std::wstring& name : names_) {
        wchar_t value[64] = {};
        // Holding back one wchar_t keeps the last element zero, so data stored without a
        // terminator still ends.
        DWORD size = sizeof value - sizeof *value;
        const bool had = RegQueryValueExW(key_, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                                          &size) == ERROR_SUCCESS;
        before_.push_back(had ? std::optional<std::wstring>(value) : std::nullopt);
        set(name, choice);
    }
}

WineLibraryOverrides::~WineLibraryOverrides() {
    for (std::size_t i = 0; i < before_.size(); ++i) {
        if (before_[i])
            set(names_[i], *before_[i]);
        else
            RegDeleteValueW(key_, names_[i].c_str());
    }
    RegCloseKey(key_);
}

void WineLibraryOverrides::set(const std::wstring& name, const std::wstring& value) const {
    // The byte count includes the terminator: "native" gives (6 + 1) * 2 = 14.
    RegSetValueExW(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace halvora::test
