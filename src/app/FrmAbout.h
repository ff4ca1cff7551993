#pragma once

#include "TextFile.h"

#include <QDialog>

class Dialogs;
class QPlainTextEdit;

// The about box: the program's title and version, its licence, the system it runs on and the
// versions of the libraries it runs with. Shown modal.
class FrmAbout : public QDialog
{
    Q_OBJECT

public:
    FrmAbout(Dialogs &dialogs, QWidget *parent = nullptr);

    // The licence as shipped with the program.
    static QString LicenseText();
    // The same text with each paragraph on one line, for the box to wrap at its own width: the
    // shipped lines, broken for a narrow file, would be broken again.
    static QString LicenseParagraphs(const QString &text);
    // Where the licence is saved: in the user's Documents folder.
    static QString LicenseFilePath();
    // Writes the licence there in Windows-1252 with CR LF, as a whole.
    static FileResult SaveLicense(const QString &path);

private:
    void cmdSaveLicense_Click();

    Dialogs &m_dialogs;
};
