// The base of a button guarded by the age gate: it opens `ageGate` instead of acting at once.
// The game's own buttons call the gate through the parents' page and the catalogue; this is
// for buttons that carry the guard themselves.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class AgeGate;

class AgeRestrictedButton : public platform::Component {
public:
    platform::Ref<AgeGate> ageGate;

    virtual void ActivateAgeGate() = 0;
};

}  // namespace wheelwise
