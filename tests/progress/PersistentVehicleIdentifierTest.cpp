/*
 * Loads a scene holding the component, leaves it and comes back, checking by pointer that the
 * first object survives both changes and that the copy brought by the second load is gone. Scene
 * requests take effect as frames run.
 */
#include <gtest/gtest.h>

#include "progress/PersistentVehicleIdentifier.h"
#include "support/Headless.h"

using wheelwise::PersistentVehicleIdentifier;

TEST(PersistentVehicleIdentifier, TheFirstOneLivesAcrossScenesAndLaterOnesRemoveThemselves) {
    testing_support::HeadlessEngine h;
    const char* scene = R"({"objects": [{"name": "Persistent", "tag": "Persistent",
                            "components": [{"class": "PersistentVehicleIdentifier"}]}]})";
    h.writeScene("Board", scene);
    h.writeScene("Other", R"({"objects": [{"name": "x"}]})");
    ASSERT_TRUE(h->loadSceneNow("Board")) << h->lastError();
    platform::Object* first = h->findWithTag("Persistent");
    ASSERT_NE(first, nullptr);
    h->requestScene("Other");
    h.frames(1);
    EXPECT_EQ(h->findWithTag("Persistent"), first);
    h->requestScene("Board");  // comes back with a second holder
    h.frames(2);
    auto all = h->findAllWithTag("Persistent");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    // Set without an instance: the fields are static and belong to the class.
    PersistentVehicleIdentifier::jobNumber = 3;
    EXPECT_EQ(PersistentVehicleIdentifier::vehicleIdentifier, "");
}
