#pragma once

#include <QObject>
#include <QString>

class Dialogs;
class QLineEdit;

// A box whose text becomes a field of a comma-separated line refuses a comma, a line break or a
// character the file's code page (Windows-1252) can't hold, as it is typed or pasted: the box
// keeps its text before the edit and the analyst is told which character can't be used,
// instead of the data file later gaining a column or a line, or a "?".
class SeparatorGuard : public QObject
{
    Q_OBJECT

public:
    // alsoRefused: characters the box's own line can't hold either, and reason: what would
    // happen to that line.
    static void Guard(QLineEdit *box, Dialogs &dialogs, const QString &alsoRefused = QString(),
                      const QString &reason = kDataFileLine);

    // The first such character the text holds, described, or an empty text.
    static QString SeparatorIn(const QString &text, const QString &alsoRefused = QString());

    static inline const QString kDataFileLine =
        QStringLiteral("it would split the trial's line in the data file");

private:
    SeparatorGuard(QLineEdit *box, Dialogs &dialogs, const QString &alsoRefused,
                   const QString &reason);
    void Edited(const QString &text);

    QLineEdit *m_box;
    Dialogs &m_dialogs;
    QString m_alsoRefused;
    QString m_reason;
    QString m_accepted;
};
