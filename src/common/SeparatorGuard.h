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
    static void Guard(QLineEdit *box, Dialogs &dialogs);

    // The first such character the text holds, described, or an empty text.
    static QString SeparatorIn(const QString &text);

private:
    SeparatorGuard(QLineEdit *box, Dialogs &dialogs);
    void Edited(const QString &text);

    QLineEdit *m_box;
    Dialogs &m_dialogs;
    QString m_accepted;
};
