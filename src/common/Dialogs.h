#pragma once

#include <QString>
#include <QStringList>

// The message boxes and file dialogs of the system, behind one interface so that tests can
// answer them. Texts are always shown as plain text.
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest
{
    QString title;
    QString folder;
    QString fileName;
    QString filter; // "Description|*.a;*.b", as many pairs as wanted
};

inline const QString kApplicationTitle = QStringLiteral("Fovelle Software");

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A message box; without a caption it shows the application's title.
    virtual MessageAnswer Message(const QString &text, MessageButtons buttons = MessageButtons::Ok,
                                  MessageIcon icon = MessageIcon::None,
                                  const QString &caption = QString()) = 0;
    // The chosen full path, or empty when the dialog was cancelled.
    virtual QString OpenFileName(const FileDialogRequest &request) = 0;
    virtual QString SaveFileName(const FileDialogRequest &request) = 0;
};

// "Description|*.a;*.b|..." as the file dialog's name filters: "Description (*.a *.b)".
QStringList NameFilters(const QString &filter);
