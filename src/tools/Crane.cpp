#include "tools/Crane.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Operation.h"
#include "platform/Rigidbody2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(Crane) {
    f.field("wBall", &Crane::wBall);
    f.field("armBodies", &Crane::armBodies);
    f.op("SwingBall", &Crane::SwingBall);
}

void Crane::SwingBall() {
    platform::Object* ball = wBall.get();
    if (!ball) return;
    if (ball->callOperation("Swing", platform::OperationArg::none()) == 0)
        platform::Log::warning("Crane: the wrecking ball " + ball->path() + " cannot swing");
}

}  // namespace wheelwise
