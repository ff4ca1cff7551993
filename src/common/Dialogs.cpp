/*
 * Turns the program's filter text into the list a file dialog takes.
 */
#include "Dialogs.h"

QStringList NameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';')).join(QLatin1Char(' '));
        // Patterns already in the description are cut: "Video (*.avi)|*.avi;*.mp4" becomes "Video
        // (*.avi *.mp4)".
        const qsizetype open = description.indexOf(QLatin1Char('('));
        if (open >= 0)
            description = description.left(open).trimmed();
        filters.append(QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return filters;
}
