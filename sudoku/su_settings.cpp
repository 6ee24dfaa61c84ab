// SU_Settings: a language press relabels the game's difficulty label.
#include "su_settings.h"

void SU_Settings::AfterLanguagePress() {
    if (SU_GameManager* c = SU_GameManager::Instance.get()) c->SetDifficultylabel();
}
