// The language flags of the Hangman settings panel.
#pragma once

#include "shell/language_flags_base.h"

class HM_LanguageFlags final : public LanguageFlagsBase {
    QUARTET_COMPONENT(HM_LanguageFlags)
};
