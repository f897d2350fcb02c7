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

}  // namespace tools_test
