// Hangman settings panel: only its scene links need remapping when copied.
#include "hm_settings.h"

void HM_Settings::OnCloned(const CloneContext& ctx) {
    ctx.Remap(YesButton);
    ctx.Remap(NoButton);
    ctx.Remap(versionText);
}
