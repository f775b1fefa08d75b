/*
 * Checks that one table of named member pointers can write the fields of any object of its type
 * into JSON. Write takes the object, a prefix and a StateWriter, which fills the section it was
 * built on. Two objects go into the same section, and their prefixes keep the keys apart.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/MemberValues.hpp"
#include "platform/StateDump.hpp"

namespace oy {
namespace {

// One field of every supported type; decimals are exact in binary for the dump comparison.
struct Craft {
    int stage = 2;
    float tilt = 1.5f;
    bool docked = true;
    std::string name = "Bay";
    Vec3 at{1, 2, 3};
    Quaternion turn{0, 0, 0.5f, 0.75f};
};

// Holds pointers to members and no values, so the same constant serves both objects.
const MemberValues<Craft> kCraftFields{
    {"stage", &Craft::stage}, {"tilt", &Craft::tilt}, {"docked", &Craft::docked},
    {"name", &Craft::name},   {"at", &Craft::at},     {"turn", &Craft::turn},
};

TEST(MemberValues, WritesTheGivenObjectsFieldsUnderThePrefix) {
    Craft first;
    Craft second;
    // Two fields differ from the first object, so writing the wrong object's values would show.
    second.stage = 3;
    second.docked = false;

    nlohmann::json section = nlohmann::json::object();
    StateWriter out(section);
    kCraftFields.Write(first, "first.", out);
    kCraftFields.Write(second, "second.", out);

    EXPECT_EQ(section, nlohmann::json::parse(R"({
        "first.stage": 2, "first.tilt": 1.5, "first.docked": true, "first.name": "Bay",
        "first.at": [1, 2, 3], "first.turn.x": 0, "first.turn.y": 0, "first.turn.z": 0.5,
        "first.turn.w": 0.75,
        "second.stage": 3, "second.tilt": 1.5, "second.docked": false, "second.name": "Bay",
        "second.at": [1, 2, 3], "second.turn.x": 0, "second.turn.y": 0, "second.turn.z": 0.5,
        "second.turn.w": 0.75
    })"));
}

}  // namespace
}  // namespace oy
