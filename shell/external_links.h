// Opening the four outbound links (more games, rate, Facebook, Instagram). The addresses live
// on the application manager; the menu and every game controller open them the same way:
//   void PressRateButton() { OpenManagerLink(engine(), ExternalLink::Rate); }
// Only http and https addresses are opened; anything else is refused with one log line.
#pragma once

#include <string>

class Engine;

enum class ExternalLink { MoreGames, Rate, Facebook, Instagram };

// Opens the manager's address for `which`; false when there is no manager or it was refused.
bool OpenManagerLink(Engine& engine, ExternalLink which);
// Opens one address through the device (http and https only).
bool OpenExternalLink(Engine& engine, const std::string& url);
