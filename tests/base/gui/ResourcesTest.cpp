// The string table and the pictures every tool bar shows.
#include "base/gui/GadgetTable.h"
#include "resources/Resources.h"
#include "resources/StringTable.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace vantory {
namespace {

TEST(StringTable, EveryEntryIsASpaceALineBreakAndATooltip) {
    std::set<int> ids;
    for (const StringEntry& e : StringTable()) {
        // insert() reports false in `second` when the id is already in the set, which is how a
        // repeated id is found.
        EXPECT_TRUE(ids.insert(e.id).second) << "duplicate " << e.id;
        // Three characters are the minimum: the two of the prefix and at least one of tooltip. The
        // assertion stops the test before the text is cut apart.
        ASSERT_GT(e.text.size(), 2u) << e.id;
        EXPECT_EQ(e.text.substr(0, 2), " \n") << e.id;
        EXPECT_EQ(TooltipText(e.id), e.text.substr(2));
    }
    EXPECT_EQ(ids.size(), 72u);
    EXPECT_EQ(TooltipText(147), "Close Down Vantory Software Desktop");
    EXPECT_EQ(TooltipText(81), "Shrink this Window to just show it's buttons");
    // An unknown id gives an empty text and no failure, for the raw entry as for the tooltip.
    EXPECT_TRUE(LoadString(9999).empty());
    EXPECT_TRUE(TooltipText(9999).empty());
}

// Every button of every bar has its hint text and a picture of the size its
// bar was laid out for.
TEST(Resources, EveryButtonHasTooltipAndPictureOfItsBarSize) {
    // Has to run before the first ":/bitmaps" path is opened below.
    EnsureBitmapResources();
    struct Bar {
        std::string_view notation;
        int height;
        int width;  // 0: per button (the main bars' About and Help are wider)
    };
    const Bar barsToCheck[] = {
        {bars::kMainUpper, 24, 0}, {bars::kMainLower, 24, 24}, {bars::kContacts, 20, 20},
        {bars::kCalendar, 20, 20}, {bars::kWorld, 20, 20},     {bars::kNotes, 20, 20},
        {bars::kPuzzle, 17, 55},
    };
    for (const Bar& bar : barsToCheck) {
        const std::vector<Gadget> gadgets = ParseGadgets(bar.notation);
        // ParseGadgets answers a malformed notation with an empty list, which would let the loop
        // below pass without checking anything.
        ASSERT_FALSE(gadgets.empty()) << bar.notation;
        for (const Gadget& g : gadgets) {
            if (g.kind == GadgetKind::Separator) continue;
            EXPECT_FALSE(TooltipText(g.id).empty()) << g.id;
            const QImage picture(QStringLiteral(":/bitmaps/%1.png").arg(g.id));
            ASSERT_FALSE(picture.isNull()) << g.id;
            // A bar with a fixed width decides for its buttons. In the upper main bar, button 88
            // is 49 wide, 208 is 28, and the others are 24.
            const int width = bar.width ? bar.width : g.id == 88 ? 49 : g.id == 208 ? 28 : 24;
            EXPECT_EQ(picture.size(), QSize(width, bar.height)) << g.id;
        }
    }
    for (int icon = 21; icon <= 30; ++icon)
        EXPECT_EQ(QImage(QStringLiteral(":/icons/%1.png").arg(icon)).size(), QSize(16, 16)) << icon;
    EXPECT_FALSE(QImage(QStringLiteral(":/icons/2.png")).isNull());
}

TEST(GadgetNotation, ReadsKindsFlagsAndSeparatorRuns) {
    const Gadget sep{};
    // "|2" stands for two separators in a row, "x" makes a button exclusive, and a trailing "-"
    // sets the third field to false.
    EXPECT_EQ(ParseGadgets("147 |2 x108- x109"),
              (std::vector<Gadget>{{GadgetKind::Command, 147, true}, sep, sep,
                                   {GadgetKind::Exclusive, 108, false}, {GadgetKind::Exclusive, 109, true}}));
    // One bad piece empties the whole result: "| |x" starts with a valid separator and still
    // yields nothing. A count or id of zero is malformed too.
    for (const char* bad : {"x", "|0", "12a", "-", "| |x", "0"}) EXPECT_TRUE(ParseGadgets(bad).empty()) << bad;
}

}  // namespace
}  // namespace vantory
