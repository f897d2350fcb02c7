/*
 * Ties the operation names used by callers to the spies' methods, so a call made by name lands in
 * a counter or stored value.
 */
#include "tools/Spies.h"

#include "platform/ComponentRegistry.h"

namespace tools_test {

WHEELWISE_REGISTER(JobTextSpy) {
    f.op("PlayRandom", &JobTextSpy::PlayRandom);
}

WHEELWISE_REGISTER(ArrowSpy) {
    f.op("SetSkip", &ArrowSpy::SetSkip);
    f.op("SetIsRight", &ArrowSpy::SetIsRight);
}

WHEELWISE_REGISTER(RaccoonSpy) {
    f.op("JumpOut", &RaccoonSpy::JumpOut);
}

WHEELWISE_REGISTER(CounterSpy) {
    f.op("Count", &CounterSpy::Count);
}

}  // namespace tools_test
