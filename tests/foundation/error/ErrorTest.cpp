/*
 * Tests that failure and absence are states of their own, not deduced from an empty text.
 */
#include "foundation/error/Error.h"
#include "foundation/error/Optional.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Results, AnEmptyTextIsStillAFailure)
{
    EXPECT_TRUE(Error("").HasError());
    EXPECT_NE(Error(""), Error::none);
    EXPECT_TRUE(ErrorOr<QString>(QString()).HasValue());
}

TEST(Results, AFailureKeepsItsTextWhenPromotedAndDemoted)
{
    const auto failed = ErrorOr<int>::Promote(Error("No map"));
    int value = 3;
    // A failed TryGet overwrites the 3 with a default value.
    EXPECT_FALSE(failed.TryGet(value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(failed.Demote(), Error("No map"));
    EXPECT_EQ(ErrorOr<int>(4).Demote(), Error::none);
    // Success without a value cannot become an ErrorOr<int>, so promoting it gives a failure with
    // its own text.
    EXPECT_EQ(ErrorOr<int>::Promote(Error::none).GetLocalisedError(), "error promoting");
}

TEST(Results, AnEmptyPointerMakesAnEmptyOptional)
{
    int number = 1;
    // A null pointer counts as no value, whereas a null QString below is a value.
    EXPECT_FALSE(Optional<int*>(nullptr).HasValue());
    EXPECT_EQ(Optional<int*>(nullptr).GetValueOrDefault(&number), &number);
    EXPECT_TRUE(Optional<QString>(QString()).HasValue());
}

} // namespace
} // namespace ostrel
