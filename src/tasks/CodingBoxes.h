#pragma once

#include <QString>

// What applying a task changes on the main window's coding controls: the phase selector's
// range, the motor buttons' captions and the rows a task starts with. The coding's controls
// are the ones that have them; the task code knows only this.
class CodingBoxes
{
public:
    virtual ~CodingBoxes() = default;

    // The selector runs from 1 to lPhases, and keeps 1 for a task without phases.
    virtual void SetPhaseRange(long lPhases) = 0;
    virtual long SelectedPhase() const = 0;
    virtual void SelectFirstPhase() = 0;
    virtual void UseSmallMotorCaptions() = 0;
    virtual void SetMotorCaptions(const QString &onset, const QString &offset) = 0;
    // One phase's buttons and boxes shown, the other rows hidden and disabled, with their tips.
    virtual void ShowOnePhaseRow() = 0;
};
