// Holds the text table for the whole run, on the application manager's scene object.
//
// Games read it as GameManager::Instance->textsContainer_->texts_ (see texts.h); they never
// build a table of their own.
#pragma once

#include "platform/component.h"
#include "texts.h"

class GameTextsContainer : public Component {
    QUARTET_COMPONENT(GameTextsContainer)
  public:
    // Built at creation from the resource "Texts"; empty (all fallbacks) until then.
    Texts::Texts texts_;

    void Awake() override;
};
