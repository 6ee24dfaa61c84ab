// Loads the text table once, when the manager's node comes to life.
#include "game_texts_container.h"

#include "platform/engine.h"

void GameTextsContainer::Awake() {
    std::optional<std::u16string> csv = engine().resources().LoadText("Texts");
    texts_ = Texts::Texts(csv.value_or(u""));
    for (const std::string& problem : texts_.problems()) engine().log().Write(problem);
}
