#include "system_libraries/import_table.h"

#include "system_libraries/system_library.h"

namespace halvora::system_libraries {
namespace {

// On x64 a function returns every integer and pointer in one register and its caller removes
// the arguments, so this one stands for any missing function.
INT_PTR WINAPI missingFunction() { return 0; }

}  // namespace

void fillImportSlots(const wchar_t* library, ImportSlot* slots, std::size_t count) {
    const HMODULE module = loadSystemLibrary(library);
    for (std::size_t i = 0; i < count; ++i) {
        FARPROC function = module != nullptr ? GetProcAddress(module, slots[i].name) : nullptr;
        if (function == nullptr) function = reinterpret_cast<FARPROC>(&missingFunction);
        *slots[i].address = reinterpret_cast<void*>(function);
    }
}

}  // namespace halvora::system_libraries
