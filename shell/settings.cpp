// The menu's settings panel keeps its scene references pointing into copies.
#include "settings.h"

void Settings::OnCloned(const CloneContext& ctx) {
    ctx.Remap(yesButton);
    ctx.Remap(noButton);
    ctx.Remap(versionText);
}
