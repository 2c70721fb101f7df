cmake_minimum_required(VERSION 3.25)
# Writes OUTPUT, the import table of the system library DLL: a slot and a call stub for every
# function that IMPORT_LIBRARY (the toolchain's import library of DLL, read with NM) names, all
# filled from the system folder while the program starts.
execute_process(COMMAND ${NM} -g --defined-only ${IMPORT_LIBRARY}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "__imp_[A-Za-z_][A-Za-z0-9_]*" slots "${symbols}")
list(REMOVE_DUPLICATES slots)
list(SORT slots)
if(NOT slots)
  message(FATAL_ERROR "${IMPORT_LIBRARY} names no function")
endif()

set(definitions "")
set(stubs "")
set(entries "")
foreach(slot IN LISTS slots)
  string(REGEX REPLACE "^__imp_" "" function ${slot})
  string(APPEND definitions "void* ${slot};\n")
  string(APPEND stubs "    \".globl ${function}\\n${function}: jmp *${slot}(%rip)\\n\"\n")
  string(APPEND entries "    {\"${function}\", &${slot}},\n")
endforeach()

file(WRITE ${OUTPUT} "// Made by the build from ${DLL}'s import library: see system_libraries/CMakeLists.txt.
#include \"system_libraries/import_table.h\"

// The slots that callers declared dllimport call through, and for any other caller a stub of
// the function's own name that jumps through its slot, as an import library's would.
extern \"C\" {
${definitions}}
asm(\".text\\n\"
${stubs});

namespace {

halvora::system_libraries::ImportSlot slots[] = {
${entries}};

// Filled before the program's first line runs, from the system folder alone.
const bool filled = (halvora::system_libraries::fillImportSlots(L\"${DLL}\", slots, sizeof slots / sizeof *slots), true);

}  // namespace
")
