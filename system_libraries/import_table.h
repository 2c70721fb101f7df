#pragma once

#include <cstddef>

namespace halvora::system_libraries {

// A program links a system library whose functions it calls by name through a table of its own
// instead of the toolchain's import library, so that its import table does not name the library
// (system_libraries/CMakeLists.txt makes the table). Every slot holds the address through which
// the program calls the function `name`, as an import table's entry does.
struct ImportSlot {
    const char* name;
    void** address;
};

// Fills every slot with its function from the system folder's library `library`; a function that
// is missing there, or all of them when the library is, answers 0 (a failure for each library
// linked so: no context, FALSE, nothing drawn).
void fillImportSlots(const wchar_t* library, ImportSlot* slots, std::size_t count);

}  // namespace halvora::system_libraries
