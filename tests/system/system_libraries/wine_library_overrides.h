#pragma once
// Wine's choice of library for a system library's name, set for a test and put back after it:
// HKCU\Software\Wine\DllOverrides, which every program of the prefix reads as it starts.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace halvora::test {

class WineLibraryOverrides {
public:
    // Every library of `names` ("winmm") gets `choice`: "native,builtin" loads a file of that name
    // from the program's folder first, as Windows does for every library that is not one of its
    // known DLLs (Wine itself prefers its builtin); "" disables the library, as if the system
    // had none.
    WineLibraryOverrides(std::vector<std::wstring> names, const wchar_t* choice);
    ~WineLibraryOverrides();
    WineLibraryOverrides(const WineLibraryOverrides&) = delete;
    WineLibraryOverrides& operator=(const WineLibraryOverrides&) = delete;

private:
    void set(const std::wstring& name, const std::wstring& value) const;
    HKEY key_ = nullptr;
    std::vector<std::wstring> names_;
    std::vector<std::optional<std::wstring>> before_;
};

}  // namespace halvora::test
