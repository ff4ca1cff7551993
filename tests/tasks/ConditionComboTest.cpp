/*
 * Checks how an editable condition combo behaves when its levels are replaced: the items become
 * the new levels in their order, while the text is kept or gives way to the first level.
 */
#include "QStringPrinter.h"

#include "ConditionCombo.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

OneBasedList<QString> Levels(const QStringList &names)
{
    OneBasedList<QString> levels;
    for (const QString &name : names)
        levels.append(name);
    return levels;
}

} // namespace

// The combo's text is the condition value of the trial being coded: a refill changes it only
// when it is no longer a level, and then once.
TEST(ConditionCombo, ARefillKeepsTheTrialsValueWhileItIsALevel)
{
    // An empty text stays empty although it is no level. Matching is case-sensitive, so fast gives
    // way to Slow, and with no levels left the text becomes empty.
    const struct
    {
        QStringList before;
        QString text;
        QStringList after;
        QString textAfter;
        int changes;
    } cases[] = {
        {{"Slow", "Fast"}, "Fast", {"Slow", "Fast", "Medium"}, "Fast", 0},
        {{"Slow", "Fast"}, "Slow", {"Fast", "Slow"}, "Slow", 0},
        {{"Slow", "Fast"}, "", {"Slow", "Fast"}, "", 0},
        {{"Slow", "Fast"}, "Fast", {"Slow"}, "Slow", 1},
        {{"Slow", "Fast"}, "fast", {"Slow", "Fast"}, "Slow", 1},
        {{"Slow", "Fast"}, "Fast", {}, "", 1},
        {{}, "", {"Slow"}, "", 0},
    };
    for (const auto &c : cases) {
        QComboBox combo;
        combo.setEditable(true);
        combo.addItems(c.before);
        // Comes after addItems because filling an empty combo selects its first item.
        combo.setEditText(c.text);
        int changes = 0;
        // Connected last, so that only the refill's own changes are counted.
        QObject::connect(&combo, &QComboBox::currentTextChanged, [&] { ++changes; });
        RefillConditionCombo(&combo, Levels(c.after));
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items.append(combo.itemText(i));
        EXPECT_EQ(items, c.after);
        EXPECT_EQ(combo.currentText(), c.textAfter) << c.text.toStdString();
        EXPECT_EQ(changes, c.changes) << c.text.toStdString();
    }
}
