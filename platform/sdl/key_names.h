// SDL key names without SDL in the caller: the canonical spelling of a key name, as the window
// delivers it ("escape" -> "Escape", "a" -> "A", "ctrl+z" -> "Ctrl+Z"), or nothing for a name
// SDL does not know.
#pragma once

#include <optional>
#include <string>

std::optional<std::string> CanonicalKeyName(const std::string& name);
