// The keys of the current frame.
#include "input.h"

#include <algorithm>

bool Input::KeyPressed(const std::string& name) const {
    return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

bool Input::KeyPressedWith(const std::string& name, unsigned mods) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == name && keyMods_[i] == mods) return true;
    return false;
}

bool Input::Used(const std::string& name) const {
    return std::find(used_.begin(), used_.end(), name) != used_.end();
}
