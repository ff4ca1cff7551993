#include "ColumnTitles.h"

QStringList ColumnTitles(const TaskRecord &task, const ColumnTitleLayout &layout)
{
    QStringList titles = {QStringLiteral("Row"), QStringLiteral("Media"), QStringLiteral("Subject"),
                          QStringLiteral("Subj#"), QStringLiteral("Trial#")};
    for (int k = 1; k <= 4; ++k) {
        const QString &name = task.ConditionNames[std::size_t(k)];
        titles.append(name.isEmpty() ? QStringLiteral("Cond%1").arg(k) : name);
    }
    titles << QStringLiteral("Outcome") << QStringLiteral("Trial On TC")
           << QStringLiteral("Trial On Fr") << QStringLiteral("Trial Duration")
           << QStringLiteral("FV Location") << QStringLiteral("FV on") << QStringLiteral("FV off")
           << QStringLiteral("FV dur") << QStringLiteral("Fix Count")
           << QStringLiteral("Gaze Count");
    while (titles.size() < layout.firstMotorColumn)
        titles.append(QString());
    titles = titles.mid(0, layout.firstMotorColumn);
    if (layout.golfTask && layout.firstMotorColumn == 21 && layout.fvDwellTime)
        titles[20] = QStringLiteral("FV Dwell");

    for (long k = 1; k <= task.Phases.count(); ++k) {
        const QString &name = task.Phases[k];
        titles << name << name + QStringLiteral(" Onset") << name + QStringLiteral(" Offset")
               << name + QStringLiteral(" Duration");
    }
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
