// Input as the backends deliver it: pointer events in canvas units, keys by SDL key name and
// typed text. The engine routes pointer events to components; games poll keys per frame.
#pragma once

#include <string>
#include <vector>

#include "geometry.h"

struct PointerEvent {
    Vec2 position;   // reference canvas
    int button = 0;  // 0 primary
};

struct KeyEvent {
    std::string key;  // SDL key name: "Escape", "A", "Keypad 5", "Return"
};

// A key with the modifiers held as it went down. Written as a name, the modifiers come first:
// "Ctrl+Z", "Shift+1", "Ctrl+Shift+Z" (Ctrl stands for the Command key too).
struct KeyStroke {
    std::string key;
    bool ctrl = false, shift = false, alt = false;

    // Splits the "Ctrl+", "Shift+" and "Alt+" prefixes (any case) off a written name.
    static KeyStroke Parse(const std::string& written);
    std::string Written() const;
};

class Input {
  public:
    enum class Kind { Down, Move, Up, Key, Text };
    struct Event {
        Kind kind;
        Vec2 position;
        std::string text;  // key name or typed UTF-8 text
    };

    // Backends queue; the engine consumes the queue at the input step of the next frame.
    void PointerDown(Vec2 p) { queue_.push_back({Kind::Down, p, {}}); }
    void PointerMove(Vec2 p) { queue_.push_back({Kind::Move, p, {}}); }
    void PointerUp(Vec2 p) { queue_.push_back({Kind::Up, p, {}}); }
    // A key by name, modifiers written before it ("Ctrl+Z"); the plain name is what
    // KeysThisFrame lists, so a held modifier never hides a key from a game that ignores them.
    void Key(const std::string& name) { queue_.push_back({Kind::Key, {}, name}); }
    void Text(const std::string& utf8) { queue_.push_back({Kind::Text, {}, utf8}); }
    bool HasQueued() const { return !queue_.empty(); }

    // What happened during the current frame's input step.
    bool KeyPressed(const std::string& name) const;
    bool BackPressed() const { return KeyPressed("Escape") || KeyPressed("AC Back"); }
    const std::vector<std::string>& KeysThisFrame() const { return keys_; }
    // The same keys in the same order, each with its modifiers.
    const std::vector<KeyStroke>& StrokesThisFrame() const { return strokes_; }
    // Takes a key out of this frame's keys, so no component after the caller sees it.
    void Take(const std::string& name);
    // A game marks the keys it acted on, so the keyboard focus leaves them alone.
    void Use(const std::string& name) { used_.push_back(name); }
    bool Used(const std::string& name) const;
    const std::string& TextThisFrame() const { return text_; }
    bool PrimaryReleased() const { return released_; }
    Vec2 ReleasePosition() const { return releasePos_; }
    bool PointerHeld() const { return held_; }
    Vec2 PointerPosition() const { return pointer_; }

  private:
    friend class Engine;
    friend class KeyboardFocus;
    std::vector<Event> queue_;
    std::vector<std::string> keys_;
    std::vector<KeyStroke> strokes_;
    std::vector<std::string> used_;
    std::string text_;
    bool released_ = false;
    Vec2 releasePos_;
    bool held_ = false;
    Vec2 pointer_;
};
