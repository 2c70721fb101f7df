#include "runtime/argument_text.h"

#include <gtest/gtest.h>

namespace halvora::runtime {
namespace {

TEST(ArgumentText, IsTheCommandLineAfterTheProgramNameWithItsCaseKept) {
    const struct {
        const wchar_t* commandLine;
        const wchar_t* arguments;
    } cases[] = {
        {LR"("C:\Program Files\Halvora.scr" /s)", L"/s"},
        {LR"("C:\Program Files\Halvora.scr" /p 1234)", L"/p 1234"},
        {LR"(C:\x\HALVORA.SCR /c:1234)", L"/c:1234"},
        {LR"("C:\x\Halvora.scr")", L""},
        {LR"(C:\x\Halvora.scr)", L""},
        {LR"("C:\x\Halvora.scr"  -S )", L"-S "},
        {LR"("C:\x\Halvora.scr"/S)", L"/S"},
        {L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArgumentTextOf(c.commandLine), c.arguments) << c.commandLine;
    }
}

}  // namespace
}  // namespace halvora::runtime
