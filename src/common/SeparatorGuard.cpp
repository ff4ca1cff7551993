/*
 * Watches a line edit through two signals: textChanged remembers the latest text that passes the
 * check, and textEdited, sent only for the user's own edits, puts that text back when the check
 * fails. Text set by the program is therefore never refused with a message.
 */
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
    // Refused text must not reach m_accepted, or Edited would restore the very text it refuses.
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (SeparatorIn(text, m_alsoRefused).isEmpty())
            m_accepted = text;
    });
    connect(box, &QLineEdit::textEdited, this, &SeparatorGuard::Edited);
}

void SeparatorGuard::Guard(QLineEdit *box, Dialogs &dialogs, const QString &alsoRefused,
                           const QString &reason)
{
    // The box is the guard's parent and deletes it, so no pointer is kept; dialogs is held by
    // reference and must outlive the box.
    new SeparatorGuard(box, dialogs, alsoRefused, reason);
}

namespace {

// A character that would split the box's line, described, or an empty text.
QString SplittingCharacterIn(const QString &text, const QString &alsoRefused)
{
    for (const QChar c : text) {
        // Tested first, so a comma listed in alsoRefused is described as "," in quotes and not as
        // "a comma (,)".
        if (alsoRefused.contains(c))
            return QLatin1Char('"') + c + QLatin1Char('"');
        if (c == QLatin1Char(','))
            return QStringLiteral("a comma (,)");
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return QStringLiteral("a line break");
    }
    return QString();
}

QString UnencodableCharacterIn(const QString &text)
{
    if (const QChar c = FirstNonCp1252Character(text); !c.isNull())
        return QStringLiteral("the character \"") + c +
               QStringLiteral("\", which the data file's code page can't hold");
    return QString();
}

} // namespace

QString SeparatorGuard::SeparatorIn(const QString &text, const QString &alsoRefused)
{
    const QString splitting = SplittingCharacterIn(text, alsoRefused);
    // A splitting character wins even when it comes later: "Ω," reports the comma.
    return splitting.isEmpty() ? UnencodableCharacterIn(text) : splitting;
}

// Each refusal gives its own reason: only a character that splits the line splits it.
void SeparatorGuard::Edited(const QString &text)
{
    const QString splitting = SplittingCharacterIn(text, m_alsoRefused);
    const QString unencodable = UnencodableCharacterIn(text);
    if (splitting.isEmpty() && unencodable.isEmpty())
        return;
    // setText emits textChanged but not textEdited, so restoring the text doesn't call Edited
    // again.
    m_box->setText(m_accepted);
    m_dialogs.Message(
        QStringLiteral("This box can't hold ") +
            (splitting.isEmpty() ? unencodable : splitting + QStringLiteral(": ") + m_reason) +
            QLatin1Char('.'),
        MessageButtons::Ok, MessageIcon::Exclamation);
}
