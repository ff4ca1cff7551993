/*
 * Swaps a combo box's list of levels while holding on to its text.
 */
#include "ConditionCombo.h"

#include <QComboBox>
#include <QSignalBlocker>

void RefillConditionCombo(QComboBox *combo, const OneBasedList<QString> &levels)
{
    const QString kept = combo->currentText();
    {
        // Clearing would signal an empty text; the old one is back before signals resume.
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (long i = 1; i <= levels.count(); ++i)
            combo->addItem(levels[i]);
        combo->setEditText(kept);
    }
    const bool stays = kept.isEmpty() || combo->findText(kept, Qt::MatchExactly) >= 0;
    combo->setCurrentText(stays ? kept : levels.isEmpty() ? QString() : levels[1]);
}
