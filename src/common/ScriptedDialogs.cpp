/*
 * Plays back queued answers in the order they were scripted and records each request before
 * answering it, so unscripted dialogs show up in the record too. Message boxes and file dialogs
 * draw on separate queues.
 */
#include "ScriptedDialogs.h"

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const Shown &shown : m_messages)
        texts.append(shown.text);
    return texts;
}

void ScriptedDialogs::clear()
{
    m_answers.clear();
    m_files.clear();
    m_messages.clear();
    m_fileRequests.clear();
}

MessageAnswer ScriptedDialogs::Message(const QString &text, MessageButtons buttons,
                                       MessageIcon icon, const QString &caption)
{
    m_messages.append({text, buttons, icon, caption.isEmpty() ? kApplicationTitle : caption});
    if (!m_answers.empty()) {
        // The scripted answer is returned without being checked against the buttons shown.
        const MessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

QString ScriptedDialogs::NextFile(const FileDialogRequest &request)
{
    // Open and save dialogs share one queue, so paths must be scripted in the order the dialogs
    // appear.
    m_fileRequests.append(request);
    if (m_files.empty())
        return QString();
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

QString ScriptedDialogs::OpenFileName(const FileDialogRequest &request)
{
    return NextFile(request);
}

QString ScriptedDialogs::SaveFileName(const FileDialogRequest &request)
{
    return NextFile(request);
}
