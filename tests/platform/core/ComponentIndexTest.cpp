// The engine's lists of enabled components by kind (Engine::enabled<T>): who is in them after
// every way a component comes and goes, in what order, and loops that change the scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "support/Headless.h"

using platform::Component;
using platform::Engine;
using platform::Object;

namespace index_test {

// A kind and a subclass of it, so the lists of both can be checked.
class Marker : public Component {
public:
    std::string label;
    std::function<void(Marker&)> whenEnabled;
    void onEnable() override {
        if (whenEnabled) whenEnabled(*this);
    }
};
class SubMarker : public Marker {};

WHEELWISE_REGISTER(Marker) {
    f.field("label", &Marker::label);
}
WHEELWISE_REGISTER(SubMarker) {
    f.inherit<Marker>();
}

}  // namespace index_test

namespace {

using index_test::Marker;
using index_test::SubMarker;

template <class T>
std::vector<std::string> labels(Engine& e) {
    std::vector<std::string> out;
    for (T* m : e.enabled<T>()) out.push_back(m->label);
    return out;
}

using Labels = std::vector<std::string>;

Marker* marker(Object& o, const std::string& label) {
    auto* m = o.addComponent<Marker>();
    m->label = label;
    return m;
}

class ComponentIndex : public ::testing::Test {
protected:
    testing_support::HeadlessEngine h;
};

}  // namespace

// Every way in and out of the list, one case each, on a scene of three markers a, b, c on
// objects A, B (child of A) and C. The list is asked for first, so it is kept from then on.
TEST_F(ComponentIndex, FollowsEveryWayInAndOut) {
    struct Case {
        const char* what;
        std::function<void(Engine&, Object&, Object&, Object&, Marker&)> change;
        Labels expected;
    };
    const Case cases[] = {
        {"nothing changes", [](Engine&, Object&, Object&, Object&, Marker&) {}, {"a", "b", "c"}},
        {"a component disabled",
         [](Engine&, Object&, Object&, Object&, Marker& b) { b.setEnabled(false); },
         {"a", "c"}},
        {"disabled and enabled again: back in scene order",
         [](Engine&, Object&, Object&, Object&, Marker& b) {
             b.setEnabled(false);
             b.setEnabled(true);
         },
         {"a", "b", "c"}},
        {"a parent switched off takes its child",
         [](Engine&, Object& A, Object&, Object&, Marker&) { A.setActive(false); },
         {"c"}},
        {"destroyed: gone at once, before the end of the frame",
         [](Engine& e, Object&, Object&, Object&, Marker& b) { e.destroy(&b); },
         {"a", "c"}},
        {"its object destroyed",
         [](Engine& e, Object& A, Object&, Object&, Marker&) { e.destroy(&A); },
         {"c"}},
        {"moved under a parent that is off",
         [](Engine& e, Object&, Object& B, Object&, Marker&) {
             Object& off = e.createObject("Off");
             off.setActive(false);
             B.setParent(&off);
         },
         {"a", "c"}},
        {"moved out from under a parent that is off",
         [](Engine&, Object& A, Object& B, Object&, Marker&) {
             A.setActive(false);
             B.setParent(nullptr);
         },
         {"b", "c"}},
        {"a component added at run time to an earlier object: in scene order",
         [](Engine&, Object& A, Object&, Object&, Marker&) { marker(A, "a2"); },
         {"a", "a2", "b", "c"}},
        {"enabled inside another's onEnable",
         [](Engine& e, Object&, Object&, Object&, Marker&) {
             Object& late = e.createObject("Late");
             late.setActive(false);
             Object& later = e.createObject("Later");
             later.setActive(false);
             marker(later, "later");
             Marker* m = marker(late, "late");
             m->whenEnabled = [&later](Marker&) { later.setActive(true); };
             late.setActive(true);
         },
         {"a", "b", "c", "late", "later"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::HeadlessEngine e;
        Object& A = e->createObject("A");
        Object& B = e->createObject("B", &A);
        Object& C = e->createObject("C");
        marker(A, "a");
        Marker* b = marker(B, "b");
        marker(C, "c");
        ASSERT_EQ(labels<Marker>(*e), (Labels{"a", "b", "c"}));
        c.change(*e, A, B, C, *b);
        EXPECT_EQ(labels<Marker>(*e), c.expected);
        e->runFrame(1.0 / 60);  // and the end of the frame changes nothing more
        EXPECT_EQ(labels<Marker>(*e), c.expected);
    }
}

TEST_F(ComponentIndex, AListFirstAskedForLateHoldsWhatWasEnabledBefore) {
    Object& a = h->createObject("A");
    marker(a, "a");
    Object& off = h->createObject("Off");
    marker(off, "off");
    off.setActive(false);
    marker(h->createObject("B"), "b")->setEnabled(false);
    EXPECT_EQ(labels<Marker>(*h), (Labels{"a"}));
}

TEST_F(ComponentIndex, ASubclassIsInItsBaseKindsListAndItsOwn) {
    marker(h->createObject("A"), "a");
    h->createObject("B").addComponent<SubMarker>()->label = "sub";
    EXPECT_EQ(labels<Marker>(*h), (Labels{"a", "sub"}));
    EXPECT_EQ(labels<SubMarker>(*h), (Labels{"sub"}));
    // A list made after components were enabled is kept like the others.
    h->createObject("C").addComponent<SubMarker>()->label = "sub2";
    EXPECT_EQ(labels<SubMarker>(*h), (Labels{"sub", "sub2"}));
    EXPECT_EQ(labels<Marker>(*h), (Labels{"a", "sub", "sub2"}));
}

TEST_F(ComponentIndex, TemplateInstancesAndSceneFilesJoinAndAChangeOfSceneEmptiesIt) {
    h.writeTemplate("Prefabs/Two", R"({"object": {"name": "Two",
        "components": [{"class": "Marker", "label": "t1"}],
        "children": [{"name": "Off", "active": false,
                      "components": [{"class": "SubMarker", "label": "t2"}]}]}})");
    h.writeScene("First", R"({"objects": [{"name": "S", "components": [{"class": "Marker",
        "label": "s"}]}]})");
    h.writeScene("Second", R"({"objects": [{"name": "T", "components": [{"class": "Marker",
        "label": "t"}]}]})");
    ASSERT_TRUE(h->loadSceneNow("First")) << h->lastError();
    EXPECT_EQ(labels<Marker>(*h), (Labels{"s"}));
    Object* two = h->instantiate("Prefabs/Two");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(labels<Marker>(*h), (Labels{"s", "t1"}));
    two->findChild("Off")->setActive(true);
    EXPECT_EQ(labels<Marker>(*h), (Labels{"s", "t1", "t2"}));
    h->requestScene("Second");
    h->runFrame(1.0 / 60);
    EXPECT_EQ(labels<Marker>(*h), (Labels{"t"}));
}

// A loop over the list that changes it: what it meets, and the list afterwards.
TEST_F(ComponentIndex, ALoopThatChangesTheListMeetsWhatIsThereAsItGoes) {
    Object& A = h->createObject("A");
    Object& B = h->createObject("B");
    Object& C = h->createObject("C");
    marker(A, "a");
    Marker* b = marker(B, "b");
    Marker* c = marker(C, "c");
    Object& off = h->createObject("Off");
    marker(off, "late");
    off.setActive(false);
    c->setEnabled(false);

    Labels met;
    for (Marker* m : h->enabled<Marker>()) {
        met.push_back(m->label);
        if (m->label == "a") {
            h->destroy(b);        // not met any more
            off.setActive(true);  // met at the end
            c->setEnabled(true);  // met at the end, though it comes before "late" in the scene
        }
    }
    EXPECT_EQ(met, (Labels{"a", "late", "c"}));
    // Outside the loop the list is in scene order again.
    EXPECT_EQ(labels<Marker>(*h), (Labels{"a", "c", "late"}));
    EXPECT_EQ(h->enabled<Marker>().size(), 3u);
    EXPECT_EQ(h->enabled<Marker>().first()->label, "a");
}

TEST_F(ComponentIndex, DisabledInsideALoopOverItIsSkipped) {
    std::vector<Marker*> all;
    for (const char* l : {"a", "b", "c", "d"}) all.push_back(marker(h->createObject(l), l));
    Labels met;
    for (Marker* m : h->enabled<Marker>()) {
        met.push_back(m->label);
        // Each one switches off the one after it.
        for (std::size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i] == m) all[i + 1]->object().setActive(false);
    }
    EXPECT_EQ(met, (Labels{"a", "c"}));
    EXPECT_EQ(labels<Marker>(*h), (Labels{"a", "c"}));
}

TEST_F(ComponentIndex, TheVersionGrowsWithEveryChangeOfMembership) {
    Marker* a = marker(h->createObject("A"), "a");
    const auto v0 = h->enabled<Marker>().version();
    a->object().setName("renamed");  // not a change of membership
    EXPECT_EQ(h->enabled<Marker>().version(), v0);
    a->setEnabled(false);
    const auto v1 = h->enabled<Marker>().version();
    EXPECT_GT(v1, v0);
    a->setEnabled(true);
    EXPECT_GT(h->enabled<Marker>().version(), v1);
}
