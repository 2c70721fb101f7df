#pragma once
// The long and the short 8.3 form of a path that exists, as the file system gives them.
#include <string>

namespace halvora::runtime {

// Empty when the system gives no such form (the path is missing, say). Where the volume has
// no short names, the short form keeps the long names.
std::wstring LongPathForm(const std::wstring& path);
std::wstring ShortPathForm(const std::wstring& path);

}  // namespace halvora::runtime
