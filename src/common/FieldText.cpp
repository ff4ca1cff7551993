/*
 * Finds what stops a text from being one field of a comma-separated line and words it for a
 * message. LineFieldsProblem runs FieldTextProblem over the fields in order and stops at the first
 * reason, to which it adds the column and the value as Shown writes it. An empty result means that
 * nothing stands in the way.
 */
#include "FieldText.h"

namespace {

// A value as a message shows it: line breaks visible, on one line.
QString Shown(const QString &value)
{
    QString shown = value;
    shown.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace

QString FieldTextProblem(const QString &text, const TextFormat &format)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(','))
            return QStringLiteral("a comma (,), which would add a column to the line");
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return QStringLiteral("a line break, which would split the line in two");
    }
    // Half of a surrogate pair can't be shown alone, so it is given as its code, such as U+d83d.
    if (const QChar c = FirstUnencodable(text, format); !c.isNull())
        return QStringLiteral("the character \"%1\", which has no code in the file's encoding (%2)")
            .arg(c.isSurrogate() ? QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                 : QString(c),
                 format.EncodingName());
    return QString();
}

QString LineFieldsProblem(const QStringList &fields, const QStringList &names,
                          const TextFormat &format)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString problem = FieldTextProblem(fields[i], format);
        if (problem.isEmpty())
            continue;
        const QString name =
            names.value(i).isEmpty() ? QStringLiteral("column %1").arg(i + 1) : names.value(i);
        // Filled in one pass, so a "%1" inside the value stays as it is.
        return QStringLiteral("%1 %2 holds %3").arg(name, Shown(fields[i]), problem);
    }
    return QString();
}
