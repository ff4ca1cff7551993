#include "QtDialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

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
