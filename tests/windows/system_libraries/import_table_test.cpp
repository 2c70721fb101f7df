// The import tables: every slot holds the system folder's function, or one that answers 0.
#include <gtest/gtest.h>

#include <GL/gl.h>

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
