/*
 * Registers two objects under one id and checks that lookup by id and the list of registrations
 * differ: the id leads to the newest object, while the list keeps both until one is removed.
 */
#include "core/Factory.h"

#include <gtest/gtest.h>

#include "core/Manager.h"

namespace velmor {
namespace {

TEST(Factory, AnIdHoldsItsLatestObjectAndTheListEveryRegistration) {
    constexpr ManagerId<int> kId{"characters"};
    Factory registry;
    const auto first = make<int>(1);
    const auto second = make<int>(2);
    registry.createObj(kId, first);
    registry.createObj(kId, second);
    EXPECT_EQ(registry.getObj(kId), second.get());
    EXPECT_EQ(registry.list().size(), 2U);

    // Takes away the second object and its list entry. The id does not fall back to the first
    // object, which stays in the list alone.
    registry.removeObj(kId);
    EXPECT_EQ(registry.getObj(kId), nullptr);
    ASSERT_EQ(registry.list().size(), 1U);
    EXPECT_EQ(registry.list().front(), first);

    registry.removeObj(kId);  // nothing is stored under it now
    EXPECT_EQ(registry.list().size(), 1U);
    EXPECT_EQ(registry.getObj(ManagerType::resource), nullptr);
    EXPECT_NE(&Factory::getInstance(), &registry);
}

}  // namespace
}  // namespace velmor
