// The game's tables of class-wide values, through the reset every state test starts with.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "launch/CameraScript.hpp"
#include "platform/ClassValues.hpp"
#include "platform/ClassValuesRegistry.hpp"
#include "state/StateFixture.hpp"
#include "support/ClassValuesProbe.hpp"

namespace oy {
namespace {

class ClassWideValuesTest : public test::StateTest {};

TEST_F(ClassWideValuesTest, TheTestResetPutsEveryValueOfEveryTableBack) {
    std::set<std::string> classes;
    for (const ClassValues* table : ClassValuesRegistry::Tables()) {
        classes.insert(table->ClassName());
        test::MoveAwayFromStart(*table);
    }
    for (const char* name : {"StaticsnVariables", "AnimationController", "StandardGameManager",
                             "StandardSignalControl", "DashboardLaunch", "CameraScript"}) {
        EXPECT_EQ(classes.count(name), 1u) << name << " has no table";
    }
    ASSERT_TRUE(CameraScript::rotate180);  // once missing from the hand-written reset lists

    StateTest::SetUp();

    for (const ClassValues* table : ClassValuesRegistry::Tables()) {
        EXPECT_TRUE(test::ValuesAwayFromStart(*table).empty()) << table->ClassName();
    }
    EXPECT_FALSE(CameraScript::rotate180);
}

// A line copied and not fully edited ({"compB", &compA}) would leave one value out of every reset.
TEST_F(ClassWideValuesTest, EveryStaticIsNamedOnceAndEveryNameIsUsedOnceInItsTable) {
    std::set<const void*> statics;
    for (const ClassValues* table : ClassValuesRegistry::Tables()) {
        std::set<std::string> names;
        for (const ClassValues::Value& value : table->Values()) {
            EXPECT_TRUE(names.insert(value.name).second)
                << table->ClassName() << "::" << value.name;
            const void* where =
                std::visit([](const auto& slot) -> const void* { return slot.value; }, value.slot);
            EXPECT_TRUE(statics.insert(where).second) << table->ClassName() << "::" << value.name;
        }
    }
}

}  // namespace
}  // namespace oy
