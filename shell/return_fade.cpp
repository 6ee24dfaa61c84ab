// ReturnFade: the return fade's animation switches it off at its end.
#include "return_fade.h"

#include "game_manager.h"

void ReturnFade::removeReturnFade() {
    if (GameManager* gm = GameManager::Instance.get())
        if (gm->returnFade) gm->returnFade->SetActive(false);
}

const MethodTable& ReturnFade::Methods() const {
    static const MethodTable table{{"removeReturnFade", Method(&ReturnFade::removeReturnFade)}};
    return table;
}
