// The import tables: every slot holds the system folder's function, or one that answers 0.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <wtsapi32.h>

#include "system_folder.h"
#include "system_libraries/import_table.h"
#include "system_libraries/system_library.h"

namespace halvora::test {
namespace {

using system_libraries::ImportSlot;

// Any call, with integer, floating-point and pointer arguments.
using AnyCall = INT_PTR(WINAPI*)(INT_PTR, double, const void*);

TEST(ImportTable, OpenGlCallsGoToTheSystemFoldersLibraryLoadedAtTheStart) {
    const HMODULE opengl = GetModuleHandleW(L"opengl32.dll");
    ASSERT_NE(opengl, nullptr);
    EXPECT_TRUE(sameFolder(folderOf(opengl), systemFolder())) << folderOf(opengl);
    // Taken as the scene calls it, through its slot.
    EXPECT_EQ(reinterpret_cast<void*>(&glGetError), reinterpret_cast<void*>(GetProcAddress(opengl, "glGetError")));
}

// wtsapi32.h declares its functions without dllimport: the call goes to the table's stub of that
// name, which jumps through the slot (a missing function would answer FALSE). Wine registers any
// window for session notifications; a message-only one stays off the screen.
TEST(ImportTable, ACallerWithoutDllimportReachesTheSystemFoldersFunctionToo) {
    const HMODULE wtsapi = GetModuleHandleW(L"wtsapi32.dll");
    ASSERT_NE(wtsapi, nullptr);
    EXPECT_TRUE(sameFolder(folderOf(wtsapi), systemFolder())) << folderOf(wtsapi);
    const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(WTSRegisterSessionNotification(window, NOTIFY_FOR_THIS_SESSION), FALSE);
    WTSUnRegisterSessionNotification(window);
    DestroyWindow(window);
}

TEST(ImportTable, AMissingFunctionAnswersZero) {
    void* present = nullptr;
    void* missing = nullptr;
    ImportSlot slots[] = {{"timeGetTime", &present}, {"halvoraNoSuchFunction", &missing}};
    system_libraries::fillImportSlots(L"winmm.dll", slots, std::size(slots));
    EXPECT_EQ(present, reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"winmm.dll"), "timeGetTime")));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(reinterpret_cast<AnyCall>(missing)(7, 2.5, slots), 0);
}

TEST(ImportTable, EveryFunctionOfAMissingLibraryAnswersZero) {
    void* first = nullptr;
    void* second = nullptr;
    ImportSlot slots[] = {{"glViewport", &first}, {"wglCreateContext", &second}};
    system_libraries::fillImportSlots(L"halvora_absent.dll", slots, std::size(slots));
    for (void* function : {first, second}) {
        ASSERT_NE(function, nullptr);
        EXPECT_EQ(reinterpret_cast<AnyCall>(function)(7, 2.5, slots), 0);
    }
}

}  // namespace
}  // namespace halvora::test
