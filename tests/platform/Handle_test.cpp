/*
 * Checks that object handles and script references read as empty, not as stale pointers, once
 * their object is gone, whether it was destroyed alone or its whole scene was replaced. The tests
 * take a handle while the object lives, end the object's life and then read the same handle again.
 */
#include <gtest/gtest.h>

#include "platform/SceneDirector.hpp"
#include "platform/Script.hpp"

namespace oy {
namespace {

class Satellite : public Script {};

// Holds handles in class-wide values, as the autopilot may, across scene loads.
struct Held {
    static inline ObjectHandle object;
    static inline Ref<Satellite> script;
};

TEST(Handles, ReadEmptyOnceTheObjectIsDestroyed) {
    Scene scene("Test");
    SceneObject& sat = scene.CreateObject("Sat1");
    Satellite& script = sat.Add<Satellite>();
    const ObjectHandle handle = sat.Handle();
    const Ref<Satellite> ref = &script;
    EXPECT_EQ(handle.Get(), &sat);
    EXPECT_EQ(ref.Get(), &script);

    scene.Destroy(sat);
    // The handles are read after this flush, so the test fixes nothing about what they give
    // between Destroy and here.
    scene.FlushDestroyed();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);

    // A new object may reuse the slot; the old handle must not see it.
    SceneObject& next = scene.CreateObject("Sat2");
    EXPECT_FALSE(handle);
    EXPECT_EQ(next.Handle().Get(), &next);
}

TEST(Handles, ReadEmptyAfterTheSceneUnloads) {
    SceneDirector director;
    director.Register("Game", [](Scene& scene) { scene.CreateObject("Sat1").Add<Satellite>(); });
    ASSERT_TRUE(director.LoadNow("Game"));
    Held::object = director.Active()->FindByName("Sat1")->Handle();
    Held::script = director.Active()->FindScript<Satellite>();
    ASSERT_TRUE(Held::object);
    ASSERT_TRUE(Held::script);

    // Loading the same name builds a second Sat1, so a handle that found its object again by name
    // would wrongly read as full below.
    ASSERT_TRUE(director.LoadNow("Game"));
    EXPECT_FALSE(Held::object);
    EXPECT_FALSE(Held::script);
    EXPECT_TRUE(director.Active()->FindByName("Sat1")->Handle()) << "the new scene's own object";
}

TEST(Handles, DefaultHandlesAreEmpty) {
    EXPECT_FALSE(ObjectHandle{});
    EXPECT_FALSE(Ref<Satellite>{});
    EXPECT_FALSE(Ref<Satellite>{nullptr});
}

}  // namespace
}  // namespace oy
