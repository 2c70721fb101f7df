/*
 * Follows another program's dialogs by polling: each waiting function repeats a check every 50 ms
 * until it succeeds or the timeout passes. The enumeration callbacks receive a pointer to a
 * caller's local object as their LPARAM and fill it in, which works because the enumeration ends
 * before the caller returns. Texts are read with messages sent to the controls, so what a test
 * compares is what a control answers at that moment.
 */
#include "installer_wizard.h"

#include <algorithm>
#include <filesystem>

#include "driver/driver.h"

namespace halvora::test {
namespace {

// Asked of the control itself: another process's GetWindowText reads only the caption the
// system keeps, which an edit field's contents are not.
std::wstring controlText(HWND control) {
    DWORD_PTR length = 0;
    // A zero return means the control hung or did not answer within 2 seconds; it then reads as
    // empty, so a polling caller just tries again.
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length) || length == 0) {
        return L"";
    }
    // The extra place is for the closing null, which WM_GETTEXT writes but does not count: "&Next
    // >" needs 8 places and reports 7, so the resize below drops the null.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             2000, &copied)) {
        return L"";
    }
    text.resize(copied);
    return text;
}

BOOL CALLBACK addShownText(HWND child, LPARAM texts) {
    // IsWindowVisible also looks at the parents, so controls on a hidden page are left out even
    // when their own visible style is set.
    if (!IsWindowVisible(child)) return TRUE;
    const std::wstring text = controlText(child);
    if (!text.empty()) reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(text);
    return TRUE;
}

struct ProcessWindowSearch {
    DWORD processId;
    HWND except;
    HWND found = nullptr;
};

BOOL CALLBACK findShownWindowOfProcess(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<ProcessWindowSearch*>(search);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != s->processId || window == s->except || !IsWindowVisible(window)) return TRUE;
    s->found = window;
    return FALSE;
}

struct TitleSearch {
    // Only a reference, so the caption must outlive the search.
    const std::wstring& caption;
    HWND found = nullptr;
};

BOOL CALLBACK findShownWindowTitled(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<TitleSearch*>(search);
    std::wstring title = windowTitle(window);
    // Only the window's title is trimmed; a caption that itself ends in a blank would never match.
    while (!title.empty() && title.back() == L' ')
        title.pop_back();
    if (!IsWindowVisible(window) || title != s->caption) return TRUE;
    s->found = window;
    return FALSE;
}

}  // namespace

HWND waitForWizard(const std::wstring& caption, std::chrono::milliseconds timeout) {
    TitleSearch search{caption};
    waitUntil(
        [&] {
            // EnumWindows also returns FALSE when the callback stops it at a match, so success is
            // judged by `found`.
            EnumWindows(findShownWindowTitled, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeout, 50ms);
    return search.found;
}

std::vector<std::wstring> shownTexts(HWND window) {
    std::vector<std::wstring> texts;
    EnumChildWindows(window, addShownText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

bool waitForShownText(HWND window, const std::wstring& beginning, std::chrono::milliseconds timeout) {
    return waitUntil(
        [&] {
            const auto texts = shownTexts(window);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::wstring& text) { return text.rfind(beginning, 0) == 0; });
        },
        timeout, 50ms);
}

bool waitForButton(HWND window, int id, const std::wstring& text, std::chrono::milliseconds timeout) {
    return waitUntil(
        [&] {
            // Looked up afresh on each pass, since a page change can replace or relabel the
            // button. GetDlgItem sees direct children only, and the text must match exactly, "&"
            // included.
            const HWND button = GetDlgItem(window, id);
            return button && IsWindowEnabled(button) && IsWindowVisible(button) && controlText(button) == text;
        },
        timeout, 50ms);
}

void clickButton(HWND window, int id) {
    // Posted, not sent: a click that opens a modal message box would otherwise hold the test until
    // that box closed.
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

HWND waitForAnotherWindowOf(DWORD processId, HWND except, std::chrono::milliseconds timeout) {
    ProcessWindowSearch search{processId, except};
    waitUntil(
        [&] {
            EnumWindows(findShownWindowOfProcess, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeout, 50ms);
    return search.found;
}

BOOL CALLBACK addShownTitle(HWND window, LPARAM titles) {
    if (IsWindowVisible(window)) *reinterpret_cast<std::wstring*>(titles) += L"[" + windowTitle(window) + L"] ";
    return TRUE;
}

std::wstring shownWindowTitles() {
    std::wstring titles;
    EnumWindows(addShownTitle, reinterpret_cast<LPARAM>(&titles));
    return titles;
}

std::wstring messageOf(HWND box) {
    std::wstring longest;
    // On equal lengths the first text stays; with no shown text the result is empty.
    for (const std::wstring& text : shownTexts(box))
        if (text.size() > longest.size()) longest = text;
    return longest;
}

void savePictureOf(HWND window, const std::string& name) {
    const std::filesystem::path folder = fromUnixPath(HALVORA_PAGE_PICTURES);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Not a measured wait: only for the picture, once the page has painted itself.
    Sleep(500);
    ScreenShot::ofWindow(window).saveBmp(folder / (name + ".bmp"));
}

}  // namespace halvora::test
