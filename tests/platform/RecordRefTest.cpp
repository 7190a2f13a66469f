#include "platform/fields/FieldTable.h"

#include <gmock/gmock.h>

#include <optional>
#include <utility>

namespace ostrel {
namespace {

struct Point
{
    static const FieldTable<Point>& Fields()
    {
        static const FieldTable<Point> fields{FIELD(x), FIELD(y)};
        return fields;
    }

    qint32 x = 0;
    qint32 y = 0;
};

static_assert(Record<Point>);
// A reference has a Fields() of its own, which must not make it pass for a record: its copies would then refer to it.
static_assert(!Record<RecordRef>);

TEST(RecordRef, EveryCopyNamesTheSameRecord)
{
    Point point;
    RecordRef reference = point;
    std::optional<RecordRef> held = reference;
    const RecordRef copies[]{reference, *held, std::as_const(reference), RecordRef(std::move(*held))};
    for (const RecordRef& copy : copies) {
        EXPECT_EQ(copy.Address(), &point);
        EXPECT_EQ(copy.As<Point>(), &point);
    }
}

} // namespace
} // namespace ostrel
