#pragma once
// The hidden application window that owns every form of the launcher, receives the timers'
// ticks, and the message loop that keeps the process alive while a form is loaded.
#include <windows.h>

#include <functional>

namespace halvora::runtime {

// The hidden top-level owner of every form (untitled, never shown). Created on first use, on
// the user-interface thread. Posting WM_CLOSE to it unloads every form, and the loop ends; so
// does the end of the Windows session (WM_ENDSESSION with wParam TRUE).
HWND ApplicationWindow();

// Initialises COM for the thread, calls `startup` before any form is loaded, then runs the
// message loop until no form is loaded any more (or the application window was closed).
// Returns the process's exit code.
int RunApplication(void (*startup)());

// Runs the message loop until `finished` holds after a message, or the application quits
// (a modal show runs this until its form has unloaded). False when it ended by a quit.
bool RunMessagesUntil(const std::function<bool()>& finished);

// How many forms are loaded.
int LoadedFormCount();

class Form;
namespace detail {
// Kept by the forms themselves as they load and unload.
void NoteFormLoaded(Form& form);
void NoteFormUnloaded(Form& form);
}  // namespace detail

}  // namespace halvora::runtime
