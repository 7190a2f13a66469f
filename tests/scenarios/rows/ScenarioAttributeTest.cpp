/*
 * Checks the three orders in which rows of scenario cards can be sorted, and that a card made from
 * a metadata record shows later changes to that record.
 */
#include "scenarios/rows/ScenarioAttribute.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

QString Titles(const Bundles& rows)
{
    QStringList titles;
    for (const BundlePtr& row : rows)
        titles.append(row->meta->title);
    return titles.join(' ');
}

TEST(ScenarioAttribute, OrdersAreStableAndSetOtherRowsApart)
{
    const auto card = [](const char* title, qint64 created, qint64 saved) {
        return AttributeBundle::Create<ScenarioAttribute>(title, "", "", created, saved, "");
    };
    // Names sort without regard to case and put the note first; both dates sort newest first and
    // put it last. "c" and "a" were both saved at 5, so they keep the order they have here.
    const Bundles rows{card("c", 0, 5), AttributeBundle::CreateCopy("note"), card("B", 3, 9), card("a", 2, 5)};
    EXPECT_EQ(Titles(ScenarioAttribute::SortByName(rows)), "note a B c");
    EXPECT_EQ(Titles(ScenarioAttribute::SortByCreationDate(rows)), "B a c note");
    EXPECT_EQ(Titles(ScenarioAttribute::SortByDateLastSaved(rows)), "B c a note");
}

TEST(ScenarioAttribute, ALocalCardFollowsItsRecord)
{
    const auto meta = std::make_shared<MetaVariables>();
    const ScenarioAttribute card(meta);
    meta->title = "Renamed";
    meta->ticksLastSaved = 42;
    EXPECT_TRUE(card.IsLocalScenario());
    EXPECT_EQ(card.ScenarioTitle(), "Renamed");
    EXPECT_EQ(card.ScenarioDateUpdated(), 42);
}

} // namespace
} // namespace ostrel
