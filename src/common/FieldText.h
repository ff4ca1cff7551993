#pragma once

#include "TextFormat.h"

#include <QString>
#include <QStringList>

// What keeps text from being one field of a comma-separated line in a file of the format: the
// character and what it would do to the file ("a comma (,), which would add a column to the
// line"); empty when nothing does. A new file's format is Windows-1252.
QString FieldTextProblem(const QString &text, const TextFormat &format = TextFormat());

// The first field that can't go into a line of a file of the format, as a message that names
// the field and its value and gives the reason; empty when every field can. A field is named by
// names[i], or by its column number where no name is known.
QString LineFieldsProblem(const QStringList &fields, const QStringList &names,
                          const TextFormat &format);
