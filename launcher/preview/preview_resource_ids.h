#pragma once

// Shared by the C++ sources and the resource script (the preview's ids: 200-299).
#define PREVIEW_PICTURE_ID 200
