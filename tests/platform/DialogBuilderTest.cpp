/*
 * Checks the way from a JSON description to a working Qt dialog: ParseDialogTemplate reads the
 * text into a DialogTemplate, and BuildDialog fills a QDialog from it and hands back the controls
 * by identifier. The conversion from dialog units to pixels is first tested alone with fixed base
 * units. The fixture then uses it to work out the expected geometry from the font the dialog has.
 * Its tests click and type into the built widgets and look at the dialog's result. Faulty
 * descriptions go to the parser alone and must give an error and no dialog.
 */
#include "platform/DialogBuilder.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

TEST(DialogBaseUnits, ConvertsAQuarterWidthAndAnEighthHeightRounded) {
    const DialogBaseUnits base{6, 13};
    // Horizontal values are multiplied by 6/4, vertical ones by 13/8, and halves go up: 252 gives
    // 378, 84 gives 136.5 and so 137, 23 gives 34.5 and so 35, 21 gives 34.125 and so 34.
    EXPECT_EQ(base.ToPixels(QRect(252, 84, 23, 21)), QRect(378, 137, 35, 34));
    EXPECT_EQ(base.ToPixels(QSize(287, 112)), QSize(431, 182));
}

TEST(DialogBaseUnits, DialogFontHasTheClassicProportions) {
    // "MS Sans Serif" 8 points had base units of 6 x 13 pixels.
    const DialogBaseUnits base = DialogBaseUnits::Of(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    // One pixel is allowed either way, because the font Qt finds for this name depends on the
    // machine.
    EXPECT_GE(base.width, 5);
    EXPECT_LE(base.width, 7);
    EXPECT_GE(base.height, 12);
    EXPECT_LE(base.height, 14);
}

// Eleven controls, nine of them with an identifier. The "group" style on 101 and 201 starts a new
// set of radio buttons each time, so 102 belongs with 101. Edits 504 and 509 differ in
// "wantReturn", which decides what Enter does.
const char kDescription[] = R"({
  "id": 999, "caption": "Test Dialog", "font": { "face": "MS Sans Serif", "points": 8 },
  "size": [200, 120], "placement": [10, 20],
  "controls": [
    { "kind": "defaultPushButton", "id": 1, "text": "ok", "rect": [150, 90, 40, 14] },
    { "kind": "pushButton", "id": 2, "text": "Cancel", "rect": [100, 90, 40, 14] },
    { "kind": "text", "align": "centre", "rect": [4, 4, 190, 10], "text": "Hello" },
    { "kind": "edit", "id": 502, "rect": [4, 20, 20, 12], "maxLength": 1 },
    { "kind": "edit", "id": 504, "rect": [4, 36, 100, 30], "styles": ["multiline"] },
    { "kind": "edit", "id": 509, "rect": [110, 36, 80, 30], "styles": ["multiline", "wantReturn"] },
    { "kind": "radioButton", "id": 101, "text": "1", "rect": [4, 70, 20, 10], "styles": ["group", "checked"] },
    { "kind": "radioButton", "id": 102, "text": "2", "rect": [30, 70, 20, 10] },
    { "kind": "radioButton", "id": 201, "text": "a", "rect": [60, 70, 20, 10], "styles": ["group", "checked"] },
    { "kind": "checkBox", "id": 114, "rect": [4, 84, 10, 10], "styles": ["disabled", "checked"] },
    { "kind": "etchedHorizontal", "rect": [4, 100, 90, 0] }
  ] })";

class DialogBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const DialogTemplateResult parsed = ParseDialogTemplate(QByteArray(kDescription));
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // empty description.
        ASSERT_TRUE(parsed.dialog) << parsed.error.toStdString();
        description = *parsed.dialog;
        controls = BuildDialog(dialog, description);
        // Read after BuildDialog, so the expected pixels come from the font of the finished
        // dialog.
        base = DialogBaseUnits::Of(dialog.font());
    }
    DialogTemplate description;
    QDialog dialog;
    DialogControls controls;
    DialogBaseUnits base;
};

TEST_F(DialogBuilderTest, PlacesTheDialogAndItsControlsInDialogUnits) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Test Dialog"));
    EXPECT_EQ(dialog.size(), base.ToPixels(QSize(200, 120)));
    // Equal limits mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.pos(), base.ToPixels(QPoint(10, 20)));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(controls.Control(1)->geometry(), base.ToPixels(QRect(150, 90, 40, 14)));
    // Each control can also be found by its object name, "control" and the identifier.
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("control502")), controls.Control(502));
    EXPECT_EQ(controls.Control(3), nullptr);
    EXPECT_EQ(controls.All().size(), 9u);  // text and line have no identifier
    EXPECT_TRUE(controls.As<QPushButton>(1)->isDefault());
    EXPECT_FALSE(controls.As<QCheckBox>(114)->isEnabled());
    EXPECT_TRUE(controls.As<QCheckBox>(114)->isChecked());
}

TEST_F(DialogBuilderTest, RadioButtonsAreExclusiveWithinTheirGroupOnly) {
    auto* one = controls.As<QRadioButton>(101);
    auto* two = controls.As<QRadioButton>(102);
    auto* other = controls.As<QRadioButton>(201);
    ASSERT_TRUE(one && two && other);
    // By default Qt makes all radio buttons of one parent exclusive; 201 staying checked shows
    // that the groups are kept apart.
    two->click();
    EXPECT_FALSE(one->isChecked());
    EXPECT_TRUE(two->isChecked());
    EXPECT_TRUE(other->isChecked());
}

TEST_F(DialogBuilderTest, EditsTakeTheirLengthAndEnterAsDescribed) {
    auto* category = controls.As<QLineEdit>(502);
    ASSERT_NE(category, nullptr);
    // The limit is one character, so the B is dropped.
    QTest::keyClicks(category, QStringLiteral("AB"));
    EXPECT_EQ(category->text(), QStringLiteral("A"));

    auto* comments = controls.As<QPlainTextEdit>(509);
    QTest::keyClicks(comments, QStringLiteral("x"));
    QTest::keyClick(comments, Qt::Key_Return);
    EXPECT_EQ(comments->toPlainText(), QStringLiteral("x\n"));
    // A new QDialog already has the result Rejected, so this shows that Enter went into the text
    // and did not press the default button.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // Without "wantReturn" Enter presses the default button (ok accepts).
    auto* address = controls.As<QPlainTextEdit>(504);
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_TRUE(address->toPlainText().isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogBuilderTest, CancelRejects) {
    // Set to the opposite first, since a new dialog has the result Rejected even without a click.
    dialog.setResult(QDialog::Accepted);
    controls.As<QPushButton>(2)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

struct BadDescription {
    const char* name;
    const char* json;
};
// GoogleTest finds this by its name and argument type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const BadDescription& d, std::ostream* os) { *os << d.name; }

class DialogTemplateErrors : public ::testing::TestWithParam<BadDescription> {};

// The parser must neither fill in what is missing nor skip what it does not know: an unknown kind,
// style or placement is an error like a rectangle with three numbers.
TEST_P(DialogTemplateErrors, AreReportedNotGuessed) {
    const DialogTemplateResult result = ParseDialogTemplate(QByteArray(GetParam().json));
    EXPECT_FALSE(result.dialog);
    EXPECT_FALSE(result.error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    DialogTemplate, DialogTemplateErrors,
    ::testing::Values(
        BadDescription{"notJson", "{ size: "},
        BadDescription{"noSize", R"({ "caption": "x" })"},
        BadDescription{"unknownKind", R"({ "size": [1, 1], "controls": [ { "kind": "slider", "rect": [0, 0, 1, 1] } ] })"},
        BadDescription{"shortRect", R"({ "size": [1, 1], "controls": [ { "kind": "text", "rect": [0, 0, 1] } ] })"},
        BadDescription{"unknownStyle", R"({ "size": [1, 1], "controls": [ { "kind": "edit", "rect": [0, 0, 1, 1], "styles": ["bold"] } ] })"},
        BadDescription{"unknownPlacement", R"({ "size": [1, 1], "placement": "middle" })"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogTemplate, MissingFileIsReported) {
    const DialogTemplateResult result = LoadDialogTemplate(QStringLiteral(":/dialogs/none.json"));
    EXPECT_FALSE(result.dialog);
    // The message has to name the file, so that the missing one can be found.
    EXPECT_TRUE(result.error.contains(QStringLiteral("none.json")));
}

}  // namespace
}  // namespace vantory::platform
