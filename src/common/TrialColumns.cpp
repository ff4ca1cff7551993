/*
 * Turns a trial's own fields into the cells of its row by walking kFixedColumns, so the table's
 * order is the cells' order.
 */
#include "TrialColumns.h"

#include "NumberText.h"

#include <QStringList>

QString FixedCellText(const TrialRecord &trial, const FixedColumn &column)
{
    return column.text ? trial.*column.text : WholeToText(trial.*column.number);
}

QStringList TrialFixedFields(const TrialRecord &trial)
{
    QStringList cells;
    cells.reserve(qsizetype(kFixedColumns.size()));
    for (const FixedColumn &column : kFixedColumns)
        cells << FixedCellText(trial, column);
    return cells;
}
