// The loader of system libraries: the system folder's library and function, and never a library
// of that name beside the program.
#include <gtest/gtest.h>

#include "system_folder.h"
#include "system_libraries/system_library.h"

namespace halvora::test {
namespace {

using system_libraries::loadSystemLibrary;
using system_libraries::systemFunction;

// Beside this test program (see CMakeLists.txt), and nowhere in the system folder.
constexpr wchar_t kBeside[] = L"halvora_beside.dll";

TEST(SystemLibrary, LoadsTheSystemFoldersLibrary) {
    const HMODULE winmm = loadSystemLibrary(L"winmm.dll");
    ASSERT_NE(winmm, nullptr);
    EXPECT_TRUE(sameFolder(folderOf(winmm), systemFolder())) << folderOf(winmm);
}

TEST(SystemLibrary, LoadsNoLibraryThatOnlyTheProgramsFolderHolds) {
    EXPECT_EQ(loadSystemLibrary(kBeside), nullptr);
    EXPECT_EQ(GetModuleHandleW(kBeside), nullptr);
}

TEST(SystemLibrary, GivesTheFunctionOrNothing) {
    using ProcessIdFn = DWORD(WINAPI*)();
    const auto processId = systemFunction<ProcessIdFn>(L"kernel32.dll", "GetCurrentProcessId");
    ASSERT_NE(processId, nullptr);
    EXPECT_EQ(processId(), GetCurrentProcessId());
    EXPECT_EQ(systemFunction<ProcessIdFn>(L"winmm.dll", "halvoraNoSuchFunction"), nullptr);
    EXPECT_EQ(systemFunction<ProcessIdFn>(L"halvora_absent.dll", "GetCurrentProcessId"), nullptr);
}

// Last: the restriction holds for the rest of the process.
TEST(SystemLibrary, AfterTheRestrictionALoadByNameNoLongerLooksInTheProgramsFolder) {
    const HMODULE before = LoadLibraryW(kBeside);
    ASSERT_NE(before, nullptr) << "the library beside the program is there to be found";
    FreeLibrary(before);
    std::filesystem::remove(folderOf(nullptr) / L"planted_marks.txt");
    ASSERT_EQ(GetModuleHandleW(kBeside), nullptr);

    system_libraries::restrictLibrarySearchToSystemFolder();
    EXPECT_EQ(LoadLibraryW(kBeside), nullptr);
    EXPECT_NE(LoadLibraryW(L"winmm.dll"), nullptr);
}

}  // namespace
}  // namespace halvora::test
