#include "QtDialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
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

// A box belongs to the window the analyst works in, so that window stays in front with it; with
// no window active, to the window the dialogs were made for.
TEST(QtDialogs, AMessageBoxBelongsToTheActiveWindow)
{
    QWidget main;
    QWidget own; // a window of its own, as the task manager is
    main.show();
    own.show();
    QtDialogs dialogs(&main);
    const struct
    {
        QWidget *active;
        QWidget *owner;
    } cases[] = {{&own, &own}, {&main, &main}, {nullptr, &main}};
    for (const auto &c : cases) {
        if (c.active) {
            c.active->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(c.active));
        } else {
            own.hide();
            main.hide();
            QApplication::processEvents();
        }
        QWidget *owner = nullptr;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            owner = box->parentWidget();
            box->accept();
        });
        dialogs.Message("File Closed", MessageButtons::Ok, MessageIcon::None, QString());
        EXPECT_EQ(owner, c.owner) << (c.active ? "active window" : "none active");
    }
}

// The window the box belongs to goes while the box is open: the question counts as unanswered.
TEST(QtDialogs, ABoxWhoseWindowGoesIsUnanswered)
{
    QWidget main;
    main.show();
    auto *own = new QWidget;
    own->show();
    own->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(own));
    QtDialogs dialogs(&main);
    QTimer::singleShot(0, [&] { delete own; });
    EXPECT_EQ(dialogs.Message("Read \"Info.fvl\" again and drop them?", MessageButtons::OkCancel,
                              MessageIcon::Question, QString()),
              MessageAnswer::Cancel);
}
