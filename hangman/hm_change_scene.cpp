// The immediate way back to the menu.
#include "hm_change_scene.h"

#include "platform/engine.h"

void HM_ChangeScene::GoToMenu() {
    engine().scenes().LoadScene("Game");
}

const MethodTable& HM_ChangeScene::Methods() const {
    static const MethodTable table{{"GoToMenu", Method(&HM_ChangeScene::GoToMenu)}};
    return table;
}
