#include <windows.h>

#include "runtime/argument_text.h"

namespace halvora::runtime {

std::wstring ArgumentText() { return ArgumentTextOf(GetCommandLineW()); }

}  // namespace halvora::runtime
