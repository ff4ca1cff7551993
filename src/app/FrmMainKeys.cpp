#include "FrmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "UpDown.h"

namespace {

// Enter's modifier keys as one number: Shift 1, Ctrl 2 and Alt 4 added together; 0 when any
// other modifier is held too.
int EnterChord(Qt::KeyboardModifiers modifiers)
{
    if (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return 0;
    return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0) +
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// A text box or a combo box keeps Left, Right, Up and Down as its own editing keys. A read-only
// box edits nothing, so there they stay the window's.
bool KeepsArrowKeys(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return !box->isReadOnly();
    return qobject_cast<const QComboBox *>(widget);
}

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

// The main window sees every key pressed in it first, whichever of its controls has the focus.
bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // The running-timecode label opens the timecode dialog on a double-click.
    if (event->type() == QEvent::MouseButtonDblClick &&
        watched == m_controls.transport.lblDYATimecode) {
        ShowTimecodeDialog();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Asked of the focus too: a key a box does not use goes on to its parents.
    if (IsArrowKey(key->key()) &&
        (KeepsArrowKeys(widget) || KeepsArrowKeys(QApplication::focusWidget())))
        return QMainWindow::eventFilter(watched, event);
    return Form_KeyDown(key->key(), key->modifiers() & ~Qt::KeypadModifier) ||
           QMainWindow::eventFilter(watched, event);
}

// True when the key was a command of the window and so is not passed on to the control.
bool FrmMain::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const bool shiftAlone = modifiers == Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_F9:
        if (!shiftAlone)
            return false;
        Game().devices.mAcquireOrPollJoystick();
        return true;
    case Qt::Key_F12:
        if (!shiftAlone)
            return false;
        Game().devices.StartOrStopMouse();
        return true;
    case Qt::Key_F11:
        m_video.G_bGameON = !m_video.G_bGameON;
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (modifiers == Qt::NoModifier) {
            if (m_controls.transport.cmdPause->isEnabled())
                m_playback->Pause();
            else if (m_controls.transport.cmdPlay->isEnabled())
                m_playback->Play();
            return true;
        }
        // Shift replays the selected gaze and Alt the selected motor phase; with Ctrl too,
        // every one from the selected one on.
        const int chord = EnterChord(modifiers);
        if (chord != 1 && chord != 3 && chord != 4 && chord != 6)
            return false;
        const bool gazes = chord == 1 || chord == 3;
        bool &checking = gazes ? m_video.G_bGazeChecking : m_video.G_bMotorChecking;
        // The replay lets events run while it waits; the window may be gone when it returns.
        const QPointer<FrmMain> self(this);
        checking = true;
        if (chord == 1)
            m_replay->PlayGaze();
        else if (chord == 4)
            m_replay->PlayMotorPhase();
        else
            m_replay->ReplayCodedEvents(gazes ? 2 : 1);
        if (self)
            checking = false;
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!m_controls.transport.HScroll1->isEnabled())
            return false;
        // One press is one frame: the step moves the bar, and the bar does not step again.
        m_video.G_bGazeChecking = false;
        if (key == Qt::Key_Left)
            m_playback->FrBack();
        else
            m_playback->FrAdv();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        UpDown *gaze = m_controls.coding.udGazeNum;
        const int value = gaze->value() + (key == Qt::Key_Up ? 1 : -1);
        if (value >= gaze->minimum() && value <= gaze->maximum())
            gaze->setValue(value);
        return true;
    }
    default:
        return false;
    }
}
