/*
 * Drives the About window in a test home with scripted dialogs: what it shows, and what its save
 * button writes and reports. The file checks compare raw bytes, because the encoding and the line
 * ends are part of what is promised. Saving goes to the path that LicenseFilePath gives, so the
 * tests read the same path back.
 */
#include "QStringPrinter.h"

#include "FrmAbout.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"
#include "TextFile.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(About, ShowsTheProgramItsLicenceAndTheSystem)
{
    TestHome home;
    ScriptedDialogs dialogs;
    FrmAbout about(dialogs);
    EXPECT_TRUE(about.isModal());
    EXPECT_EQ(about.findChild<QLabel *>("lblTitle")->text(), "Fovelle Software");
    EXPECT_EQ(about.findChild<QLabel *>("lblVersion")->text(), "Version " FOVELLE_VERSION);
    const QString license = about.findChild<QPlainTextEdit *>("txtLicense")->toPlainText();
    EXPECT_TRUE(license.startsWith("Fovelle Software - Licence Agreement"))
        << license.toStdString();
    const QString facts = about.findChild<QLabel *>("lblSystemInfo")->text();
    EXPECT_TRUE(facts.contains(QSysInfo::prettyProductName())) << facts.toStdString();
    EXPECT_TRUE(facts.contains(QStringLiteral("Qt ") + qVersion())) << facts.toStdString();
    EXPECT_TRUE(facts.contains("FFmpeg ")) << facts.toStdString();
}

TEST(About, SavesTheLicenceInTheDocumentsFolderInWindows1252WithCrLf)
{
    TestHome home;
    ScriptedDialogs dialogs;
    FrmAbout about(dialogs);
    const QString path = FrmAbout::LicenseFilePath();
    EXPECT_EQ(path, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                        "/FVL_License_Agreement.txt");
    about.findChild<QPushButton *>("cmdSaveLicense")->click();
    const QByteArray bytes = Bytes(path);
    EXPECT_EQ(bytes, EncodeLinesCrLf(SplitLines(FrmAbout::LicenseText())));
    // The comparison above uses the encoder itself; this check and the next look at the line ends
    // without it.
    EXPECT_TRUE(bytes.contains("Agreement\r\n\r\n"));
    // A blank line in CR LF has a CR between its two LFs, so two LFs in a row would mean a bare
    // line end.
    EXPECT_FALSE(bytes.contains("\n\n"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"The licence is saved as " + path});
}

TEST(About, AFailedSaveNamesTheFileAndTheReasonAndKeepsTheOldFile)
{
    TestHome home;
    ScriptedDialogs dialogs;
    FrmAbout about(dialogs);
    const QString path = FrmAbout::LicenseFilePath();
    // Puts an old file in place first; without it both reads would be empty and the last check
    // would prove nothing.
    ASSERT_TRUE(FrmAbout::SaveLicense(path));
    const QByteArray before = Bytes(path);
    SetWriteFaultHook([](const QString &) { return QStringLiteral("No space left on device"); });
    about.findChild<QPushButton *>("cmdSaveLicense")->click();
    // The hook isn't owned by any object of this test, so it is cleared before the ASSERT, which
    // could return early and leave later writes failing.
    SetWriteFaultHook({});
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text, path + " can't be written: No space left on device");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(Bytes(path), before);
}

TEST(About, ShowsTheLicenceAsParagraphsTheBoxWrapsItself)
{
    // A single line end becomes a space, a run of blank lines becomes one paragraph break, and the
    // two spaces after "Last" shrink to one with the line end.
    EXPECT_EQ(FrmAbout::LicenseParagraphs("Title\r\n\r\nOne line\r\nbroken here.\r\n\r\n\r\n"
                                          "Last  \r\nparagraph"),
              "Title\n\nOne line broken here.\n\nLast paragraph");

    TestHome home;
    ScriptedDialogs dialogs;
    FrmAbout about(dialogs);
    const auto *box = about.findChild<QPlainTextEdit *>("txtLicense");
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const QString shown = box->toPlainText();
    // The box's own wrapping adds no line ends to its plain text, so a phrase broken by the file's
    // lines would not be found.
    EXPECT_TRUE(shown.contains("on any number of computers, and copy and pass it on, provided"))
        << shown.toStdString();
    // Every word of the shipped licence is shown, in its order.
    EXPECT_EQ(shown.simplified(), FrmAbout::LicenseText().simplified());
}
