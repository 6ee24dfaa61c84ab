// The language flags of the Tic-Tac-Toe settings panel.
#pragma once

#include "shell/language_flags_base.h"

class TTT_LanguageFlags final : public LanguageFlagsBase {
    QUARTET_COMPONENT(TTT_LanguageFlags)
};
