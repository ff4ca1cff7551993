#pragma once

#include "Dialogs.h"

#include <QList>

#include <deque>

// Answers message boxes and file dialogs from a script, and records what was shown, so tests
// drive every question of a window without a person. An unscripted message box is answered
// with its first button (OK or Yes); an unscripted file dialog is cancelled.
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
        QString caption;
    };

    void Answer(MessageAnswer answer) { m_answers.push_back(answer); }
    void ChooseFile(const QString &path) { m_files.push_back(path); }

    const QList<Shown> &messages() const { return m_messages; }
    const QList<FileDialogRequest> &fileRequests() const { return m_fileRequests; }
    QStringList messageTexts() const;
    void clear();

    MessageAnswer Message(const QString &text, MessageButtons buttons, MessageIcon icon,
                          const QString &caption) override;
    QString OpenFileName(const FileDialogRequest &request) override;
    QString SaveFileName(const FileDialogRequest &request) override;

private:
    QString NextFile(const FileDialogRequest &request);

    std::deque<MessageAnswer> m_answers;
    std::deque<QString> m_files;
    QList<Shown> m_messages;
    QList<FileDialogRequest> m_fileRequests;
};
