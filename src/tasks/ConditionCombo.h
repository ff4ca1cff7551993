#pragma once

#include "OneBasedList.h"

#include <QString>

class QComboBox;

// Refills a main-window condition combo with a condition's levels. What the trial being coded
// holds is kept: the combo's text stays when it is still a level (or nothing is chosen yet),
// else it becomes the first level, or empty when there is none. Only a changed text reaches
// the combo's handlers.
void RefillConditionCombo(QComboBox *combo, const OneBasedList<QString> &levels);
