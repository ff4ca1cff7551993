#pragma once

#include "Dialogs.h"

class QWidget;

// The real message boxes and file dialogs, parented to a window.
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget *parent = nullptr)
        : m_parent(parent)
    {}

    MessageAnswer Message(const QString &text, MessageButtons buttons, MessageIcon icon,
                          const QString &caption) override;
    QString OpenFileName(const FileDialogRequest &request) override;
    QString SaveFileName(const FileDialogRequest &request) override;

private:
    // The chosen path, or nothing (after saying why) where it can't name the file it shows.
    QString Usable(const QString &path);

    QWidget *m_parent;
};
