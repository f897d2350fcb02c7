// Stand-ins for components of other parts of the game that the tools only call by operation
// name: they count the calls and keep the values.
#pragma once

#include "platform/Component.h"

namespace tools_test {

// The garbage truck's job texts: "PlayRandom".
class JobTextSpy : public platform::Component {
public:
    int played = 0;
    void PlayRandom() { ++played; }
};

// The screen-edge arrow: "SetSkip" and "SetIsRight".
class ArrowSpy : public platform::Component {
public:
    bool skip = false;
    bool isRight = true;
    int calls = 0;
    void SetSkip(bool on) {
        skip = on;
        ++calls;
    }
    void SetIsRight(bool on) {
        isRight = on;
        ++calls;
    }
};

// A raccoon hiding in a trash can: "JumpOut".
class RaccoonSpy : public platform::Component {
public:
    int jumps = 0;
    void JumpOut() { ++jumps; }
};

// Something a scene event calls: "Count".
class CounterSpy : public platform::Component {
public:
    int count = 0;
    void Count() { ++count; }
};

}  // namespace tools_test
