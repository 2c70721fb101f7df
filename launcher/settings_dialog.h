#pragma once
// The settings request: shows the settings dialog Tavrin_P modally, with no owner window, and
// returns once it has closed (Main then ends the launcher).
namespace halvora {

void ShowSettingsDialog();

}  // namespace halvora
