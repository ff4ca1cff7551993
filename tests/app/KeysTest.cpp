/*
 * Sends simulated keys to widgets of the main window and then reads the frame from HScroll1, the
 * gaze number or the edited text. The tests share the state SetUp leaves: a video on frame 10 and
 * gaze 2 of at most 3, so a step either way has room and shows as a changed number.
 */
#include "CodingWindowFixture.h"

#include <QApplication>
#include <QTest>

// Where the focus is decides who gets the arrow keys: a text box or a combo box keeps them for
// its editing, anywhere else they step the video and choose the gaze.
class Keys : public CodingWindow
{
protected:
    void SetUp() override
    {
        CodingWindow::SetUp();
        Open("mjpeg-avi", 30);
        ASSERT_EQ(StepTo(10), 10);
        // The maximum is raised first because Qt clamps a value to its range: the 2 has to fit,
        // and Key_Up has to be able to reach 3.
        GazeNumber()->setMaximum(3);
        GazeNumber()->setValue(2);
    }
    long Frame() { return Find<QScrollBar>("HScroll1")->value(); }
};

TEST_F(Keys, ArrowKeysFollowTheFocus)
{
    const struct
    {
        const char *focus;
        Qt::Key key;
        long frame;
        int gaze;
    } cases[] = {
        {"HScroll1", Qt::Key_Right, 11, 2},     {"HScroll1", Qt::Key_Left, 9, 2},
        {"HScroll1", Qt::Key_Up, 10, 3},        {"HScroll1", Qt::Key_Down, 10, 1},
        {"txtGazeNum", Qt::Key_Up, 10, 3}, // read-only: nothing to edit
        {"txtName", Qt::Key_Left, 10, 2},       {"txtName", Qt::Key_Right, 10, 2},
        {"txtName", Qt::Key_Up, 10, 2},         {"cboConditions_0", Qt::Key_Down, 10, 2},
        {"cboConditions_0", Qt::Key_Up, 10, 2}, {"txtAccuracy", Qt::Key_Left, 10, 2},
    };
    for (const auto &c : cases) {
        // Back to frame 10 and gaze 2 for each row, or the steps would add up: after Key_Right
        // gave 11, Key_Left would give 10 and not 9.
        StepTo(10);
        GazeNumber()->setValue(2);
        QWidget *focus = window.findChild<QWidget *>(c.focus);
        ASSERT_TRUE(focus) << c.focus;
        // In an editable combo box the inner line edit takes the typing, so the key goes there.
        // lineEdit() is null for a box that is not editable.
        if (auto *combo = qobject_cast<QComboBox *>(focus))
            focus = combo->lineEdit();
        // Qt gives a widget the keyboard focus only while its window is the active one, so this
        // has to come before setFocus().
        QApplication::setActiveWindow(&window);
        focus->setFocus();
        QTest::keyClick(focus, c.key);
        EXPECT_EQ(Frame(), c.frame) << c.focus << " " << c.key;
        EXPECT_EQ(GazeNumber()->value(), c.gaze) << c.focus << " " << c.key;
    }
}

// Left moves the cursor from behind "S7" to between its characters, so the 0 makes "S07". Had the
// video taken the arrow, the text would be "S70" and the frame 9.
TEST_F(Keys, ATextBoxKeepsTheLetterTypedAfterAnArrow)
{
    auto *subject = Find<QLineEdit>("txtName");
    subject->setText("S7");
    subject->setCursorPosition(2);
    QTest::keyClick(subject, Qt::Key_Left);
    QTest::keyClick(subject, Qt::Key_0);
    EXPECT_EQ(subject->text(), "S07");
    EXPECT_EQ(Frame(), 10);
}

TEST_F(Keys, EnterPlaysAndPausesFromATextBoxToo)
{
    auto *subject = Find<QLineEdit>("txtName");
    QTest::keyClick(subject, Qt::Key_Return);
    EXPECT_TRUE(Find<QPushButton>("cmdPause")->isEnabled()) << "playing";
    QTest::keyClick(subject, Qt::Key_Return);
    EXPECT_FALSE(Find<QPushButton>("cmdPause")->isEnabled()) << "paused";
}
