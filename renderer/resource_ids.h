#pragma once

// Shared by the C++ sources and the resource script.
#define SAVER_ICON_ID 7002
