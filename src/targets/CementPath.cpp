/*
 * Turns the chute's position and the time spent pouring into filled pieces. The trigger handlers
 * keep truck_; each physics step fills the piece under the chute and adds to pourTime_, and spread
 * fills a neighbour when that reaches spreadTime. Both ways go through Fill, which marks filled_,
 * takes the piece off unfilled_ and checks whether the path is complete. awake has to run first,
 * since it sizes filled_ to match segments.
 */
#include "targets/CementPath.h"

#include <cmath>

#include "jobs/ContactBody.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "targets/ClearingGroup.h"
#include "tools/CementTruck.h"

namespace wheelwise {

WHEELWISE_REGISTER(CementPath) {
    f.field("segments", &CementPath::segments);
    f.field("segmentWidth", &CementPath::segmentWidth);
    f.field("spreadTime", &CementPath::spreadTime);
    f.field("connectedSite", &CementPath::connectedSite);
    f.field("connectedJob", &CementPath::connectedJob);
}

void CementPath::awake() {
    filled_.assign(segments.size(), false);
    unfilled_.clear();
    // An empty entry keeps its index in filled_ but is left out of unfilled_, so it cannot hold up
    // the finish.
    for (const auto& s : segments)
        if (platform::Object* o = s.get()) {
            o->setActive(false);
            unfilled_.emplace_back(o);
        }
    // Written as a negated test so that NaN is caught along with zero and negatives; SegmentAt
    // divides by this width.
    if (!(segmentWidth > 0)) {
        platform::Log::warning(object().path() +
                               ": CementPath.segmentWidth must be above 0; 1 is used");
        segmentWidth = 1;
    }
}

int CementPath::SegmentAt(float worldX) const {
    const float local = object().inverseTransformPoint({worldX, object().position().y}).x;
    // Four segments of width 1 give left = -2, so local x 0.5 falls in piece floor(2.5) = 2, while
    // local x 2 gives 4 and is off the path.
    const float left = -0.5f * segmentWidth * static_cast<float>(segments.size());
    const float i = std::floor((local - left) / segmentWidth);
    // The range is tested while i is still a float, because converting an out-of-range float to
    // int is undefined.
    if (i < 0 || i >= static_cast<float>(segments.size())) return -1;
    return static_cast<int>(i);
}

bool CementPath::filled(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < filled_.size() &&
           filled_[static_cast<std::size_t>(i)];
}

bool CementPath::Fill(int i) {
    if (cleared_ || i < 0 || static_cast<std::size_t>(i) >= filled_.size() || filled(i))
        return false;
    filled_[static_cast<std::size_t>(i)] = true;
    platform::Object* piece = segments[static_cast<std::size_t>(i)].get();
    if (piece) piece->setActive(true);
    if (auto* plop = object().getComponent<platform::AudioSource>()) plop->play();
    clearing::remove(unfilled_, piece);
    clearing::checkClear(*this, unfilled_, connectedSite, connectedJob, cleared_, "Path poured");
    return true;
}

void CementPath::spread() {
    // One more piece: the first unfilled one beside a filled one, from the left.
    const int n = static_cast<int>(filled_.size());
    for (int i = 0; i < n; ++i) {
        if (filled(i)) continue;
        // filled() answers false for -1 and n, so the ends need no test of their own. With only
        // piece 2 of 5 filled, successive calls fill 1, then 0, then 3.
        if (filled(i - 1) || filled(i + 1)) {
            Fill(i);
            return;
        }
    }
}

void CementPath::fixedUpdate() {
    CementTruck* mixer = truck_.get();
    if (cleared_ || !mixer || !mixer->isPouring || !mixer->isActiveAndEnabled()) {
        pourTime_ = 0;
        return;
    }
    platform::Object* chute = mixer->pourPoint.get();
    const platform::Object& from = chute ? *chute : mixer->object();
    Fill(SegmentAt(from.position().x));
    // Fill may just have completed the path, and then there is nothing left to spread.
    if (cleared_) return;
    pourTime_ += engine().clock().deltaTime();
    if (pourTime_ >= spreadTime) {
        // Subtracting instead of zeroing carries the overshoot into the next interval, so the pace
        // does not drift with the step length.
        pourTime_ -= spreadTime;
        spread();
    }
}

void CementPath::onTriggerEnter2D(platform::Collider2D& other) {
    CementTruck* mixer = componentOnBody<CementTruck>(other);
    if (!mixer) return;
    inside_.enter(other);
    truck_ = mixer;
}

void CementPath::onTriggerExit2D(platform::Collider2D& other) {
    if (inside_.leave(other)) truck_.reset();
}

}  // namespace wheelwise
