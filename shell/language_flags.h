// The main menu's language flags.
#pragma once

#include "language_flags_base.h"

class LanguageFlags final : public LanguageFlagsBase {
    QUARTET_COMPONENT(LanguageFlags)
};
