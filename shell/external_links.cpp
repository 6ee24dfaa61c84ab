// The four outbound links: read from their resource, opened through the device, which refuses
// anything but http(s).
#include "external_links.h"

#include "game_manager.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/unicode.h"

namespace {
std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r";
    const size_t a = s.find_first_not_of(blanks);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}
}  // namespace

LinkTargets ParseLinkTargets(std::u16string_view text) {
    LinkTargets out;
    const std::string all = U8(text);
    size_t start = 0;
    for (int number = 1; start <= all.size(); ++number) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        const std::string_view line = Trim(std::string_view(all).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        const std::string where = "Links line " + std::to_string(number) + ": ";
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            out.problems.push_back(where + "no \"=\" in \"" + std::string(line) + "\"");
            continue;
        }
        const std::string_view name = Trim(line.substr(0, eq));
        std::string address(Trim(line.substr(eq + 1)));
        if (name == "more_games")
            out.moreGames = std::move(address);
        else if (name == "rate")
            out.rate = std::move(address);
        else if (name == "facebook")
            out.facebook = std::move(address);
        else if (name == "instagram")
            out.instagram = std::move(address);
        else if (name == "homepage" || name == "screenshots")
            continue;  // read by the build for the installed metainfo
        else
            out.problems.push_back(where + "no link is called \"" + std::string(name) + "\"");
    }
    return out;
}

const std::string& LinkAddress(const GameManager& gm, ExternalLink which) {
    switch (which) {
        case ExternalLink::MoreGames:
            return gm.moreGamesAndroid;
        case ExternalLink::Rate:
            return gm.rateAndroid;
        case ExternalLink::Facebook:
            return gm.facebookLink;
        case ExternalLink::Instagram:
            break;
    }
    return gm.instagramLink;
}

bool LinkAvailable(ExternalLink which) {
    const GameManager* gm = GameManager::Instance.get();
    return gm && Device::IsWebAddress(LinkAddress(*gm, which));
}

bool OpenExternalLink(Engine& engine, const std::string& url) {
    return engine.device().OpenLink(url, engine.log());
}

bool OpenManagerLink(Engine& engine, ExternalLink which) {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) {
        engine.log().Write("No application manager: the link cannot be opened");
        return false;
    }
    return OpenExternalLink(engine, LinkAddress(*gm, which));
}
