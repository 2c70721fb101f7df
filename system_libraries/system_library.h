#pragma once

#include <windows.h>

namespace halvora::system_libraries {

// Windows looks for a library that is not one of its known DLLs in the program's own folder
// first, where anyone may have put a file of that name. Both programs therefore import only
// known DLLs and take every other system library from the system folder alone.

// From now on, every library this process loads by name comes from the system folder; the
// first thing each program does.
void restrictLibrarySearchToSystemFolder();

// The system folder's library `name` ("winmm.dll"), or nullptr when it has none. It stays
// loaded for the rest of the process.
HMODULE loadSystemLibrary(const wchar_t* name);

// The function `name` of the system folder's library `library`, or nullptr when the library or
// the function is missing.
template <class Function>
Function systemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = loadSystemLibrary(library);
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace halvora::system_libraries
