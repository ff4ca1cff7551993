#include "SeparatorGuard.h"

#include "Cp1252.h"
#include "Dialogs.h"

#include <QLineEdit>

SeparatorGuard::SeparatorGuard(QLineEdit *box, Dialogs &dialogs, const QString &alsoRefused,
                               const QString &reason)
    : QObject(box)
    , m_box(box)
    , m_dialogs(dialogs)
    , m_alsoRefused(alsoRefused)
    , m_reason(reason)
    , m_accepted(box->text())
{
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (SeparatorIn(text, m_alsoRefused).isEmpty())
            m_accepted = text;
    });
    connect(box, &QLineEdit::textEdited, this, &SeparatorGuard::Edited);
}

void SeparatorGuard::Guard(QLineEdit *box, Dialogs &dialogs, const QString &alsoRefused,
                           const QString &reason)
{
    new SeparatorGuard(box, dialogs, alsoRefused, reason);
}

QString SeparatorGuard::SeparatorIn(const QString &text, const QString &alsoRefused)
{
    for (const QChar c : text) {
        if (alsoRefused.contains(c))
            return QLatin1Char('"') + c + QLatin1Char('"');
        if (c == QLatin1Char(','))
            return QStringLiteral("a comma (,)");
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return QStringLiteral("a line break");
    }
    if (const QChar c = FirstNonCp1252Character(text); !c.isNull())
        return QStringLiteral("the character \"") + c +
               QStringLiteral("\", which the data file's code page can't hold");
    return QString();
}

void SeparatorGuard::Edited(const QString &text)
{
    const QString separator = SeparatorIn(text, m_alsoRefused);
    if (separator.isEmpty())
        return;
    m_box->setText(m_accepted);
    m_dialogs.Message(QStringLiteral("This box can't hold ") + separator + QStringLiteral(": ") +
                          m_reason + QLatin1Char('.'),
                      MessageButtons::Ok, MessageIcon::Exclamation);
}
