#pragma once

#include "OneBasedList.h"

#include <QString>

// What applying or editing a task changes on the main window's trial information: the
// conditions' captions, the levels their lists offer and which outcome box is shown. The
// trial-information form is the one that has these boxes; the task code knows only this.
class ConditionBoxes
{
public:
    virtual ~ConditionBoxes() = default;

    // k from 1 to 4.
    virtual void SetConditionCaption(int k, const QString &caption) = 0;
    // k from 1 to 4 a condition's list, 5 the outcomes'. Fill starts the list afresh on its
    // first level; Refill keeps the text the trial holds where it is still a level.
    virtual void FillLevels(int k, const OneBasedList<QString> &levels) = 0;
    virtual void RefillLevels(int k, const OneBasedList<QString> &levels) = 0;
    // The listed outcomes, or the box the outcome is typed into.
    virtual void UseListedOutcomes(bool listed) = 0;
};
