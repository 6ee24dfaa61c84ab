// The closing animations of a Hangman round, as the values the animation player's "animacion"
// parameter takes: the fail and win ranges do not overlap, so the value alone picks one.
#pragma once

#include <array>
#include <cstdint>

enum class LoseAnimations : int32_t { Piano = 5, Rayo = 6, Caida = 7 };

enum class WinAnimations : int32_t {
    Hamaca = 0,
    Baile = 1,
    Selfie = 2,
    Trofeo = 3,
    FuegosArtificiales = 4,
};

inline constexpr std::array<LoseAnimations, 3> kLoseAnimations{
    LoseAnimations::Piano, LoseAnimations::Rayo, LoseAnimations::Caida};
inline constexpr std::array<WinAnimations, 5> kWinAnimations{
    WinAnimations::Hamaca, WinAnimations::Baile, WinAnimations::Selfie, WinAnimations::Trofeo,
    WinAnimations::FuegosArtificiales};
