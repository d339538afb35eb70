/*
 * Steps the plane and the boat by hand and holds each position, heading and returned draw to
 * worked numbers. A CellDraw names the square cell to repaint, 25 pixels right of the vehicle's
 * own x, and either a pair of pictures or none, which wipes the cell. The plane flies by rules on
 * its position and picks one turn at random from its seed; the boat follows a fixed list of legs.
 * Stop() ends the plane at once, but the boat only at its next Step(), whose result also tells the
 * caller to end the timer.
 */
#include "world/core/BoatMotion.h"
#include "world/core/PlaneMotion.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vantory {
namespace {

using H = VehicleHeading;

constexpr SpritePictures kPlaneEast {23, 24};
constexpr SpritePictures kPlaneWest {66, 69};
constexpr SpritePictures kPlaneSouthEast {65, 70};
constexpr SpritePictures kBoatEast {60, 61};

// Returns the draw of the final step alone; with steps 0 nothing moves and the result is empty.
std::optional<CellDraw> StepPlane(PlaneMotion& plane, int steps) {
    std::optional<CellDraw> last;
    for (int i = 0; i < steps; ++i) last = plane.Step();
    return last;
}

// From (300, 80) one step gives (301, 81) and 160 more (461, 241), past x 460, where the plane
// turns west. 362 steps on it is at x 99, below 100, and turns north-west; 80 diagonal steps end
// at (19, 161), where the random turn is due.
TEST(PlaneMotion, FliesTheLoopToTheRandomCorner) {
    PlaneMotion plane(7);
    plane.Start();
    EXPECT_EQ(plane.Step(), (CellDraw {326, 81, 15, kPlaneSouthEast}));
    EXPECT_EQ(StepPlane(plane, 160), (CellDraw {486, 241, 15, kPlaneWest}));
    EXPECT_EQ(plane.State().heading, H::West);
    StepPlane(plane, 362);
    EXPECT_EQ(plane.State().x, 99);
    EXPECT_EQ(plane.State().y, 241);
    EXPECT_EQ(plane.State().heading, H::NorthWest);
    StepPlane(plane, 80);
    EXPECT_EQ(plane.State().x, 19);
    EXPECT_EQ(plane.State().y, 161);
    const std::set<H> turns {H::East, H::NorthEast, H::SouthEast};
    EXPECT_TRUE(turns.contains(plane.State().heading));
}

// One step from x 20 takes the plane to 19 and so straight into the random turn. The same seed
// must give the same turn, and 60 seeds must reach all three.
TEST(PlaneMotion, RandomTurnFollowsTheSeedAndTakesEveryChoice) {
    auto turnFor = [](std::uint32_t seed) {
        PlaneMotion plane(seed, {H::NorthWest, 20, 100, true});
        plane.Step();
        return plane.State().heading;
    };
    std::set<H> seen;
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        seen.insert(turnFor(seed));
        EXPECT_EQ(turnFor(seed), turnFor(seed));
    }
    EXPECT_EQ(seen, (std::set<H> {H::East, H::NorthEast, H::SouthEast}));
}

// The diagonal move and the eastward one add up in the turning step: from (460, 100) to (461, 99)
// and on to (462, 99).
TEST(PlaneMotion, NorthEastStretchEndsWithTheEastMoveInTheSameStep) {
    struct Case {
        PlaneState start;
        PlaneState after;
        SpritePictures sprite;
    };
    const Case cases[] = {
        // past x 460: east, and at once past 400: south-east
        {{H::NorthEast, 460, 100, true}, {H::SouthEast, 462, 99, true}, kPlaneSouthEast},
        // above y 40: east
        {{H::NorthEast, 100, 40, true}, {H::East, 102, 39, true}, kPlaneEast},
        {{H::NorthEast, 100, 41, true}, {H::NorthEast, 101, 40, true}, {129, 159}},
    };
    for (const Case& c : cases) {
        PlaneMotion plane(1, c.start);
        const std::optional<CellDraw> draw = plane.Step();
        EXPECT_EQ(plane.State().heading, c.after.heading) << c.start.x << "," << c.start.y;
        EXPECT_EQ(plane.State().x, c.after.x);
        EXPECT_EQ(plane.State().y, c.after.y);
        EXPECT_EQ(draw, (CellDraw {c.after.x + 25, c.after.y, 15, c.sprite}));
    }
}

// South-east from the left side reaches the bottom edge before x 460: the
// turn west comes past y 290, and not a step earlier.
TEST(PlaneMotion, SouthEastFromTheLeftTurnsWestPastTheBottomEdge) {
    struct Case {
        int steps;
        PlaneState after;
        SpritePictures sprite;
    };
    const Case cases[] = {
        {129, {H::SouthEast, 148, 290, true}, kPlaneSouthEast},
        {130, {H::West, 149, 291, true}, kPlaneWest},
        {131, {H::West, 148, 291, true}, kPlaneWest},
    };
    for (const Case& c : cases) {
        PlaneMotion plane(1, {H::SouthEast, 19, 161, true});
        const std::optional<CellDraw> draw = StepPlane(plane, c.steps);
        EXPECT_EQ(plane.State().heading, c.after.heading) << c.steps;
        EXPECT_EQ(plane.State().x, c.after.x) << c.steps;
        EXPECT_EQ(plane.State().y, c.after.y) << c.steps;
        EXPECT_EQ(draw, (CellDraw {c.after.x + 25, c.after.y, 15, c.sprite})) << c.steps;
    }
}

// Stop() on a plane that isn't flying gives no draw. Ten steps from (300, 80) reach (310, 90), so
// the wipe is at 335, 90.
TEST(PlaneMotion, StopWipesAtOnceAndStartBeginsAgain) {
    PlaneMotion plane(3);
    EXPECT_EQ(plane.Stop(), std::nullopt);
    EXPECT_EQ(plane.Step(), std::nullopt);
    plane.Start();
    StepPlane(plane, 10);
    plane.Start();  // a second start keeps the course
    EXPECT_EQ(plane.State().x, 310);
    EXPECT_EQ(plane.State().y, 90);
    EXPECT_EQ(plane.Stop(), (CellDraw {335, 90, 15, std::nullopt}));
    EXPECT_EQ(plane.State().heading, H::Absent);
    EXPECT_FALSE(plane.State().flying);
    EXPECT_EQ(plane.Step(), std::nullopt);
    plane.Start();
    EXPECT_EQ(plane.State().x, 300);
    EXPECT_EQ(plane.State().y, 80);
    EXPECT_EQ(plane.State().heading, H::SouthEast);
}

struct Point {
    std::int32_t x, y;
    bool operator==(const Point&) const = default;
};

TEST(BoatMotion, VoyagePassesTheEndOfEveryLegAndStartsAgain) {
    const std::vector<Point> legEnds {
        {193, 100}, {224, 131}, {224, 252}, {295, 252}, {331, 216}, {331, 200}, {357, 174}, {383, 174},
        {424, 215}, {424, 261}, {510, 261}, {551, 220}, {551, 12},  {300, 12},  {174, 138}, {153, 138},
        {112, 179}, {71, 179},  {71, 98},   {50, 98},   {50, 179},  {131, 179}, {131, 163}};
    BoatMotion boat;
    EXPECT_TRUE(boat.Start());
    std::vector<Point> reached;
    int moves = 0;
    BoatStep last;
    // The limit of 5000 ends the loop should the voyage never finish.
    while (boat.State().heading != H::VoyageEnded && moves < 5000) {
        const std::int32_t leg = boat.State().leg;
        last = boat.Step();
        ++moves;
        ASSERT_TRUE(last.draw);
        EXPECT_FALSE(last.killTimer);
        // A leg's end is where the boat stands when the leg number changes, so the turning step
        // still moves along the old leg.
        if (boat.State().leg != leg) reached.push_back({boat.State().x, boat.State().y});
    }
    EXPECT_EQ(moves, 1512);
    EXPECT_EQ(reached, legEnds);

    // The step that ends the voyage and the one after wipe the boat at (131, 163).
    const CellDraw wipe {156, 163, 22, std::nullopt};
    EXPECT_EQ(last.draw, wipe);
    EXPECT_EQ(boat.Step().draw, wipe);
    EXPECT_EQ(boat.State().heading, H::East);
    EXPECT_EQ(boat.Step().draw, (CellDraw {216, 100, 22, kBoatEast}));
    EXPECT_TRUE(boat.State().sailing);
}

// Start() answers whether the caller must set a timer: true from rest, false while sailing.
TEST(BoatMotion, StopTakesEffectAtTheNextStep) {
    BoatMotion boat;
    EXPECT_TRUE(boat.Start());
    boat.Step();
    EXPECT_FALSE(boat.Start());  // already sailing: same course, no second timer
    EXPECT_EQ(boat.State().x, 191);
    boat.Stop();
    const BoatStep stop = boat.Step();
    EXPECT_EQ(stop.draw, (CellDraw {216, 100, 22, std::nullopt}));
    EXPECT_TRUE(stop.killTimer);
    EXPECT_EQ(boat.State().heading, H::Stopped);
    EXPECT_FALSE(boat.State().sailing);
    EXPECT_FALSE(boat.Step().draw);
    EXPECT_FALSE(boat.Halt());
    EXPECT_TRUE(boat.Start());
    EXPECT_EQ(boat.State().x, 190);
}

// Three steps east and two diagonal ones bring the boat to (195, 102) when Start() overtakes the
// pending stop. It answers false because the timer still runs, and the course begins again at
// (190, 100).
TEST(BoatMotion, StartWhileStopPendingRestartsAtTheHarbour) {
    BoatMotion boat;
    boat.Start();
    for (int i = 0; i < 5; ++i) boat.Step();
    boat.Stop();
    EXPECT_FALSE(boat.Start());
    EXPECT_EQ(boat.State().heading, H::East);
    EXPECT_EQ(boat.State().x, 190);
    EXPECT_EQ(boat.State().y, 100);
    EXPECT_EQ(boat.Step().draw, (CellDraw {216, 100, 22, kBoatEast}));
    EXPECT_TRUE(boat.Halt());
    EXPECT_FALSE(boat.Step().draw);
}

}  // namespace
}  // namespace vantory
