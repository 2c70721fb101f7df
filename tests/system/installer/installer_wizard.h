#pragma once
// The installer's and the uninstaller's pages driven as a user drives them, from outside: the
// texts their shown controls carry, their buttons, the message boxes they open, and a picture of
// each page for the test's log.
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

namespace halvora::test {

// The wizard's buttons, by their control ids.
inline constexpr int kNextButton = 1;  // Next, Install, Uninstall, Finish, Close
inline constexpr int kCancelButton = 2;

// A shown top-level window titled `caption`: NSIS adds the page's subcaption, a blank on every
// page of the Modern UI, to some windows' titles.
HWND waitForWizard(const std::wstring& caption, std::chrono::milliseconds timeout);
// The texts of the shown controls of `window` and of every window inside it, in the order of
// the controls, empty ones left out.
std::vector<std::wstring> shownTexts(HWND window);
// Waits until one of them begins with `beginning` (a page's text, say, by its first paragraph).
bool waitForShownText(HWND window, const std::wstring& beginning, std::chrono::milliseconds timeout);
// Waits until the button `id` is enabled and reads `text`.
bool waitForButton(HWND window, int id, const std::wstring& text, std::chrono::milliseconds timeout);
// Clicks the button `id` of `window` as its dialog hears a click.
void clickButton(HWND window, int id);
// A shown top-level window of process `processId` other than `except` (a message box it opened).
HWND waitForAnotherWindowOf(DWORD processId, HWND except, std::chrono::milliseconds timeout);
// The titles of every shown top-level window, for a failure's message.
std::wstring shownWindowTitles();
// The longest shown text of a message box: its message.
std::wstring messageOf(HWND box);
// Saves the window as it is on screen to <test pictures folder>/<name>.bmp, for the log.
void savePictureOf(HWND window, const std::string& name);

}  // namespace halvora::test
