/*
 * Blocks its caller in a modal Tavrin_P form, destroyed on return.
 */
#include "settings_dialog.h"

#include "tavrin_p.h"

namespace halvora {

void ShowSettingsDialog() {
    dialog::Tavrin_P form;
    form.Show(runtime::ShowMode::Modal);
}

}  // namespace halvora
