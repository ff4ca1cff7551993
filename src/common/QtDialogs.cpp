#include "QtDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A name on disk that isn't valid UTF-8 reaches the dialog with U+FFFD in place of its bytes:
// written back, it would name another file, and a save would go there and be reported done.
bool EncodesAsItself(const QString &path)
{
    return !path.contains(QChar::ReplacementCharacter) &&
           QFile::decodeName(QFile::encodeName(path)) == path;
}

QString Run(QWidget *parent, QFileDialog::AcceptMode mode, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // The overwrite question belongs to the commands that ask it in their own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(NameFilters(request.filter));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::cleanPath(dialog.selectedFiles().constFirst());
}

} // namespace

MessageAnswer QtDialogs::Message(const QString &text, MessageButtons buttons, MessageIcon icon,
                                 const QString &caption)
{
    QMessageBox box(ToQt(icon), caption.isEmpty() ? kApplicationTitle : caption, text,
                    QMessageBox::NoButton, m_parent);
    box.setTextFormat(Qt::PlainText);
    // A window manager cuts a caption wider than its window: the box is made wide enough for its
    // caption, with room for the title bar's icon and buttons. A row of its own holds that width,
    // so the text keeps the width it needs (a minimum width on the text's label cut the text).
    QFont bold = box.font();
    bold.setBold(true);
    const int captionWidth = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 100;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
    }
}

QString QtDialogs::OpenFileName(const FileDialogRequest &request)
{
    return Usable(Run(m_parent, QFileDialog::AcceptOpen, request));
}

QString QtDialogs::SaveFileName(const FileDialogRequest &request)
{
    return Usable(Run(m_parent, QFileDialog::AcceptSave, request));
}

QString QtDialogs::Usable(const QString &path)
{
    if (EncodesAsItself(path))
        return path;
    Message(QStringLiteral("The name ") + path +
                QStringLiteral(" holds characters the file system can't store as they are: it "
                               "would name another file. Choose another name."),
            MessageButtons::Ok, MessageIcon::Exclamation, QString());
    return QString();
}
