#include "drive/monkey.h"

#include "support/player.h"

namespace chimewood {
namespace {

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, FindsNoFaultAndNoDeadEnd) {
    constexpr int kSeconds = 1200;
    const auto seed = static_cast<std::uint64_t>(GetParam());
    // Printed first, so that it is there after a crash as well.
    std::cout << fmt::format("To replay: echo monkey {0} {1} | chimewood-drive --seed {1}", kSeconds, seed)
              << std::endl;

    test::Player player({.app = {.seed = seed}});
    drive::Monkey monkey(player, seed);
    monkey.play(kSeconds);
    EXPECT_GE(monkey.visits().size(), 8) << "it hardly got anywhere";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 5));

}  // namespace
}  // namespace chimewood
