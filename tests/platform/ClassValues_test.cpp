#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ClassValues.hpp"
#include "platform/ClassValuesRegistry.hpp"
#include "platform/StateDump.hpp"
#include "support/ClassValuesProbe.hpp"

namespace oy {
namespace {

// Class-wide values of every supported type, with start values that are not the types' defaults
// (so a reset to a default would show). Decimals are exact in binary for the dump comparison.
struct Probe {
    static inline int count = 7;
    static inline float speed = 2.5f;
    static inline bool on = true;
    static inline std::string bays = "102010";
    static inline Vec3 where{1, 2, 3};
    static inline Quaternion turn{0, 0, 0.5f, 0.75f};
};

ClassValues ProbeTable() {
    return ClassValues("Probe", {
                                    {"count", &Probe::count},
                                    {"speed", &Probe::speed},
                                    {"on", &Probe::on},
                                    {"bays", &Probe::bays},
                                    {"where", &Probe::where},
                                    {"turn", &Probe::turn},
                                });
}

bool Registered(const ClassValues& table) {
    const std::vector<const ClassValues*>& tables = ClassValuesRegistry::Tables();
    return std::find(tables.begin(), tables.end(), &table) != tables.end();
}

TEST(ClassValues, ResetPutsEveryTypeBackToItsValueWhenTheTableWasBuilt) {
    {
        const ClassValues table = ProbeTable();
        test::MoveAwayFromStart(table);
        ASSERT_EQ(test::ValuesAwayFromStart(table).size(), 6u);
        EXPECT_EQ(Probe::count, 8);
        EXPECT_EQ(Probe::bays, "102010~");

        table.Reset();
        EXPECT_TRUE(test::ValuesAwayFromStart(table).empty());
        EXPECT_EQ(Probe::count, 7);
        EXPECT_EQ(Probe::speed, 2.5f);
        EXPECT_TRUE(Probe::on);
        EXPECT_EQ(Probe::bays, "102010");
        EXPECT_EQ(Probe::where, (Vec3{1, 2, 3}));
        EXPECT_TRUE(test::SameValue(Probe::turn, Quaternion{0, 0, 0.5f, 0.75f}));
    }
    // The start value is what the static held when the table was built, not its type's default.
    Probe::count = 40;
    const ClassValues table = ProbeTable();
    Probe::count = 41;
    table.Reset();
    EXPECT_EQ(Probe::count, 40);
    Probe::count = 7;
}

TEST(ClassValues, WriteUsesTheStateDumpFormats) {
    const ClassValues table = ProbeTable();
    nlohmann::json section = nlohmann::json::object();
    StateWriter out(section);
    table.Write(out);
    EXPECT_EQ(section, nlohmann::json::parse(R"({
        "count": 7, "speed": 2.5, "on": true, "bays": "102010", "where": [1, 2, 3],
        "turn.x": 0, "turn.y": 0, "turn.z": 0.5, "turn.w": 0.75
    })"));
}

TEST(ClassValuesRegistry, ResetAllResetsEveryTableThatExistsAndForgetsDestroyedOnes) {
    const ClassValues* gone = nullptr;
    {
        const ClassValues table = ProbeTable();
        EXPECT_TRUE(Registered(table));
        test::MoveAwayFromStart(table);
        ClassValuesRegistry::ResetAll();
        EXPECT_TRUE(test::ValuesAwayFromStart(table).empty());
        gone = &table;
    }
    const std::vector<const ClassValues*>& tables = ClassValuesRegistry::Tables();
    EXPECT_EQ(std::find(tables.begin(), tables.end(), gone), tables.end());

    // A table may be built again under the same name once the first is gone.
    const ClassValues again = ProbeTable();
    EXPECT_TRUE(Registered(again));
    Probe::count = 99;
    ClassValuesRegistry::ResetAll();
    EXPECT_EQ(Probe::count, 7);
}

}  // namespace
}  // namespace oy
