// Hook of the return fade's animation: switches the manager's returnFade off at its end.
#pragma once

#include "platform/component.h"

class ReturnFade : public Component {
    QUARTET_COMPONENT(ReturnFade)
  public:
    void removeReturnFade();
    const MethodTable& Methods() const override;
};
