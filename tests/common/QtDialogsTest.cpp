#include "QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

// A message box shows the whole of its text, and is wide enough for the window manager to show
// its whole caption: what is cut is lost to the analyst.
TEST(QtDialogs, AMessageBoxShowsAllOfItsTextAndItsCaption)
{
    const struct
    {
        QString caption;
        QString text;
    } cases[] = {
        {"", "Maximum codeable range 32767 frames (16 minutes, 23 seconds)"},
        {"Fovelle Software - a caption far longer than the text", "File Closed"},
        {"", "The following information is missing: \r\n\r\nGaze: 2 Location, Offset, "
             "Duration,\r\n\r\nFailure to fix may result in incorrect \"Fovelle\" or \"Fix "
             "Count\" Calculation\r\n\r\nDo you want to fix missing data?"},
    };
    QtDialogs dialogs;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            box->accept();
            const QLabel *label = box->findChild<QLabel *>("qt_msgbox_label");
            ASSERT_TRUE(label);
            int widest = 0;
            for (const QString &line : c.text.split("\r\n"))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            EXPECT_GE(label->contentsRect().width(), widest);
            EXPECT_LE(label->geometry().right(), box->rect().right());
            QFont bold = box->font();
            bold.setBold(true);
            EXPECT_GT(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()));
        });
        dialogs.Message(c.text, MessageButtons::Ok, MessageIcon::None, c.caption);
    }
}

// A name on disk that isn't valid UTF-8 is shown with U+FFFD in place of its bytes: chosen, it
// would name another file, so it is refused with a message that names it.
TEST(QtDialogs, APathThatCantBeEncodedAsItselfIsRefused)
{
    QTemporaryDir folder;
    const QByteArray raw = QFile::encodeName(folder.path()) + "/M\xfcller.csv";
    ASSERT_EQ(::close(::open(raw.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)), 0);
    const struct
    {
        QString chosen;
        bool refused;
    } cases[] = {
        {QFile::decodeName(raw), true},
        {folder.filePath(QStringLiteral("caf") + QChar(0xD800) + QStringLiteral(".csv")), true},
        {folder.filePath(QStringLiteral("M\u00fcller.csv")), false},
    };
    QtDialogs dialogs;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        QStringList messages;
        // Answers the file dialog, then the message box where one is due; no timer is left
        // pending once both are answered.
        std::function<void()> answer = [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                // Typed as the analyst does: the name in the dialog's folder.
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                ASSERT_TRUE(name);
                name->setText(QFileInfo(c.chosen).fileName());
                QMetaObject::invokeMethod(dialog, "accept");
                if (!c.refused)
                    return;
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                messages << box->text();
                box->accept();
                return;
            }
            QTimer::singleShot(10, answer);
        };
        QTimer::singleShot(10, answer);
        FileDialogRequest request;
        request.folder = folder.path();
        const QString path = dialogs.SaveFileName(request);
        if (c.refused) {
            EXPECT_TRUE(path.isEmpty());
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(
                messages[0].startsWith(QStringLiteral("The name ") + QDir::cleanPath(c.chosen)));
        } else {
            EXPECT_EQ(path, c.chosen);
            EXPECT_TRUE(messages.isEmpty());
        }
    }
    ::unlink(raw.constData());
}
