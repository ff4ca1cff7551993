/*
 * Builds the titles of a task's data columns in file order: the fixed columns, the FV and count
 * columns, the motor phases and the gaze groups. The position of a title in the list is its column
 * number, so every part must add its exact number of titles, empty ones included. HeaderLine then
 * joins the list into one line.
 */
#include "ColumnTitles.h"

#include "TrialColumns.h"

QStringList ColumnTitles(const TaskRecord &task, const ColumnTitleLayout &layout)
{
    QStringList titles;
    for (const FixedColumn &column : kFixedColumns) {
        // Condition columns carry the task's own names, colCond1 taking name 1; an empty name
        // falls back to the fixed title.
        const QString &name = IsConditionColumn(column.index)
                                  ? task.ConditionNames[std::size_t(column.index - colCond1 + 1)]
                                  : QString();
        titles.append(name.isEmpty() ? QString(column.title) : name);
    }
    titles << QStringLiteral("FV Location") << QStringLiteral("FV on") << QStringLiteral("FV off")
           << QStringLiteral("FV dur") << QStringLiteral("Fix Count")
           << QStringLiteral("Gaze Count");
    // Padding and then cutting gives exactly firstMotorColumn titles, so the first phase starts on
    // that column.
    while (titles.size() < layout.firstMotorColumn)
        titles.append(QString());
    titles = titles.mid(0, layout.firstMotorColumn);
    if (layout.golfTask && layout.firstMotorColumn == colFVDwell + 1 && layout.fvDwellTime)
        titles[colFVDwell] = QStringLiteral("FV Dwell");

    for (long k = 1; k <= task.Phases.count(); ++k) {
        const QString &name = task.Phases[k];
        titles << name << name + QStringLiteral(" Onset") << name + QStringLiteral(" Offset")
               << name + QStringLiteral(" Duration");
    }
    // 3 gazes still get 10 groups, 50 titles; 12 gazes get 60.
    const long groups = layout.gazeCount >= 10 ? layout.gazeCount : 10;
    for (long g = 1; g <= groups; ++g) {
        const QString gaze = QStringLiteral("Gaze (%1)").arg(g);
        titles << gaze + QStringLiteral(" Type") << gaze + QStringLiteral(" Location")
               << gaze + QStringLiteral(" Onset") << gaze + QStringLiteral(" Offset")
               << gaze + QStringLiteral(" Duration");
    }
    return titles;
}

QString HeaderLine(const QStringList &titles)
{
    QString line;
    for (const QString &title : titles)
        line += title + QLatin1Char(',');
    return line;
}
