/*
 * Tests reading polygons out of SVG text. A document passes through group traversal, number
 * parsing, the shift from page to world coordinates, repairs of the loop and unique naming, and
 * the tests look at each stage through the resulting corners and idents. The helpers wrap a
 * fragment in a root element with a page of 100 by 50 and fail the test if the reader reports an
 * error. Repairs are allowed to succeed, but must leave a message in the console.
 */
#include "geometry/polygons/SvgPolygon.h"

#include "support/ConsoleCapture.h"
#include "support/geometry/Shapes.h"

#include <clocale>

namespace ostrel {
namespace {

using namespace testing;

std::vector<SvgPolygon> Read(const QString& body, const QString& attributes = {})
{
    const auto outlines = SvgPolygon::ParseFromXml(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:x='urn:x' " + attributes + ">" + body + "</svg>", {100, 50});
    EXPECT_EQ(outlines.GetLocalisedError(), "");
    return outlines.GetValue();
}

// Once y points up, these corners run counterclockwise, so the reader has no reason to turn them.
QString Named(const QString& id)
{
    return "<polygon id='" + id + "' points='0,0 0,10 10,10'/>";
}

QStringList Idents(const std::vector<SvgPolygon>& outlines)
{
    QStringList idents;
    std::ranges::transform(outlines, std::back_inserter(idents), &SvgPolygon::ident);
    return idents;
}

Points WorldCorners(const SvgPolygon& outline)
{
    Points corners;
    for (size_t i = 0; i < outline.coordinates.size(); ++i)
        corners.push_back(outline.WorldCorner(i));
    return corners;
}

TEST(SvgReading, CentresThePageWithYUpInEveryLocale)
{
    // German writes a decimal comma, so a parser that followed the locale would misread 50.5.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale::German);
    // Mixes spaces, a newline and a tab between the pairs and adds a surplus third number, which
    // is ignored. The last corner becomes (50.5 - 50, 25 - 25) = (0.5, 0).
    const SvgPolygon outline = Read("<polygon id='a' points=' 0,0\n0,25\t50.5,25,9 '/>").at(0);
    EXPECT_THAT(WorldCorners(outline), AreAt({{-50, 25}, {-50, 0}, {0.5, 0}}));
    // The position lies halfway between the centre of the bounding box and the mean of the
    // corners.
    EXPECT_THAT(outline.position, IsAt((-24.75 - 99.5 / 3) / 2, (12.5 + 25 / 3.0) / 2));
    EXPECT_THAT((Points{outline.absBounds().Min(), outline.bounds.Size(), outline.worldsize}),
                AreAt({{-50, 0}, {50.5, 25}, {100, 50}}));
    std::setlocale(LC_ALL, "C");
}

TEST(SvgReading, AppliesThePageOffset)
{
    // The offset is subtracted before centring: x is 0 + 10 - 50 = -40, and y is 25 - (0 - 5) =
    // 30. If only y is unreadable, it counts as 0 and x still applies.
    EXPECT_THAT(Read(Named("a"), "style='enable-background:new -10 5 100 50;'").at(0).WorldCorner(0), IsAt(-40, 30));
    const ConsoleCapture console;
    EXPECT_THAT(Read(Named("a"), "style='enable-background:new -10 y'").at(0).WorldCorner(0), IsAt(-40, 25));
    EXPECT_EQ(console.Count("Unable to parse 'y' offset"), 1);
}

TEST(SvgReading, TakesOuterGroupsFirstAndSkipsOtherElements)
{
    const QString body = "<switch><g>" + Named("deep") + "</g><g/>" + Named("first") + "</switch><defs>" +
                         Named("hidden") + "</defs><x:polygon id='prefixed' points='1,1'/><g>" + Named("second") +
                         "</g>" + Named("top");
    // Polygons come level by level: those directly under the root, then those one group down, then
    // deeper ones. A switch counts as a group, while defs and elements of a foreign namespace are
    // passed over.
    EXPECT_THAT(Idents(Read(body)), ElementsAre("top", "first", "second", "deep"));
}

TEST(SvgReading, IdentifiersEndUpUnique)
{
    EXPECT_THAT(Idents(Read(Named("a") + Named("a") + Named("a"))), ElementsAre("a", "a-1", "a-2"));
    // The suffix is the polygon's index in the document. The third one first tries "a-2", finds it
    // taken and appends its index once more.
    EXPECT_THAT(Idents(Read(Named("a-2") + Named("a") + Named("a"))), ElementsAre("a-2", "a", "a-2-2"));
    EXPECT_THAT(Idents(Read("<polygon points='1,1'/>")), ElementsAre("someone-forgot-to-name-this-0"));
}

TEST(SvgReading, MendsFaultyPolygonsAndSaysSo)
{
    const ConsoleCapture console;
    const auto outlines = Read("<polygon id='closed' points='0,0 10,0 10,10 0,0'/><polygon id='empty'/>"
                               "<polygon id='bad' points='nan,40 90 90,40'/>");
    ASSERT_THAT(Idents(outlines), ElementsAre("closed", "bad"));
    EXPECT_THAT(WorldCorners(outlines[0]), AreAt({{-40, 15}, {-40, 25}, {-50, 25}}));
    // The unreadable x and the absent y both count as 0, giving -50 and 25 in world units. The
    // loop then runs clockwise, so its corners are listed in reverse.
    EXPECT_THAT(WorldCorners(outlines[1]), AreAt({{40, -15}, {40, 25}, {-50, -15}}));
    for (const char* message : {"last coordinate equals the first", "without coordinates", "Flipping loop direction",
                                "X coordinate from polygon. Raw Data: 'nan,40', id: 'bad'", "Y coordinate"})
        EXPECT_EQ(console.Count(message), 1) << message;
}

TEST(SvgReading, SnapsCornersOntoLaterOutlines)
{
    const auto outlines = Read("<polygon id='a' points='0,0 0,20 17,20 14,0'/>"
                               "<polygon id='b' points='20,0 20,20 40,20 40,0'/>");
    // Page corner (17, 20) is 3 units from the second outline's (20, 20) and moves onto it; (14,
    // 0) is 6 units from (20, 0) and stays. The later outline keeps its corners.
    EXPECT_THAT(WorldCorners(outlines.at(0)), AreAt({{-50, 25}, {-50, 5}, {-30, 5}, {-36, 25}}));
    EXPECT_THAT(outlines.at(1).WorldCorner(1), IsAt(-30, 5));
}

TEST(SvgReading, RefusesWhatIsNoSvgDocument)
{
    // Covers empty text, wrong nesting, a missing end, a second root and a root that is not svg.
    for (const char* text : {"", "<svg><g></svg>", "<svg><g>", "<svg/><more/>", "<html/>"})
        EXPECT_TRUE(SvgPolygon::ParseFromXml(text, {}).HasError()) << text;
}

} // namespace
} // namespace ostrel
