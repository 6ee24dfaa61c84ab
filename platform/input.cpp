// The keys of the current frame, and key names with their modifiers.
#include "input.h"

#include <algorithm>
#include <cctype>
#include <string_view>

bool Input::KeyPressed(const std::string& name) const {
    return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

KeyStroke KeyStroke::Parse(const std::string& written) {
    KeyStroke out;
    std::string rest = written;
    auto strip = [&rest](std::string_view prefix) {
        // A name that is only the prefix ("Shift+" would leave nothing) is a key of its own.
        if (rest.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(rest[i])) != prefix[i]) return false;
        rest.erase(0, prefix.size());
        return true;
    };
    for (bool more = true; more;) {
        more = false;
        if (strip("ctrl+")) more = out.ctrl = true;
        if (strip("shift+")) more = out.shift = true;
        if (strip("alt+")) more = out.alt = true;
    }
    out.key = rest;
    return out;
}

std::string KeyStroke::Written() const {
    return std::string(ctrl ? "Ctrl+" : "") + (shift ? "Shift+" : "") + (alt ? "Alt+" : "") + key;
}

bool Input::Used(const std::string& name) const {
    return std::find(used_.begin(), used_.end(), name) != used_.end();
}

void Input::Take(const std::string& name) {
    for (size_t i = keys_.size(); i-- > 0;)
        if (keys_[i] == name) {
            keys_.erase(keys_.begin() + static_cast<long>(i));
            strokes_.erase(strokes_.begin() + static_cast<long>(i));
        }
}
