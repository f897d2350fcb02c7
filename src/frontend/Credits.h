// The credits panel of the parents' page: the people who made the game and the free libraries
// and tools it is built with (a scrolling text). EndCredits closes it (its close button, the
// back key) and gives the focus back to the parents' page.
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class Credits : public platform::Component {
public:
    void EndCredits();
};

}  // namespace wheelwise
