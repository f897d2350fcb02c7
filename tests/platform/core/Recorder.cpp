/*
 * Registers Recorder's fields and operations by name, so that scene files can set the fields and
 * events can call the operations.
 */
#include "Recorder.h"

#include "platform/ComponentRegistry.h"

namespace core_test {

WHEELWISE_REGISTER(Recorder) {
    f.field("label", &Recorder::label);
    f.field("other", &Recorder::other);
    f.field("peer", &Recorder::peer);
    f.field("count", &Recorder::count);
    f.field("speed", &Recorder::speed);
    f.op("Ping", &Recorder::Ping);
    f.op("Add", &Recorder::Add);
}

}  // namespace core_test
