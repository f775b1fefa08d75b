#include "scenes/game/GamePodParts.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace oy {

// The build site shows some two hundred parts; each picture gets its own texture, so parts of a
// kind share one while any of them is shown, and it goes once none is.
TEST(GamePodParts, PartsOfOneKindShareOnePictureWhileShown) {
    ArtRef first = PodPartPicture(PodPartKind::Rail);
    ArtRef second = PodPartPicture(PodPartKind::Rail);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_NE(first.get(), PodPartPicture(PodPartKind::Strut).get());
    EXPECT_NE(PodPartPicture(PodPartKind::Module0).get(),
              PodPartPicture(PodPartKind::Module1).get());

    const std::weak_ptr<const Art> held = first;
    first.reset();
    second.reset();
    EXPECT_TRUE(held.expired());
}

}  // namespace oy
