// Until the settings dialog is built, a settings request closes at once, and Main ends the
// launcher.
#include "settings_dialog.h"

namespace halvora {

void ShowSettingsDialog() {}

}  // namespace halvora
