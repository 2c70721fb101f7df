#pragma once

// Shared by the C++ sources and the resource script (ids 400-499).
#define DIALOG_ICON 400
#define DIALOG_MARK_UNSELECTED 401
#define DIALOG_MARK_SELECTED 402
