// What the Escape key means in a scene with a settings panel, as desktop players expect: an
// open panel closes first; otherwise a game goes home (the same scene fade as its home button)
// and the menu stays where it is. While a fade runs nothing happens, so a second press cannot
// queue another change behind the first. Controllers act on the answer:
//
//   switch (EscapeThisFrame(engine(), *this, /*hasHome=*/true)) {
//       case EscapeMeaning::CloseSettings: PressCloseSettingsButton(); break;
//       case EscapeMeaning::GoHome: PressHomeButton(); break;
//       case EscapeMeaning::Nothing: break;
//   }
#pragma once

class Engine;
class GameNavigationBase;

enum class EscapeMeaning { Nothing, CloseSettings, GoHome };

// Nothing unless Escape (or the back key) was pressed in this frame.
EscapeMeaning EscapeThisFrame(Engine& engine, const GameNavigationBase& controller, bool hasHome);
