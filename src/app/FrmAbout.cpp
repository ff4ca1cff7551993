/*
 * Shows the title, version, licence and system facts in a modal box and can save the licence to
 * the user's Documents folder. The licence is read from the program's resources each time it is
 * needed, so the box and the saved file start from the same text. The two then part: the box gets
 * the paragraphs joined into long lines, while the file keeps the shipped line breaks. Saving
 * reports its outcome through the shared dialogs and leaves the box open.
 */
#include "FrmAbout.h"

#include "Dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QVBoxLayout>

extern "C" {
#include <libavutil/avutil.h>
}

namespace {

// Plain text is set because a label otherwise guesses the format and may read a text with tags in
// it as markup.
QLabel *Label(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// All six values go into one arg() call, which fills the places in a single pass. With chained
// calls, a "%1" inside a system name would be taken for a place to fill. Both version calls ask
// the libraries loaded at run time, not the headers the program was built with.
QString SystemFacts()
{
    return QStringLiteral("System: %1 (%2 %3, %4)\nQt %5, FFmpeg %6")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
             QSysInfo::currentCpuArchitecture(), QString::fromLatin1(qVersion()),
             QString::fromLatin1(av_version_info()));
}

} // namespace

FrmAbout::FrmAbout(Dialogs &dialogs, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + kApplicationTitle);
    setModal(true);

    auto *title = Label(this, QStringLiteral("lblTitle"), kApplicationTitle);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    auto *version =
        Label(this, QStringLiteral("lblVersion"), QStringLiteral("Version " FOVELLE_VERSION));
    auto *license = new QPlainTextEdit(LicenseParagraphs(LicenseText()), this);
    license->setObjectName(QStringLiteral("txtLicense"));
    license->setReadOnly(true);
    auto *facts = Label(this, QStringLiteral("lblSystemInfo"), SystemFacts());
    facts->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // The action role closes nothing: only the OK button leads to accepted(), so the user can save
    // and go on reading.
    QPushButton *save =
        buttons->addButton(QStringLiteral("&Save Licence"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("cmdSaveLicense"));
    save->setToolTip(LicenseFilePath());
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    connect(save, &QPushButton::clicked, this, &FrmAbout::cmdSaveLicense_Click);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(version);
    // The stretch of 1 gives the licence the spare height when the box is enlarged.
    layout->addWidget(license, 1);
    layout->addWidget(facts);
    layout->addWidget(buttons);
    resize(560, 480);
}

QString FrmAbout::LicenseText()
{
    // If the resource can't be opened the text is empty, and the licence box is then blank.
    QFile file(QStringLiteral(":/about/License.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString FrmAbout::LicenseParagraphs(const QString &text)
{
    QStringList paragraphs;
    QStringList lines;
    // A blank line after the last ends the last paragraph too.
    const QStringList shipped = SplitLines(text) << QString();
    // The lines "a", " b", "", "", "c" become "a b", a blank line, then "c". The first blank
    // closes the paragraph; the second finds nothing collected and adds nothing, so runs of blank
    // lines leave no empty paragraphs.
    for (const QString &line : shipped) {
        if (!line.trimmed().isEmpty()) {
            lines << line.trimmed();
        } else if (!lines.isEmpty()) {
            paragraphs << lines.join(QLatin1Char(' '));
            lines.clear();
        }
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString FrmAbout::LicenseFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("FVL_License_Agreement.txt"));
}

FileResult FrmAbout::SaveLicense(const QString &path)
{
    // mkpath also succeeds when the folder is already there, so only a folder that can't be made
    // stops here.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return FileResult::Failed(QStringLiteral("its folder can't be made"));
    return WriteFileAtomically(path, EncodeLinesCrLf(SplitLines(LicenseText())));
}

void FrmAbout::cmdSaveLicense_Click()
{
    const QString path = LicenseFilePath();
    if (const FileResult saved = SaveLicense(path); !saved)
        m_dialogs.Message(path + QStringLiteral(" can't be written: ") + saved.reason,
                          MessageButtons::Ok, MessageIcon::Critical);
    else
        m_dialogs.Message(QStringLiteral("The licence is saved as ") + path);
}
