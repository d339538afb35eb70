// The World Time View through its window: the composed picture's pixels for
// the worked cases of the time model, the grid and city names, the plane and
// boat driven through the timer seams, the home pick with what it stores, and
// closing the view in the middle of each.
#include "base/core/Clock.h"
#include "base/core/CommandIds.h"
#include "base/core/FileSystem.h"
#include "base/core/ParameterBlock.h"
#include "base/core/SharedState.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/VantoryFrame.h"
#include "base/gui/WorkingFrames.h"
#include "platform/AccessibleEvents.h"
#include "platform/FastTimer.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"
#include "platform/Pointer.h"
#include "platform/WindowTimers.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TempDir.h"
#include "world/core/CityTable.h"
#include "world/core/WorldCommands.h"
#include "world/gui/CityTimes.h"
#include "world/gui/TWorldWin.h"
#include "world/gui/WorldDrawing.h"
#include "world/gui/WorldPictures.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vantory {
namespace {

using namespace cmd;

// Pixels are compared as whole QRgb values, so each constant carries the full alpha 0xff.
constexpr QRgb kRed = 0xffff0000;      // the plane
constexpr QRgb kMagenta = 0xffff00ff;  // the boat's hull
constexpr QRgb kOrange = 0xffff8000;   // the home marker's walls
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kAqua = 0xff00ffff;

// The smallest rectangle holding every pixel of `colour` in `area`.
QRect BoundsOf(const platform::Picture& p, QRgb colour, QRect area = QRect(0, 0, 620, 345)) {
    // Starts null, and uniting a null QRect with a pixel gives just that pixel. A colour that is
    // nowhere returns the null rectangle, and QRect::contains() is false for it, so a containment
    // check also fails when nothing was drawn.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (p.Pixel(x, y) == colour) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The text's own pixels, as the view's font draws them, must be exactly the
// pixels of `colour` in the text's cell.
void ExpectText(const platform::Picture& screen, const char* text, QPoint at, const QFont& font, QRgb colour) {
    const QString s = QString::fromLatin1(text);
    const QSize cell = platform::TextCellSize(s, font);
    platform::Picture expected(cell.width(), cell.height());
    // The ground is the text colour with its three channels inverted, yellow under blue for
    // instance, so no pixel of the ground can pass for ink. Edge pixels blended between the two
    // count as not ink.
    expected.Fill(expected.Rect(), QColor::fromRgb(colour ^ 0xffffffu));
    expected.Text(QPoint(0, 0), s, font, QColor::fromRgb(colour));
    int mismatches = 0, inked = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const bool want = expected.Pixel(x, y) == colour;
            inked += want;
            // Both directions count: ink missing on the screen, and the colour where the text has
            // none. So another thing of the same colour in the cell fails the check as well.
            mismatches += want != (screen.Pixel(at.x() + x, at.y() + y) == colour);
        }
    EXPECT_GT(inked, 0) << text;
    EXPECT_EQ(mismatches, 0) << text << " at " << at.x() << "," << at.y();
}

// Reads straight from the working directory, past the program's own file layer. A file that is
// absent gives an empty vector, hence the size checks before Int32At().
std::vector<std::uint8_t> FileBytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void StoreBytes(const char* name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Little-endian. The top byte is widened to unsigned before the shift, so a value with its high
// bit set doesn't overflow int. The caller must know that at + 3 is inside b.
std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t {b[at + 3]} << 24));
}

// Writes a whole block as a first run creates it, with the home alone replaced.
void StoreHome(std::int32_t x, std::int32_t y) {
    ParameterBlock block = ParameterBlock::Created();
    block.homeX = x;
    block.homeY = y;
    const auto bytes = block.Encode();
    StoreBytes(kParameterFileName, {bytes.begin(), bytes.end()});
}

// A World Time View in its frame, with the clock, the timers and the message boxes replaced, so
// that nothing moves until a test fires a tick and nothing waits for a user. The members' order
// matters: dir_ comes first and so goes last, time_ must outlive useTime_, and owner_ must outlive
// frame_.
class WorldView : public ::testing::Test {
protected:
    void SetUp() override {
        State() = SharedState();
        view_ = new TWorldWin(nullptr, 7);
        // The frame takes the view over; view_ is only a borrowed pointer and is no longer good
        // once the frame has gone.
        frame_.reset(BuildWorkingFrame(&owner_, WorkingWindow::WorldView, view_));
        frame_->Create();
        ASSERT_GE(view_->width(), 595);
        ASSERT_GE(view_->height(), 300);
        // RedrawAll() reads the home from this file, so a test moves the house by writing the file
        // and redrawing.
        StoreHome(200, 200);
    }
    void TearDown() override {
        // The frame goes first, while the timers and the clock it uses are still in place;
        // processEvents() then runs what its end has posted.
        frame_.reset();
        QApplication::processEvents();
        Windows().mainWindow = nullptr;
        State() = SharedState();
    }

    const platform::Picture& Screen() { return view_->Screen(); }
    // The view's timers are found as its child objects, so both helpers need a living view; a test
    // that closes the view takes the pointers beforehand.
    platform::FastTimer& Fast() { return *view_->findChild<platform::FastTimer*>(); }
    platform::WindowTimers& Timers() { return *view_->findChild<platform::WindowTimers*>(); }
    void FastTicks(int n) {
        // ASSERT_TRUE leaves only this helper, not the test that called it; the failure is still
        // recorded.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(Fast().Fire());
    }
    void BoatTicks(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(Timers().Fire(kBoatTimer));
    }

    testing::TempDir dir_;
    FixedClock time_ {MakeLocalTime(1998, 12, 1, 10, 30)};  // a Tuesday
    ScopedClock useTime_ {time_};
    platform::ManualTimers manual_;
    platform::MessageBoxRecorder boxes_;
    QWidget owner_;
    TWorldWin* view_ = nullptr;
    std::unique_ptr<VantoryFrame> frame_;
    const WorldFonts fonts_ = WorldFonts::Make();
    const WorldPictures pictures_ = WorldPictures::Load();
};

TEST_F(WorldView, RedrawShowsDayBandHourScaleDayNamesAndClock) {
    ASSERT_TRUE(pictures_.Loaded());
    struct Case {
        std::int32_t homeX;
        LocalTime at;
        std::vector<std::pair<int, int>> dayBand;  // inclusive map x ranges
        std::vector<std::pair<int, QRgb>> ticks;   // view x of a tick and its colour
        const char* earlier;
        const char* later;
        const char* clock;
    };
    // The third row works out as N 1, P 0, S 2: ticks at 24 k + 23, so hour 6 stands in column 1
    // at 47, hour 23 in column 18 at 455 and midnight in column 19 at 479.
    const Case cases[] = {
        // N 8, P 18, S -6: dawn column 4, hour 10 at x 223, 23 blue, 0 black.
        {200, MakeLocalTime(1998, 12, 1, 10, 30), {{96, 380}}, {{223, kBlue}, {535, kBlue}, {559, kBlack}},
         "Tuesday", "Wednesday", "10:30"},
        // N 21: yesterday in blue on the west, today black; 1 March 2000 after 29 February.
        // N 21, P 6, S -2: dawn column 0; ticks at 24 k + 27.
        {500, MakeLocalTime(2000, 3, 1, 3, 10), {{0, 284}}, {{27, kBlue}, {435, kBlue}, {459, kBlack}},
         "Tuesday", "Wednesday", " 3:10"},
        // Home hour 6: dawn is the home column, the band starts there.
        {14, MakeLocalTime(1999, 1, 1, 6, 5), {{24, 308}}, {{23, kBlue}, {47, kBlue}, {455, kBlue}, {479, kBlack}},
         "Friday", "Saturday", " 6:05"},
        // Dawn column 14 wraps the band: 336..569 and 0..50.
        {200, MakeLocalTime(1998, 12, 1, 0, 0), {{336, 569}, {0, 50}}, {}, "Monday", "Tuesday", " 0:00"},
    };
    for (const Case& c : cases) {
        StoreHome(c.homeX, 200);
        time_.Set(c.at);
        view_->RedrawAll();
        const platform::Picture& s = Screen();
        // Row 150 is clear of the marker at 200 and the clock at 272. A step of 3 is enough for
        // the edges: each band begins on a multiple of 3, and so does the first night pixel after
        // it, such as 96 and 381, or 51 after the wrapped piece.
        for (int x = 0; x < 570; x += 3) {
            bool day = false;
            for (auto [first, last] : c.dayBand) day |= x >= first && x <= last;
            const platform::Picture& map = day ? pictures_.DayMap() : pictures_.NightMap();
            ASSERT_EQ(s.Pixel(25 + x, 150), map.Pixel(x, 150)) << "map x " << x << " home " << c.homeX;
        }
        for (auto [x, colour] : c.ticks) {
            for (int y = 302; y < 310; ++y) EXPECT_EQ(s.Pixel(x, y), colour) << x << "," << y;
            EXPECT_NE(s.Pixel(x, 310), colour);
        }
        ExpectText(s, c.earlier, QPoint(26, 325), fonts_.scale, kBlue);
        ExpectText(s, c.later, QPoint(535, 325), fonts_.scale, kBlack);
        ExpectText(s, c.clock, QPoint(530, 272), fonts_.clock, kAqua);
    }
}

TEST_F(WorldView, HourLabelsRunConsecutivelyInTheirDaysColours) {
    view_->RedrawAll();  // home 200 at 10:30: ticks at 24 k + 31
    const platform::Picture& s = Screen();
    for (int k = 0; k <= 24; ++k) {
        const int x = 24 * k + 31;
        if (x >= 610) break;
        // Home is hour 10 in column 8, so column k shows 2 + k: 23 for k 21, while k 22 gives 24,
        // which wraps to 0 and belongs to tomorrow.
        const int hour = (10 + k - 8 + 24) % 24;
        const bool today = 10 + k - 8 <= 23;
        char text[8];
        std::snprintf(text, sizeof text, "%2d", hour);
        ExpectText(s, text, QPoint(x - 6, 312), fonts_.scale, today ? kBlue : kBlack);
    }
}

TEST_F(WorldView, PanelsNoticeAndHomeMarker) {
    view_->RedrawAll();
    const platform::Picture& s = Screen();
    const QRgb face = platform::SystemColourValue(platform::SystemColour::ButtonFace).rgb();
    const QRgb light = platform::SystemColourValue(platform::SystemColour::ButtonHighlight).rgb();
    const QRgb dark = platform::SystemColourValue(platform::SystemColour::ButtonShadow).rgb();
    EXPECT_EQ(s.Pixel(10, 100), face);
    EXPECT_EQ(s.Pixel(0, 100), light);     // left strip's left edge
    EXPECT_EQ(s.Pixel(24, 100), dark);     // its right edge, 301 long
    // The edge's 301 rows end at row 300, so row 303 no longer shows it.
    EXPECT_NE(s.Pixel(24, 303), dark);
    EXPECT_EQ(s.Pixel(595, 100), light);   // right strip's left edge, 301 long
    EXPECT_EQ(s.Pixel(300, 301), light);   // bottom strip's top edge
    ExpectText(s, kWorldNotice, QPoint(28, 282), fonts_.notice, kAqua);
    // The marker's walls, at (homeX + 25, homeY) and nowhere else.
    EXPECT_TRUE(QRect(225, 200, 21, 21).contains(BoundsOf(s, kOrange)));
    EXPECT_FALSE(BoundsOf(s, kOrange).isEmpty());
}

// A view takes its home only from a block of full length. Without one it keeps the start values
// 200, 200, which the marker shows at 225, 200.
TEST_F(WorldView, HomeComesFromAWholeParameterBlockOnly) {
    struct Case {
        std::vector<std::uint8_t> file;  // empty: no file
        QPoint marker;
    };
    ParameterBlock created = ParameterBlock::Created();
    const auto whole = created.Encode();
    // Bytes 40 to 47, where the home lies, are inside these 100, so only the length can be the
    // reason for refusing the block.
    std::vector<std::uint8_t> shortFile(whole.begin(), whole.begin() + 100);
    shortFile[40] = 144;  // homeX 400 in a block that is not whole
    const Case cases[] = {
        {{whole.begin(), whole.end()}, {275, 250}},  // first run: 250, 250
        {shortFile, {225, 200}},                     // start values kept
        {{}, {225, 200}},
    };
    for (const Case& c : cases) {
        // A new view and a cleared State() for each case; otherwise the home read in one case
        // would be the value kept in the next.
        State() = SharedState();
        frame_.reset();
        std::remove(kParameterFileName);
        if (!c.file.empty()) StoreBytes(kParameterFileName, c.file);
        view_ = new TWorldWin(nullptr, 7);
        frame_.reset(BuildWorkingFrame(&owner_, WorkingWindow::WorldView, view_));
        frame_->Create();
        view_->RedrawAll();
        EXPECT_EQ(BoundsOf(Screen(), kOrange).intersected(QRect(c.marker, QSize(21, 21))),
                  BoundsOf(Screen(), kOrange));
    }
}

TEST_F(WorldView, GridAndCityNames) {
    view_->RedrawAll();
    ASSERT_TRUE(view_->Command(kShowGrid));
    const platform::Picture& s = Screen();
    // The first, middle and last of 23 lines, zone i - 11 at x 49 + 24 i. They are dotted: even
    // rows from 30 to 258 are white, and row 31 isn't.
    for (int i : {0, 11, 22}) {
        const int x = 49 + 24 * i;
        for (int y = 30; y < 260; y += 2) ASSERT_EQ(s.Pixel(x, y), kWhite) << x << "," << y;
        EXPECT_NE(s.Pixel(x, 31), kWhite);
        EXPECT_NE(s.Pixel(x, 260), kWhite);
    }
    ExpectText(s, "-11", QPoint(30, 1), fonts_.zones, kWhite);
    ExpectText(s, "0", QPoint(30 + 24 * 11, 1), fonts_.zones, kWhite);
    ExpectText(s, "11", QPoint(30 + 24 * 22, 1), fonts_.zones, kWhite);
    ASSERT_TRUE(view_->Command(kShowCities));
    // The rows themselves are held to their numbers by CityTableTest; here
    // each one must be drawn where its row says.
    for (std::size_t i = 0; i < kCityLabels.size(); ++i) {
        // The name's data() is passed on as a C string, which needs each name in the table to end
        // in a zero.
        const CityLabel& city = kCityLabels[i];
        // The name reaches the screen whole, also where it runs past its refresh box.
        const QSize cell = platform::TextCellSize(QString::fromLatin1(city.name.data()), fonts_.cities);
        ExpectText(s, city.name.data(), QPoint(city.textX, city.textY), fonts_.cities, kWhite);
        EXPECT_EQ(s.Pixel(city.textX, city.textY + cell.height() - 1), kBlack) << city.name;
    }
    // Hiding the grid redraws without it and keeps the cities.
    ASSERT_TRUE(view_->Command(kHideGrid));
    EXPECT_NE(s.Pixel(49, 40), kWhite);
    ExpectText(s, "London", QPoint(300, 105), fonts_.cities, kWhite);
    ASSERT_TRUE(view_->Command(kHideCities));
    EXPECT_NE(s.Pixel(300, 105 + 11), kBlack);
}

// Where the map puts each city (view pixels, from tools/maps --fit): the
// drawn names lie on their cities or within 4 pixels of them, on the maps'
// fit and the cities' font both.
TEST(WorldCityNames, EachNameLiesOnOrBesideItsCity) {
    // In the order of kCityLabels, because the two are paired by index.
    const QPoint cities[] = {{298, 144}, {310, 114}, {370, 106}, {193, 133}, {531, 141}, {494, 134}, {491, 161},
                             {549, 242}, {188, 210}, {339, 242}, {218, 243}, {116, 138}, {115, 118}, {171, 131}};
    static_assert(std::size(cities) == kCityLabels.size());
    const WorldFonts fonts = WorldFonts::Make();
    int covered = 0;
    for (std::size_t i = 0; i < kCityLabels.size(); ++i) {
        const CityLabel& city = kCityLabels[i];
        const QRect name(QPoint(city.textX, city.textY),
                         platform::TextCellSize(QString::fromLatin1(city.name.data()), fonts.cities));
        // The distance from a point to a rectangle, 0 on each axis where the city lies within the
        // name. For London at 310, 114 and its name from 300, 105, the first terms are -10 and -9,
        // so only the name's far edges can add a distance.
        const int dx = std::max({name.left() - cities[i].x(), 0, cities[i].x() - name.right()});
        const int dy = std::max({name.top() - cities[i].y(), 0, cities[i].y() - name.bottom()});
        EXPECT_LE(std::hypot(dx, dy), 4.0) << city.name;
        covered += dx == 0 && dy == 0;
    }
    EXPECT_GE(covered, 10);
}

// The legs end at the turns: 161 diagonal steps from (300, 80), 362 west and 80 north-west. The
// path is the same for any seed up to (19, 161), where the random turn comes, so the legs stop
// there.
TEST_F(WorldView, PlaneFliesItsLoopOnTheFastTimer) {
    view_->RedrawAll();
    ASSERT_TRUE(view_->Command(kStartPlane));
    EXPECT_TRUE(Fast().IsActive());
    EXPECT_EQ(Fast().Period(), 20);
    struct Leg {
        int steps;
        QPoint at;
    };
    for (const Leg& leg : {Leg {161, {461, 241}}, Leg {362, {99, 241}}, Leg {80, {19, 161}}}) {
        FastTicks(leg.steps);
        EXPECT_EQ(QPoint(view_->Plane().x, view_->Plane().y), leg.at);
        const QRect cell(leg.at.x() + 25, leg.at.y(), 15, 15);
        // The red pixels of the whole screen are bounded, so one left behind in an old cell would
        // push the bounds out of the 15-pixel cell.
        const QRect red = BoundsOf(Screen(), kRed);
        EXPECT_FALSE(red.isEmpty());
        EXPECT_TRUE(cell.contains(red)) << "a trail or a second plane";
        EXPECT_TRUE(BoundsOf(view_->Composed(), kRed).isEmpty()) << "the composed picture never holds the plane";
    }
    // A second start keeps the one plane on its course.
    const PlaneState before = view_->Plane();
    ASSERT_TRUE(view_->Command(kStartPlane));
    EXPECT_EQ(view_->Plane().x, before.x);
    // Stopping wipes it at once; starting again places it at (300, 80).
    ASSERT_TRUE(view_->Command(kStopPlane));
    EXPECT_FALSE(Fast().IsActive());
    EXPECT_TRUE(BoundsOf(Screen(), kRed).isEmpty());
    ASSERT_TRUE(view_->Command(kStartPlane));
    FastTicks(1);
    EXPECT_EQ(QPoint(view_->Plane().x, view_->Plane().y), QPoint(301, 81));
}

// Built without the fixture, because its ManualTimers let the fast timer start and this test needs
// one that fails.
TEST(WorldViewTimers, WithoutTheFastTimerThePlaneMovesOnEachRedraw) {
    testing::TempDir dir;
    State() = SharedState();
    platform::ManualTimers failing(true);
    platform::MessageBoxRecorder boxes;
    QWidget owner;
    auto* view = new TWorldWin(nullptr, 7);
    std::unique_ptr<VantoryFrame> frame(BuildWorkingFrame(&owner, WorkingWindow::WorldView, view));
    frame->Create();
    view->RedrawAll();
    ASSERT_TRUE(view->Command(kStartPlane));
    ASSERT_EQ(boxes.Messages().size(), 1u);
    EXPECT_EQ(boxes.Messages()[0].caption, QStringLiteral(" SORRY "));
    EXPECT_TRUE(boxes.Messages()[0].text.startsWith(QStringLiteral("multi media failure - unable to create")));
    // The failed timer doesn't end the flight: each RedrawAll() takes one step instead, so two
    // redraws lead from (300, 80) to (302, 82). The command itself moves nothing.
    EXPECT_TRUE(view->Plane().flying);
    view->RedrawAll();
    view->RedrawAll();
    EXPECT_EQ(QPoint(view->Plane().x, view->Plane().y), QPoint(302, 82));
    frame.reset();
    State() = SharedState();
}

TEST_F(WorldView, BoatSailsItsVoyageOnTimer19) {
    view_->RedrawAll();
    ASSERT_TRUE(view_->Command(kStartBoat));
    EXPECT_EQ(Timers().Interval(kBoatTimer), 500);
    // The rows add up to 1512 ticks, one whole voyage: 3 + 31 + 121 + 71 + 318 + 459 + 509. The
    // position is checked at seven points, the last being the end of the voyage.
    struct End {
        int moves;  // limit + 1 of the legs since the last row
        QPoint at;
    };
    const End ends[] = {{3, {193, 100}}, {31, {224, 131}}, {121, {224, 252}}, {71, {295, 252}},
                        {36 + 16 + 26 + 26 + 41 + 46 + 86 + 41, {551, 220}}, {208 + 251, {300, 12}},
                        {126 + 21 + 41 + 41 + 81 + 21 + 81 + 81 + 16, {131, 163}}};
    for (const End& e : ends) {
        BoatTicks(e.moves);
        EXPECT_EQ(QPoint(view_->Boat().x, view_->Boat().y), e.at);
    }
    // The voyage's last step draws the cell without the boat, the next wipes
    // it again and sets out; the one after shows it at (191, 100).
    EXPECT_TRUE(BoundsOf(Screen(), kMagenta).isEmpty());
    BoatTicks(1);
    EXPECT_TRUE(BoundsOf(Screen(), kMagenta).isEmpty());
    BoatTicks(1);
    EXPECT_EQ(QPoint(view_->Boat().x, view_->Boat().y), QPoint(191, 100));
    const QRect magenta = BoundsOf(Screen(), kMagenta);
    EXPECT_FALSE(magenta.isEmpty());
    EXPECT_TRUE(QRect(216, 100, 22, 22).contains(magenta));
    // Stop: wiped at the next tick, and the timer ends.
    ASSERT_TRUE(view_->Command(kStopBoat));
    BoatTicks(1);
    EXPECT_TRUE(BoundsOf(Screen(), kMagenta).isEmpty());
    EXPECT_FALSE(Timers().IsRunning(kBoatTimer));
}

TEST_F(WorldView, RestartingTheBoatWhileItsStopIsPendingLeavesOneBoat) {
    view_->RedrawAll();
    ASSERT_TRUE(view_->Command(kStartBoat));
    // After 94 ticks the boat is at (224, 191), far from the harbour, so an old boat left on the
    // screen would stretch the magenta bounds beyond the new cell. By the end of the one tick
    // below, the old cell must be wiped and the boat drawn at (191, 100).
    BoatTicks(3 + 31 + 60);  // well down the south leg
    ASSERT_TRUE(view_->Command(kStopBoat));
    ASSERT_TRUE(view_->Command(kStartBoat));
    BoatTicks(1);
    const QRect magenta = BoundsOf(Screen(), kMagenta);
    EXPECT_TRUE(QRect(191 + 25, 100, 22, 22).contains(magenta)) << "the old boat stayed";
    EXPECT_TRUE(Timers().IsRunning(kBoatTimer));
}

// A view that is shown and already in the middle of a home pick; each test begins with the prompt
// up and the pointer confined.
class HomePick : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        frame_->show();
        QApplication::processEvents();
        // Read before kSetHome confines the pointer: the end of a pick must bring back exactly
        // this.
        saved_ = platform::PointerConfinement();
        view_->RedrawAll();
        ASSERT_TRUE(view_->Command(kSetHome));
    }
    void TearDown() override {
        // Lifts the confinement even when a test failed during its pick, since it would otherwise
        // follow into the next tests.
        platform::ConfinePointer(QRect());
        WorldView::TearDown();
    }
    QRect saved_;
};

TEST_F(HomePick, PromptConfinementAndCapture) {
    EXPECT_TRUE(view_->PickingHome());
    ExpectText(Screen(), kHomePrompt, kHomePromptAt, fonts_.prompt, kAqua);
    const QPoint origin = view_->mapToGlobal(QPoint(0, 0));
    // The picture is 620 by 345, but a smaller window limits the pick. The margins are 25 pixels
    // left and right and 50 at the bottom.
    const int width = std::min(view_->width(), 620), height = std::min(view_->height(), 345);
    EXPECT_EQ(platform::PointerConfinement(), QRect(origin.x() + 25, origin.y(), width - 50, height - 50));
    EXPECT_EQ(view_->cursor().shape(), Qt::CrossCursor);
    // The 30-second redraw puts the prompt back.
    view_->RedrawAll();
    ExpectText(Screen(), kHomePrompt, kHomePromptAt, fonts_.prompt, kAqua);
}

// The home is the marker's top left corner on the map: the release point less 25 for the strip and
// 10 for half the 21-pixel marker, and less 10 in y. So 300, 200 stores 265, 190.
TEST_F(HomePick, ReleaseStoresTheHomeCentredOnThePointer) {
    struct Case {
        bool fileExists;
        QPoint release;  // in the view
        QPoint home;
    };
    // The last pixels inside the confinement. In a view at least 620 by 345 they are 594 and 294,
    // which give the home 559, 284, the upper limit of the pick range.
    const int right = std::min(view_->width(), 620) - 26, bottom = std::min(view_->height(), 345) - 51;
    const Case cases[] = {
        // The view's copy is the block of the last redraw: zeros but the home.
        {false, {300, 200}, {265, 190}},
        {true, {100, 100}, {65, 90}},
        // Outside the map, the release point is held to it.
        {true, {700, 500}, {right - 35, bottom - 10}},
    };
    for (const Case& c : cases) {
        if (!view_->PickingHome()) {
            ASSERT_TRUE(view_->Command(kSetHome));
        }
        boxes_.Clear();
        // Zeros, with one mark at each end of the 1500 bytes when the file exists: a pick must
        // change the home in the stored block and leave the rest. In the first case the new file
        // must be zeros apart from the home.
        std::vector<std::uint8_t> before(1500, 0);
        if (c.fileExists) {
            before[0] = 1;      // notesChanged, kept
            before[1499] = 9;   // reserved, kept
            StoreBytes(kParameterFileName, before);
        } else {
            std::remove(kParameterFileName);
        }
        QTest::mouseRelease(view_, Qt::LeftButton, {}, c.release);
        EXPECT_FALSE(view_->PickingHome());
        EXPECT_EQ(platform::PointerConfinement(), saved_);
        EXPECT_EQ(view_->cursor().shape(), Qt::ArrowCursor);
        const auto after = FileBytes(kParameterFileName);
        ASSERT_EQ(after.size(), 1500u);
        EXPECT_EQ(QPoint(Int32At(after, 40), Int32At(after, 44)), c.home);
        std::vector<std::uint8_t> others = after;
        // Blanks the eight bytes of homeX and homeY, so that the rest can be compared as a whole.
        std::fill(others.begin() + 40, others.begin() + 48, 0);
        EXPECT_EQ(others, before);
        if (c.fileExists) {
            EXPECT_TRUE(boxes_.Messages().empty());
        } else {
            ASSERT_EQ(boxes_.Messages().size(), 1u);
            EXPECT_EQ(boxes_.Messages()[0].text, QStringLiteral("creating parameter file"));
            EXPECT_EQ(boxes_.Messages()[0].caption, QStringLiteral("New parameter file will be created"));
            EXPECT_EQ(boxes_.Messages()[0].icon, platform::MessageIcon::Information);
        }
        // The redraw after the pick shows the marker at the new home.
        const QRect marker = BoundsOf(Screen(), kOrange);
        EXPECT_TRUE(QRect(c.home.x() + 25, c.home.y(), 21, 21).contains(marker));
    }
}

// A home that cannot be stored is said so, and the house stays where the
// file (and so the next opening) has it.
TEST_F(HomePick, AHomeThatCannotBeStoredKeepsTheHouse) {
    // With Directory the name is taken by a directory, so neither reading nor writing works. With
    // ReadOnly and FullDisk the block can be read and only the write fails.
    enum class Fault { Directory, ReadOnly, FullDisk };
    const QString notStored = QStringLiteral("Cannot write the file pelmoset.  The home location has not been changed.");
    struct Case {
        const char* name;
        Fault fault;
        bool noticeFirst;  // no whole block could be read
    };
    const Case cases[] = {
        {"directory", Fault::Directory, true}, {"read-only", Fault::ReadOnly, false}, {"full disk", Fault::FullDisk, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!view_->PickingHome()) {
            ASSERT_TRUE(view_->Command(kSetHome));
        }
        boxes_.Clear();
        std::remove(kParameterFileName);
        // The house must already stand at 60, 70 before the fault sets in, both in the file and in
        // the view, so that keeping it can be told from the fixture's 200, 200.
        StoreHome(60, 70);
        view_->RedrawAll();
        testing::FailingFileSystem failing;
        const ScopedFileSystem scoped(failing);
        if (c.fault == Fault::Directory) {
            std::remove(kParameterFileName);
            ASSERT_TRUE(std::filesystem::create_directory(kParameterFileName));
        }
        failing.MakeFilesReadOnly(c.fault == Fault::ReadOnly);
        if (c.fault == Fault::FullDisk) failing.FailWritesAfter(100);
        QTest::mouseRelease(view_, Qt::LeftButton, {}, QPoint(300, 200));
        EXPECT_FALSE(view_->PickingHome());
        EXPECT_EQ(QPoint(view_->Home().x, view_->Home().y), QPoint(60, 70));
        const QRect marker = BoundsOf(Screen(), kOrange);
        EXPECT_TRUE(QRect(60 + 25, 70, 21, 21).contains(marker));
        // With the directory in the way, the pick first says that it will create the file and then
        // that it could not; the other two faults only report the failure.
        ASSERT_EQ(boxes_.Messages().size(), c.noticeFirst ? 2u : 1u);
        if (c.noticeFirst) {
            EXPECT_EQ(boxes_.Messages()[0].text, QStringLiteral("creating parameter file"));
        }
        EXPECT_EQ(boxes_.Messages().back().text, notStored);
        EXPECT_EQ(boxes_.Messages().back().icon, platform::MessageIcon::Error);
        if (c.fault == Fault::Directory) {
            std::filesystem::remove(kParameterFileName);
        } else {
            // The old block must survive a write that failed, with its full length and the old
            // home: a write begun over the file itself would have left a cut one.
            const auto after = FileBytes(kParameterFileName);
            ASSERT_EQ(after.size(), 1500u);
            EXPECT_EQ(QPoint(Int32At(after, 40), Int32At(after, 44)), QPoint(60, 70));
        }
    }
}

TEST_F(HomePick, ClosingDuringThePickStoresNothingAndRestoresThePointer) {
    std::remove(kParameterFileName);
    // Closing may delete the frame through a deferred delete that no event loop is there to run,
    // so it is sent by hand. If the frame has gone, frame_ has to let go of it, or TearDown()
    // would delete it a second time.
    QPointer<VantoryFrame> frame(frame_.get());
    frame_->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!frame) frame_.release();
    EXPECT_EQ(platform::PointerConfinement(), saved_);
    EXPECT_NE(platform::MouseCaptureWindow(), view_);
    EXPECT_FALSE(Files().Exists(kParameterFileName));
    EXPECT_EQ(State().worldOpen, kClosed);
}

TEST_F(WorldView, ClosingWhileBothMoveLeavesNoTimerRunning) {
    view_->RedrawAll();
    ASSERT_TRUE(view_->Command(kStartPlane));
    ASSERT_TRUE(view_->Command(kStartBoat));
    FastTicks(5);
    BoatTicks(5);
    // Taken while the view is alive. The shut-down only posts the deletion, so the two timers can
    // still be asked after it, until the DeferredDelete events are sent.
    platform::FastTimer* fast = &Fast();
    platform::WindowTimers* timers = &Timers();
    QPointer<TWorldWin> view(view_);
    ASSERT_TRUE(view_->Command(cmd::kShutDownWindow));
    EXPECT_FALSE(fast->IsActive());
    EXPECT_FALSE(timers->IsRunning(kBoatTimer));
    EXPECT_EQ(State().worldOpen, kClosed);
    frame_.release();  // the shut-down deletes the frame
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

// Shut down from inside its own box: the handler that showed it stops there.
TEST(WorldViewShutDown, UnderEachOfItsBoxesEndsCleanly) {
    for (const bool pickingHome : {true, false}) {
        testing::TempDir dir;  // no parameter file: the pick's box shows
        State() = SharedState();
        platform::ManualTimers manual(/*fastTimerStartFails=*/true);
        // A driver of real dialogs in place of the recorder, because the shut-down has to come
        // from inside an open box.
        platform::OwnedDialogDriver driver;
        QWidget owner;
        // These QPointers own nothing: the shut-down deletes both view and frame, and the pointers
        // turn null when that has happened.
        QPointer<TWorldWin> view = new TWorldWin(nullptr, 7);
        QPointer<VantoryFrame> frame = BuildWorkingFrame(&owner, WorkingWindow::WorldView, view);
        frame->Create();
        frame->show();
        QApplication::processEvents();
        // The action runs while the box is open, with the handler that opened it still on the
        // stack.
        driver.QueueAction([view](QDialog&) { view->ShutDown(); });
        if (pickingHome) {
            ASSERT_TRUE(view->Command(kSetHome));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 150));
        } else {
            ASSERT_TRUE(view->Command(kStartPlane));  // the SORRY box
        }
        // A second box would mean that the handler went on after its view was shut down.
        EXPECT_EQ(driver.DialogsShown(), 1);
        EXPECT_EQ(State().worldOpen, kClosed);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(view.isNull());
        EXPECT_TRUE(frame.isNull());
        platform::ConfinePointer(QRect());
    }
    State() = SharedState();
}

TEST_F(WorldView, UncoveringRepaintsFromTheComposedPicture) {
    frame_->show();
    QApplication::processEvents();
    ASSERT_GE(view_->PaintCount(), 1);
    ExpectText(Screen(), "10:30", QPoint(530, 272), fonts_.clock, kAqua);
    // Clock and file change without a redraw, and Invalidate() only asks for a paint. The old
    // 10:30 and the house at 200, 200 must stay, because a paint uses the composed picture and
    // computes nothing anew.
    time_.Set(MakeLocalTime(1998, 12, 1, 11, 45));
    StoreHome(400, 100);
    view_->Invalidate();
    QApplication::processEvents();
    ExpectText(Screen(), "10:30", QPoint(530, 272), fonts_.clock, kAqua);
    EXPECT_TRUE(QRect(225, 200, 21, 21).contains(BoundsOf(Screen(), kOrange)));
}

// The home pick from the keyboard, and the cancels of a pick however it began.
class KeyboardHomePick : public HomePick {
protected:
    void SetUp() override {
        HomePick::SetUp();
        frame_->activateWindow();
        view_->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
        before_ = FileBytes(kParameterFileName);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view_, key, modifiers);
    }
    QImage Prompt() { return Screen().Image().copy(QRect(kHomePromptAt, QSize(300, 20))); }
    std::vector<std::uint8_t> before_;
};

TEST_F(KeyboardHomePick, ArrowsMoveTheCrossHairFromTheHouseAndReturnStoresIt) {
    // The first arrow puts the cross-hair on the house (home 200, 200), the
    // next ones move it a pixel, or an hour column with Shift.
    EXPECT_FALSE(view_->CrossHair());
    Key(Qt::Key_Left);
    ASSERT_TRUE(view_->CrossHair());
    // The house is at 200, 200, so its middle is 200 + 25 + 10 and 200 + 10. The first key is
    // spent on showing the cross-hair; it doesn't also move left.
    EXPECT_EQ(*view_->CrossHair(), QPoint(235, 210));
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Up);
    // Three single steps right, 24 down with Shift and one up: 235 + 3 = 238 and 210 + 24 - 1 =
    // 233.
    EXPECT_EQ(*view_->CrossHair(), QPoint(238, 233));
    // Drawn onto the screen only: white over black, the composed picture untouched.
    EXPECT_EQ(Screen().Pixel(238, 233), kWhite);
    EXPECT_EQ(Screen().Pixel(238, 232), kWhite);
    EXPECT_EQ(Screen().Pixel(239, 231), kBlack);
    EXPECT_EQ(Screen().Pixel(238 + 20, 233), view_->Composed().Pixel(238 + 20, 233));
    EXPECT_NE(view_->Composed().Pixel(238, 233), kWhite);
    // Held to the map less its margins, as the mouse is.
    for (int i = 0; i < 30; ++i) Key(Qt::Key_Left, Qt::ShiftModifier);
    // 30 columns of 24 are 720 pixels, far more than the map has to the left, so the cross-hair
    // stops at the margin's 25.
    EXPECT_EQ(view_->CrossHair()->x(), 25);
    // The area around the cross-hair's earlier place must be restored once it has moved away.
    EXPECT_EQ(Screen().Image().copy(200, 200, 60, 60), view_->Composed().Image().copy(200, 200, 60, 60));
    // 25 + 9 * 24 = 241, and less the 35 of strip and half marker that is home x 206; y is 233 -
    // 10 = 223.
    for (int i = 0; i < 9; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Return);
    EXPECT_FALSE(view_->PickingHome());
    EXPECT_EQ(platform::PointerConfinement(), saved_);
    const auto after = FileBytes(kParameterFileName);
    ASSERT_EQ(after.size(), 1500u);
    EXPECT_EQ(QPoint(Int32At(after, 40), Int32At(after, 44)), QPoint(25 + 9 * 24 - 35, 223));
    EXPECT_EQ(view_->Home(), (HomeLocation {206, 223}));
}

TEST_F(KeyboardHomePick, EscapeOrTheRightButtonCancelsStoringNothing) {
    // Taken from the composed picture, because the screen already shows the prompt at this point.
    const QImage untouched = view_->Composed().Image().copy(QRect(kHomePromptAt, QSize(300, 20)));
    for (const bool rightButton : {false, true}) {
        if (!view_->PickingHome()) {
            ASSERT_TRUE(view_->Command(kSetHome));
        }
        // Makes sure that the prompt is up; otherwise finding it wiped would prove nothing.
        ASSERT_NE(Prompt(), untouched);
        if (rightButton) QTest::mousePress(view_, Qt::RightButton, {}, QPoint(300, 200));
        else Key(Qt::Key_Escape);
        EXPECT_FALSE(view_->PickingHome()) << rightButton;
        EXPECT_EQ(platform::MouseCaptureWindow(), nullptr);
        EXPECT_EQ(platform::PointerConfinement(), saved_);
        EXPECT_EQ(view_->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(Prompt(), untouched);  // the prompt is wiped
        // The release must find no pick to end: it would store a home if the cancelled one still
        // ran.
        QTest::mouseRelease(view_, Qt::LeftButton, {}, QPoint(300, 200));  // no pick to complete
        EXPECT_EQ(FileBytes(kParameterFileName), before_);
        EXPECT_EQ(State().worldOpen, kOpen);  // Escape ended the pick, not the view
    }
    Key(Qt::Key_Escape);  // with no pick it shuts the view
    EXPECT_EQ(State().worldOpen, kClosed);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The shut-down has deleted the frame, so frame_ must not delete it again in TearDown().
    frame_.release();
}

// A fixed zone for the program's own local time, so the moments are exact.
class FixedZone {
public:
    // The C library takes up a changed TZ at tzset(), so constructor and destructor both call it
    // after changing the variable. The setting holds for the whole process until the object ends.
    explicit FixedZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~FixedZone() {
        // An empty previous_ stands for a TZ that was not set, and then the variable is removed
        // instead of being set to an empty text.
        if (previous_.empty()) unsetenv("TZ");
        else setenv("TZ", previous_.c_str(), 1);
        tzset();
    }

private:
    std::string previous_;
};

TEST(CityTimes, RealLocalTimesWithSummerTime) {
    const FixedZone utc("UTC");
    const std::int64_t july = MakeLocalTime(2026, 7, 1, 12, 0).epochSeconds;
    const std::int64_t january = MakeLocalTime(2026, 1, 15, 12, 0).epochSeconds;
    // The city is its row in kCityLabels: 1 London, 3 New York, 4 Tokyo, 7 Sydney, 12 Vancouver.
    // Both moments are noon UTC. Sydney has its summer time in January, when London has none, so
    // the two change in opposite directions.
    const struct {
        std::size_t city;
        std::int64_t at;
        const char* text;
    } cases[] = {
        {1, july, "London: 13:00, Wednesday 1 July 2026 (BST)"},
        {1, january, "London: 12:00, Thursday 15 January 2026 (GMT)"},
        {7, july, "Sydney: 22:00, Wednesday 1 July 2026 (AEST)"},
        {7, january, "Sydney: 23:00, Thursday 15 January 2026 (AEDT)"},
        {3, july, "New York: 08:00, Wednesday 1 July 2026 (EDT)"},
        {12, january, "Vancouver: 04:00, Thursday 15 January 2026 (PST)"},
        {4, july, "Tokyo: 21:00, Wednesday 1 July 2026 (JST)"},
    };
    for (const auto& c : cases) EXPECT_EQ(CityWithLocalTime(c.city, c.at), QString::fromLatin1(c.text));
}

// The names of the view's accessible items, in reading order.
std::vector<QString> ItemNames(QAccessibleInterface* view) {
    std::vector<QString> names;
    for (int i = 0; i < view->childCount(); ++i) names.push_back(view->child(i)->text(QAccessible::Name));
    return names;
}

TEST_F(WorldView, ScreenReaderItemsCarryWhatTheViewShows) {
    const FixedZone utc("UTC");
    time_.Set(MakeLocalTime(2026, 7, 1, 10, 30));  // a Wednesday
    view_->RedrawAll();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(view_);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("World Time View"));
    std::vector<QString> names = ItemNames(view);
    // Six fixed items come first, then one for each city, although the names are not drawn on the
    // map here.
    ASSERT_EQ(names.size(), 6 + kCityLabels.size());
    // Home 200 at 10:30: hours 2 to 23 blue west to east, then 0 to 2 black.
    const std::vector<QString> texts{QStringLiteral("Home time 10:30"), QStringLiteral("Wednesday"),
                                     QStringLiteral("Thursday"),
                                     QStringLiteral("Hour scale: 2 to 23 in blue, 0 to 2 in black"),
                                     QString::fromLatin1(kWorldNotice), QStringLiteral("Home")};
    EXPECT_EQ(std::vector<QString>(names.begin(), names.begin() + 6), texts);
    // City row i is item 6 + i as long as the grid is hidden; with the grid shown, that takes
    // index 6 and the cities move one on.
    EXPECT_EQ(names[6 + 1], QStringLiteral("London: 11:30, Wednesday 1 July 2026 (BST)"));
    EXPECT_EQ(view->child(0)->rect().topLeft(), view_->mapToGlobal(QPoint(530, 272)));
    EXPECT_EQ(view->child(5)->rect(), QRect(view_->mapToGlobal(QPoint(225, 200)), QSize(21, 21)));
    EXPECT_EQ(view->child(7)->role(), QAccessible::ListItem);
    EXPECT_EQ(view->indexOfChild(view->child(7)), 7);

    // The grid and the pick come and go as items; a new minute renames the time.
    platform::AccessibleEventLog events;
    ASSERT_TRUE(view_->Command(kShowGrid));
    const QString grid = QStringLiteral("Time zone grid, zones -11 to 11 from west to east");
    EXPECT_EQ(events.Take(QAccessible::ObjectCreated), std::vector<QString>{grid});
    EXPECT_EQ(ItemNames(view)[6], grid);
    time_.Set(MakeLocalTime(2026, 7, 1, 10, 31));
    view_->RedrawAll();
    // Just one event for the new minute, though the city names carry the time as well.
    EXPECT_EQ(events.Take(QAccessible::NameChanged), std::vector<QString>{QStringLiteral("Home time 10:31")});
    ASSERT_TRUE(view_->Command(kHideGrid));
    EXPECT_EQ(events.Take(QAccessible::ObjectDestroyed), std::vector<QString>{grid});
    frame_->show();
    frame_->activateWindow();
    view_->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    ASSERT_TRUE(view_->Command(kSetHome));
    EXPECT_EQ(events.Take(QAccessible::Focus), std::vector<QString>{QString::fromLatin1(kHomePrompt)});
    EXPECT_EQ(view->focusChild()->text(QAccessible::Name), QString::fromLatin1(kHomePrompt));
    // Onto the house, then near Cape Town (its label at 290, 237).
    QTest::keyClick(view_, Qt::Key_Right);
    // The first key puts the cross-hair on the middle of the house at 235, 210. Five columns right
    // and 25 pixels down give 355, 235, just above Cape Town's box, which is 80 wide from 290.
    for (int i = 0; i < 5; ++i) QTest::keyClick(view_, Qt::Key_Right, Qt::ShiftModifier);
    for (int i = 0; i < 25; ++i) QTest::keyClick(view_, Qt::Key_Down);
    EXPECT_TRUE(view->focusChild()->text(QAccessible::Description).endsWith(QStringLiteral("near Cape Town.")))
        << view->focusChild()->text(QAccessible::Description).toStdString();
    QTest::keyClick(view_, Qt::Key_Escape);
    EXPECT_EQ(events.Take(QAccessible::ObjectDestroyed), std::vector<QString>{QString::fromLatin1(kHomePrompt)});
    // WorldView's TearDown() does not lift the confinement as HomePick's does, so the test does it
    // here.
    platform::ConfinePointer(QRect());
}

TEST_F(WorldView, ToolTipOverAShownCityGivesItsRealTime) {
    const FixedZone utc("UTC");
    time_.Set(MakeLocalTime(2026, 1, 15, 12, 0));
    frame_->show();
    QApplication::processEvents();
    const QRect tokyo = CityRefreshBox(4);
    const auto tipAt = [this](QPoint at) {
        // The event is sent straight to the view, so no pointer has to rest there for the tool
        // tip's delay. An empty answer stands for no tip on the screen.
        QHelpEvent help(QEvent::ToolTip, at, view_->mapToGlobal(at));
        QApplication::sendEvent(view_, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(tokyo.center()), QString());  // no names drawn, no tip
    ASSERT_TRUE(view_->Command(kShowCities));
    EXPECT_EQ(tipAt(tokyo.center()), QStringLiteral("Tokyo: 21:00, Thursday 15 January 2026 (JST)"));
}

}  // namespace
}  // namespace vantory
