#pragma once
// Everything a system test needs, in one include.
#include "driver/built_programs.h"
#include "driver/display_settings.h"
#include "driver/icon_group.h"
#include "driver/program_manifest.h"
#include "driver/user_input.h"
#include "driver/started_process.h"
#include "driver/unix_process.h"
#include "driver/sandbox.h"
#include "driver/session_notices.h"
#include "driver/screen_shot.h"
#include "driver/settings_bytes.h"
#include "driver/window_search.h"
