// The four outbound links, opened through the device, which refuses anything but http(s).
#include "external_links.h"

#include "game_manager.h"
#include "platform/engine.h"

bool OpenExternalLink(Engine& engine, const std::string& url) {
    return engine.device().OpenLink(url, engine.log());
}

bool OpenManagerLink(Engine& engine, ExternalLink which) {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) {
        engine.log().Write("No application manager: the link cannot be opened");
        return false;
    }
    switch (which) {
        case ExternalLink::MoreGames:
            return OpenExternalLink(engine, gm->moreGamesAndroid);
        case ExternalLink::Rate:
            return OpenExternalLink(engine, gm->rateAndroid);
        case ExternalLink::Facebook:
            return OpenExternalLink(engine, gm->facebookLink);
        case ExternalLink::Instagram:
            return OpenExternalLink(engine, gm->instagramLink);
    }
    return false;
}
