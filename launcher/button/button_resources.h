#pragma once

// Shared by the C++ sources and the resource script (ids 300-399).
#define COMMAND_SKIN_NORMAL 301
#define COMMAND_SKIN_HIGHLIGHT 302
#define COMMAND_SKIN_PRESSED 303
#define COMMAND_SKIN_SELECTED 304
#define COMMAND_SKIN_HIGHLIGHTSELECT 305
#define COMMAND_SKIN_DISABLE 306
