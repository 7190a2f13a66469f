/*
 * Sends mouse and touch input to a real window and checks which handlers InputEvents calls, and in
 * what order. Probes and the button's click write into one shared list, so one comparison covers
 * the order across all of them. The frame clock is stepped by hand, since mouse moves are gathered
 * until a frame passes.
 */
#include "ui/input/InputEvents.h"

#include "support/ConsoleCapture.h"

#include <QPushButton>
#include <QTest>

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = IEventHandler::Outcome;

/// Writes its calls into a shared list.
class Probe : public QObject, public EventHandler
{
public:
    Probe(QStringList& calls, const QString& name, Outcome answer, QObject* parent = nullptr)
        : QObject(parent), beginAnswer(answer), calls(calls)
    {
        setObjectName(name);
    }

    Outcome TouchBegin(const TouchEvent&) override
    {
        calls << objectName() + " begin";
        return beginAnswer;
    }

    Outcome TouchMove(const TouchEvent& touch) override
    {
        calls << objectName() + " move";
        return onMove ? onMove(touch) : Outcome::Ignored;
    }

    void TouchEnd(const TouchEvent& touch) override
    {
        calls << objectName() + (touch.phase == TouchPhase::Canceled ? " cancel" : " end");
    }

    Outcome beginAnswer;
    // Left empty, it makes the probe answer Ignored. It runs after the move is listed, so whatever
    // it sets off comes later in the list.
    std::function<Outcome(const TouchEvent&)> onMove;

private:
    QStringList& calls;
};

/// A window whose left half is a touchable canvas and whose right half is an ordinary button.
class TouchDispatch : public testing::Test
{
protected:
    TouchDispatch()
    {
        FrameClock::SetManual(true);
        window.resize(400, 200);
        canvas.setGeometry(0, 0, 200, 200);
        button.setGeometry(200, 0, 200, 200);
        // This mark lets touches on the canvas through to the colliders. The button does not get
        // one here, so its touches stay with the GUI.
        new InputEventsIgnoreGraphicRaycast(canvas);
        QObject::connect(&button, &QPushButton::clicked, [this] { calls << "click"; });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    Probe& AddTile(const QString& name, Outcome answer, const QPolygonF& outline = {})
    {
        auto* tile = new Probe(calls, name, answer, &canvas);
        new Collider2D(*tile, outline);
        return *tile;
    }

    // The sequence sends its event when it is destroyed at the end of the statement, so each
    // statement is one touch event.
    QTest::QTouchEventWidgetSequence Fingers() { return QTest::touchEvent(&window, screen); }
    void Press(QPoint at) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at); }
    void Release(QPoint at) { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at); }

    void MoveForAFrame(QPoint to)
    {
        QTest::mouseMove(window.windowHandle(), to);
        FrameClock::Step();
    }

    QStringList TakeCalls() { return std::exchange(calls, {}); }

    const ConsoleCapture console;
    // Stands before the widgets and so outlives them: the tiles that the canvas owns keep a
    // reference to it.
    QStringList calls;
    std::unique_ptr<QPointingDevice> device{QTest::createTouchDevice()};
    QPointingDevice* screen = device.get();
    // Stands before its children, so they are destroyed first and leave it. Otherwise it would
    // delete members of the fixture.
    QWidget window;
    QWidget canvas{&window};
    QPushButton button{&window};
    InputEvents& input = InputEvents::Of(canvas);
};

TEST_F(TouchDispatch, TheMouseIsAFingerWhoseMovesAreGatheredPerFrame)
{
    Probe& tile = AddTile("tile", Outcome::Claim, QPolygonF({{0, 0}, {100, 0}, {0, 100}}));
    std::vector<std::tuple<Vector2, bool, bool>> moves;
    tile.onMove = [&](const TouchEvent& touch) {
        moves.emplace_back(touch.displacement, touch.HasMoved(), touch.HasLeftStart());
        return Outcome::Ignored;
    };

    // The outline is a triangle with x + y up to 100. 90 + 90 is past its slanted edge, though
    // within its bounding box.
    Press({90, 90});
    Release({90, 90});
    EXPECT_THAT(calls, IsEmpty());

    Press({10, 10});
    // Both moves fall into one frame and reach the tile as one, from 10, 10 to 14, 14. The second
    // displacement expected below is the 286, 0 since then less the 4, 4 of the frame before.
    QTest::mouseMove(window.windowHandle(), {12, 12});
    MoveForAFrame({14, 14});
    MoveForAFrame({300, 14});
    FrameClock::Step();
    EXPECT_FALSE(FrameClock::IsRunning());
    Release({300, 14});
    EXPECT_THAT(calls, ElementsAre("tile begin", "tile move", "tile move", "tile end"));
    EXPECT_THAT(moves, ElementsAre(std::tuple(Vector2{4, 4}, false, false), std::tuple(Vector2{282, -4}, true, true)));
}

TEST_F(TouchDispatch, EachFingerStaysWithItsClaimerAndAFlickIsStillADrag)
{
    AddTile("top", Outcome::Claim, QRectF(0, 0, 200, 100));
    AddTile("bottom", Outcome::Claim, QRectF(0, 100, 200, 100));
    Fingers().press(7, {50, 50});
    Fingers().stationary(7).press(9, {50, 150});
    EXPECT_EQ(input.NumTouches(), 2);
    // Finger 7 ends up over the bottom tile, yet stays with the top one. No frame passes before
    // the release, and the move is still reported ahead of the end.
    Fingers().move(7, {50, 190}).stationary(9);
    Fingers().release(7, {50, 190}).stationary(9);

    QTouchEvent cancel(QEvent::TouchCancel, screen);
    QApplication::sendEvent(window.windowHandle(), &cancel);
    EXPECT_THAT(calls, ElementsAre("top begin", "bottom begin", "top move", "top end", "bottom cancel"));
    EXPECT_FALSE(FrameClock::IsRunning());
}

TEST_F(TouchDispatch, ATouchOnTheGuiStaysWithTheGui)
{
    Probe lurker(calls, "lurker", Outcome::Claim);
    input.Subscribe(lurker);
    Fingers().press(0, {300, 50});
    Fingers().release(0, {300, 50});
    EXPECT_THAT(calls, ElementsAre("click"));
}

TEST_F(TouchDispatch, AMarkedButtonIsClickedThroughItsCollider)
{
    new InputEventsIgnoreGraphicRaycast(button);
    new Collider2D(button);
    new Probe(calls, "watcher", Outcome::Observed, &button);
    Fingers().press(0, {300, 50});
    Fingers().release(0, {300, 50});
    EXPECT_THAT(calls, ElementsAre("watcher begin", "click", "watcher end"));
}

TEST_F(TouchDispatch, ANewTouchGoesThroughTheStagesUntilItIsClaimed)
{
    // Pixel 20, 20 becomes 1000 + 20 * 2 and 0 + 20 * 2, that is 1040, 40, which lies in the
    // rectangles of flat, near and far.
    input.mainCamera = Camera{.position = {1000, 0, -10}, .unitsPerPixel = 2};
    AddTile("ui", Outcome::Ignored);
    Probe flat(calls, "flat", Outcome::Observed);
    new Collider2D(flat, QRectF(1000, 0, 50, 50));
    Probe near(calls, "near", Outcome::Ignored);
    Probe far(calls, "far", Outcome::Claim);
    // The colliders sit on children of the probes, which are found as their parents. Only the
    // nearer one is asked: far never hears of the touch, even though near ignores it.
    new Collider3D(*new QObject(&far), {1000, 0, 50, 50}, 5);
    new Collider3D(*new QObject(&near), {1000, 0, 50, 50}, 1);
    Probe first(calls, "first", Outcome::Claim);
    Probe second(calls, "second", Outcome::Claim);
    // Index 3 is out of bounds in a list that is still empty, which is logged. The next handler
    // goes in at 0 and claims the touch, so this one is never asked.
    input.Subscribe(second, 3);
    input.Subscribe(first, 0);
    input.Subscribe(first);

    Press({20, 20});
    Release({20, 20});
    EXPECT_THAT(calls, ElementsAre("ui begin", "flat begin", "near begin", "first begin", "first end", "flat end"));
    EXPECT_EQ(console.Count("Subscribing EventHandler 'first' twice."), 1);
    EXPECT_EQ(console.Count("Subscribing input lurker out-of-bounds."), 1);
}

TEST_F(TouchDispatch, AClaimingMoveOfFourPixelsDropsTheObservers)
{
    AddTile("owner", Outcome::Claim).onMove = [](const TouchEvent&) { return Outcome::Claim; };
    AddTile("watcher", Outcome::Observed);
    Press({10, 10});
    TakeCalls();
    // 3 pixels are too few for the claim to count, so the watcher still hears this move. The next
    // one drops it without an end or a cancel.
    MoveForAFrame({13, 10});
    MoveForAFrame({17, 10});
    Release({17, 10});
    EXPECT_THAT(calls, ElementsAre("owner move", "watcher move", "owner move", "owner end"));
}

TEST_F(TouchDispatch, TheLatestHandOverWinsAndADestroyedHandlerIsForgotten)
{
    Probe passedOver(calls, "passed over", Outcome::Claim);
    auto copy = std::make_unique<Probe>(calls, "copy", Outcome::Claim);
    Probe& tile = AddTile("tile", Outcome::Claim);
    tile.onMove = [&](const TouchEvent& touch) {
        // Of two hand-overs in one move the second counts, so passedOver never begins. The tile
        // hears no end.
        touch.system.SwapHandler(tile, passedOver);
        touch.system.SwapHandler(tile, *copy);
        return Outcome::Ignored;
    };

    Press({10, 10});
    MoveForAFrame({30, 10});
    MoveForAFrame({50, 10});
    // The copy holds the touch by now, so the release has no one left to go to.
    copy.reset();
    Release({70, 10});
    EXPECT_THAT(calls, ElementsAre("tile begin", "tile move", "copy begin", "copy move"));
}

TEST_F(TouchDispatch, AnAddedClaimerBeginsAtTheNextMoveAndCanBeEndedEarly)
{
    Probe late(calls, "late", Outcome::Ignored);
    Press({10, 10});
    // The mouse is pointer 0, and its press hit nothing. An added claimer need not claim: late
    // answers its begin with Ignored and still gets the move and the end.
    input.AddClaimer({.pointerId = 0}, late);
    MoveForAFrame({30, 10});
    EXPECT_TRUE(input.ForceTouchEnd(late));
    EXPECT_FALSE(input.ForceTouchEnd(late));
    Release({50, 10});
    EXPECT_THAT(TakeCalls(), ElementsAre("late begin", "late move", "late end"));

    input.SetFirstResponder(&late);
    EXPECT_TRUE(input.ForceTouchEnd(late));
    EXPECT_FALSE(input.MouseFirstResponder());
}

TEST_F(TouchDispatch, AnObserverThatAlwaysAsksAgainIsStopped)
{
    AddTile("watcher", Outcome::Observed).onMove = [](const TouchEvent& touch) {
        // Asks for another round from within the move. The calls stop at 10, the first included.
        touch.system.EmitEvents();
        return Outcome::Observed;
    };
    Press({10, 10});
    MoveForAFrame({30, 10});
    Release({30, 10});
    EXPECT_EQ(calls.count("watcher move"), 10);
    EXPECT_EQ(console.Count("Caught a likely recursive loop"), 1);
}

} // namespace
} // namespace ostrel
