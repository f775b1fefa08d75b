#include "scenes/art/drone/DroneArt.hpp"

#include <gtest/gtest.h>

#include <cstddef>

#include "scenes/art/junk/MinistationArt.hpp"

namespace oy {
namespace {

// A module salvaged from the ministation rides on the drone looking as it did on the station:
// the same shapes in the same colours, at the same size.
TEST(DroneArtCarried, ModulesAreTheMinistationsOwnPictures) {
    using C = DroneArt::Carried;
    using M = MinistationArt::Module;
    const struct {
        C carried;
        M module;
    } pairs[] = {{C::Airlock, M::Airlock},   {C::Hab, M::Hab},
                 {C::Lab, M::Lab},           {C::CommandPod, M::CommandPod},
                 {C::StorePod, M::StorePod}, {C::CommPod, M::CommPod}};
    for (const auto& pair : pairs) {
        const ArtRef carried = DroneArt::CarriedPicture(pair.carried);
        const ArtRef module = MinistationArt::ModulePicture(pair.module);
        const auto kind = static_cast<int>(pair.module);
        ASSERT_EQ(carried->Elements().size(), module->Elements().size()) << "module " << kind;
        EXPECT_EQ(carried->Min(), module->Min()) << "module " << kind;
        EXPECT_EQ(carried->Max(), module->Max()) << "module " << kind;
        for (std::size_t i = 0; i < module->Elements().size(); ++i) {
            EXPECT_EQ(carried->Elements()[i].color, module->Elements()[i].color)
                << "module " << kind << ", element " << i;
        }
        // Carried on the drone's nose: about as long as the other carried pictures.
        EXPECT_LE(module->Max().x - module->Min().x, 1.8f) << "module " << kind;
    }
}

}  // namespace
}  // namespace oy
