// The trial progress display, as a pure rule and on the data log window.
#include "TrialProgress.h"
#include "FrmResults.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

namespace {

// The first four numbers go to TrialProgressAt in the order F, A, O, B; the rest is the view
// expected back. With an empty maximum the three other offset fields are not compared, so such
// rows fill them with 0, "" and W.
struct ProgressCase
{
    double F;
    long A, O, B;
    std::optional<long> maximum; // the offset side ran, with this bar maximum
    long value;                  // the bar's value when the offset side ran
    const char *offCaption;
    ProgressColour offColour;
    bool barToMinimum;
    const char *onCaption;
    ProgressColour onColour;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ProgressCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const ProgressCase &c, std::ostream *out)
{
    *out << "F " << c.F << ", A " << c.A << ", O " << c.O << ", B " << c.B;
}

class TrialProgressRuleTest : public ::testing::TestWithParam<ProgressCase>
{};

TEST_P(TrialProgressRuleTest, CaptionsColoursAndBar)
{
    const ProgressCase &c = GetParam();
    const TrialProgressView view = TrialProgressAt(c.F, c.A, c.O, c.B);
    // Both sides must agree on having an offset part before the block below dereferences
    // c.maximum, so a mismatch ends the test here.
    ASSERT_EQ(view.offset.has_value(), c.maximum.has_value());
    if (view.offset) {
        EXPECT_EQ(view.offset->maximum, *c.maximum);
        EXPECT_EQ(view.offset->value, c.value);
        EXPECT_EQ(view.offset->caption, QString::fromUtf8(c.offCaption));
        EXPECT_EQ(view.offset->colour, c.offColour);
    }
    EXPECT_EQ(view.barToMinimum, c.barToMinimum);
    EXPECT_EQ(view.onsetCaption, QString::fromUtf8(c.onCaption));
    EXPECT_EQ(view.onsetColour, c.onColour);
}

using PC = ProgressColour;
constexpr auto W = PC::Window;
constexpr auto Y = PC::Yellow;
constexpr auto R = PC::Red;

// Where an offset side is expected, the bar's maximum is B - A and its value F - A, held at that
// maximum: F 175 gives 75 of 150, while F 262 stays at 150 and puts the 12 frames past 250 in the
// caption. The onset colour goes by F against O: red below, yellow when equal, the window's own
// colour above. Rows with A = -1 keep that colour rule with O = 0, but their caption has no frame
// number.
INSTANTIATE_TEST_SUITE_P(
    Frames, TrialProgressRuleTest,
    ::testing::Values(
        // Onset 100 and offset 250 coded.
        ProgressCase{75, 100, 100, 250, {}, 0, "", W, true, "Trial Onset = Frame 100 - 25", R},
        ProgressCase{99, 100, 100, 250, {}, 0, "", W, true, "Trial Onset = Frame 100 - 1", R},
        ProgressCase{100, 100, 100, 250, 150, 0, "Trial Offset = Frame 250", W, false,
                     "Trial Onset = Frame 100", Y},
        ProgressCase{175, 100, 100, 250, 150, 75, "Trial Offset = Frame 250", W, false,
                     "Trial Onset = Frame 100", W},
        ProgressCase{249, 100, 100, 250, 150, 149, "Trial Offset = Frame 250", W, false,
                     "Trial Onset = Frame 100", W},
        ProgressCase{250, 100, 100, 250, 150, 150, "Trial Offset = Frame 250", Y, false,
                     "Trial Onset = Frame 100", W},
        ProgressCase{262, 100, 100, 250, 150, 150, "Trial Offset = Frame 250  +12", R, false,
                     "Trial Onset = Frame 100", W},
        // After a reset: no onset, the record's onset frame 0.
        ProgressCase{0, -1, 0, -1, {}, 0, "", W, false, "Trial Onset", Y},
        ProgressCase{40, -1, 0, -1, {}, 0, "", W, false, "Trial Onset", W},
        // An onset without an offset: the offset side is skipped.
        ProgressCase{30, 50, 50, -1, {}, 0, "", W, true, "Trial Onset = Frame 50 - 20", R},
        ProgressCase{80, 50, 50, -1, {}, 0, "", W, false, "Trial Onset = Frame 50", W},
        // An offset not after the onset shows nothing on the offset side.
        ProgressCase{60, 50, 50, 50, {}, 0, "", W, false, "Trial Onset = Frame 50", W},
        // Onset at frame 0.
        ProgressCase{0, 0, 0, 10, 10, 0, "Trial Offset = Frame 10", W, false,
                     "Trial Onset = Frame 0", Y}));

// Drives the real window through lblPositionFrames_Change and reads its widgets back. GoogleTest
// makes a new fixture for each test, so the window starts fresh, but the calls within one test
// build on what earlier ones left.
class TrialProgressWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<FrmResults>(layout, paths, state, dialogs, DataLogServices());
        window->show();
        // The tests compare widget positions, so the window has to be on screen first. A timeout
        // is a fatal failure in SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QLabel *Label(const char *name) const
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name));
    }
    QProgressBar *Bar() const { return window->findChild<QProgressBar *>("ProgressBar1"); }
    QColor Colour(const char *name) const { return Label(name)->palette().color(QPalette::Window); }
    QColor WindowColour() const { return window->palette().color(QPalette::Window); }
    // A trial from onset 100 to offset 250.
    void At(double frame) { window->lblPositionFrames_Change(frame, 100, 100, 250); }
    void ExpectOnsetLabelJustLeftOfTheBar() const
    {
        // QRect::right() is the last pixel inside the rectangle, so adding 1 gives the true edge.
        // With the bar at x = 200 the label must end at 197, a gap of 3 pixels, however long its
        // caption is.
        EXPECT_EQ(Label("lblTrOn")->geometry().right() + 1, Bar()->x() - 3);
        EXPECT_GE(Label("lblTrOn")->width(), Label("lblTrOn")->sizeHint().width());
    }

    TestHome home;
    TaskLayout layout;
    ProgramPaths paths;
    DataLogState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<FrmResults> window;
    const QColor yellow{255, 255, 0};
    const QColor red{255, 0, 0};
};

TEST_F(TrialProgressWindowTest, BeforeInsideAndAfterTheTrial)
{
    // This also moves the bar to 75 and writes the offset caption, so the step to frame 75 has a
    // value to take back and a caption to leave alone.
    At(175); // a range for the bar first
    At(75);
    EXPECT_EQ(Label("lblTrOn")->text(), "Trial Onset = Frame 100 - 25");
    EXPECT_EQ(Colour("lblTrOn"), red);
    EXPECT_EQ(Bar()->value(), Bar()->minimum());
    EXPECT_EQ(Label("lblTrOff")->text(), "Trial Offset = Frame 250") << "unchanged";
    ExpectOnsetLabelJustLeftOfTheBar();

    At(100);
    EXPECT_EQ(Label("lblTrOn")->text(), "Trial Onset = Frame 100");
    EXPECT_EQ(Colour("lblTrOn"), yellow);
    // The bar counts frames from the onset, so its range is 0 to 250 - 100 = 150 and not the frame
    // numbers themselves.
    EXPECT_EQ(Bar()->minimum(), 0);
    EXPECT_EQ(Bar()->maximum(), 150);
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_EQ(Label("lblTrOff")->text(), "Trial Offset = Frame 250");
    EXPECT_EQ(Colour("lblTrOff"), WindowColour());
    ExpectOnsetLabelJustLeftOfTheBar();

    At(175);
    EXPECT_EQ(Colour("lblTrOn"), WindowColour());
    EXPECT_EQ(Bar()->value(), 75);

    At(250);
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    EXPECT_EQ(Label("lblTrOff")->text(), "Trial Offset = Frame 250");
    EXPECT_EQ(Colour("lblTrOff"), yellow);

    At(262);
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    EXPECT_EQ(Label("lblTrOff")->text(), "Trial Offset = Frame 250  +12");
    EXPECT_EQ(Colour("lblTrOff"), red);
    EXPECT_GE(Label("lblTrOff")->width(), Label("lblTrOff")->sizeHint().width());
    // x + width is the first pixel right of the bar, so this label keeps the same 3-pixel gap as
    // the one on the left.
    EXPECT_EQ(Label("lblTrOff")->x(), Bar()->x() + Bar()->width() + 3);

    At(175);
    EXPECT_EQ(Colour("lblTrOff"), WindowColour()) << "back inside the trial";
}

TEST_F(TrialProgressWindowTest, WithoutACodedOnsetOnlyTheOnsetLabelChanges)
{
    window->lblPositionFrames_Change(175, 100, 100, 250);
    const QString offCaption = Label("lblTrOff")->text();
    const int value = Bar()->value();

    window->lblPositionFrames_Change(0, -1, 0, -1);
    EXPECT_EQ(Label("lblTrOn")->text(), "Trial Onset");
    EXPECT_EQ(Colour("lblTrOn"), yellow);
    // The onset frame passed is 0, so frame 0 counted as reaching it and gave yellow; frame 12
    // lies past it and brings the window's colour back.
    window->lblPositionFrames_Change(12, -1, 0, -1);
    EXPECT_EQ(Label("lblTrOn")->text(), "Trial Onset");
    EXPECT_EQ(Colour("lblTrOn"), WindowColour());
    EXPECT_EQ(Label("lblTrOff")->text(), offCaption);
    EXPECT_EQ(Bar()->value(), value);
    ExpectOnsetLabelJustLeftOfTheBar();
}

TEST_F(TrialProgressWindowTest, WithAnOnsetButNoOffsetOnlyAFrameBeforeTheOnsetMovesTheBar)
{
    // Leaves the range at 0 to 150 and the value at 75. Frame 60 is 10 frames after the next
    // onset, 50, so a bar still at 75 shows that nothing was worked out from the new trial.
    window->lblPositionFrames_Change(175, 100, 100, 250);
    window->lblPositionFrames_Change(60, 50, 50, -1);
    EXPECT_EQ(Bar()->maximum(), 150) << "the range stays";
    EXPECT_EQ(Bar()->value(), 75) << "the offset side is skipped";
    EXPECT_EQ(Label("lblTrOff")->text(), "Trial Offset = Frame 250");
    EXPECT_EQ(Label("lblTrOn")->text(), "Trial Onset = Frame 50");

    // Before the onset the bar goes to its minimum even with no offset coded, and the caption
    // gives the distance 50 - 20 = 30.
    window->lblPositionFrames_Change(20, 50, 50, -1);
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_EQ(Label("lblTrOn")->text(), "Trial Onset = Frame 50 - 30");
    EXPECT_EQ(Colour("lblTrOn"), red);
}

} // namespace
