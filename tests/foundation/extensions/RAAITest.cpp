/*
 * Checks that an RAAI guard runs its closing function at each Dispose and, only if none came, when
 * its scope ends.
 */
#include "foundation/extensions/RAAI.h"

#include <QString>
#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(RAAITest, EndsWithEveryDisposeOrElseWithItsScope)
{
    QString calls;
    for (const int disposals : {0, 2}) {
        RAAI guard([&] { calls += '('; }, [&] { calls += ')'; });
        for (int i = 0; i < disposals; ++i)
            guard.Dispose();
    }
    EXPECT_EQ(calls, "()())");
}

} // namespace
} // namespace ostrel
