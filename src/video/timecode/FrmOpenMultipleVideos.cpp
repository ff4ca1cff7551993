/*
 * Lets the user choose a gaze video, a motor video and the frame offset between them, then hands
 * the pair over for opening. The chosen paths live in the shared video state, not in the dialog;
 * the boxes only mirror them. Form_Load fills that state from the saved settings, and Browse or a
 * click on a recent pair replaces it. cmdOpen_Click checks the paths and the offset, saves them,
 * closes the dialog and only then calls the OpenVideo service.
 */
#include "FrmOpenMultipleVideos.h"

#include "Dialogs.h"
#include "NumberText.h"
#include "RecentVideoPairs.h"
#include "SettingsStore.h"
#include "SyncOffset.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The widget has no parent yet; the layouts and the button box set up in the constructor give it
// one, and with it an owner.
template<class Widget> Widget *Named(const QString &name)
{
    auto *widget = new Widget;
    widget->setObjectName(name);
    return widget;
}

// The & in a caption makes a shortcut that moves the focus to the buddy. For the two read-only
// path boxes the buddy is the Browse button, since that is where a path is chosen.
QLabel *Caption(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QString GetSetting(const QString &key)
{
    QString value;
    return SaveGetFileNameToFromRegistry(QStringLiteral("GET"), key, value);
}

// The value is taken as a copy, so the settings call can't change the caller's string, which here
// is a member of the shared video state.
void SaveSetting(const QString &key, QString value)
{
    SaveGetFileNameToFromRegistry(QStringLiteral("SAVE"), key, value);
}

QString PairText(const VideoPair &pair)
{
    return pair.gazePath + QStringLiteral("   +   ") + pair.motorPath +
           QStringLiteral("   (offset ") + WholeToText(pair.offset) + QLatin1Char(')');
}

// The limits in the text come from kMaxSyncOffset, so the message follows when that constant
// changes.
const QString kOffsetMessage = QStringLiteral("The offset must be a whole number of frames from ") +
                               WholeToText(-kMaxSyncOffset) + QStringLiteral(" to ") +
                               WholeToText(kMaxSyncOffset) + QLatin1Char('.');

// A pair opens only with both videos: the one missing is named, not a file never tried.
QString NotChosenMessage(bool gazeMissing, bool motorMissing)
{
    if (gazeMissing && motorMissing)
        return QStringLiteral("The gaze video and the motor video are not chosen yet. Choose "
                              "each with its Browse button.");
    if (gazeMissing)
        return QStringLiteral("The gaze video is not chosen yet. Choose it with its Browse "
                              "button.");
    if (motorMissing)
        return QStringLiteral("The motor video is not chosen yet. Choose it with its Browse "
                              "button.");
    // An empty text tells cmdOpen_Click that both videos are chosen.
    return QString();
}

} // namespace

FrmOpenMultipleVideos::FrmOpenMultipleVideos(VideoState &video, TimecodeState &timecode,
                                             Dialogs &dialogs, TwoVideoDialogServices services,
                                             QWidget *parent)
    : QDialog(parent)
    , m_video(video)
    , m_timecode(timecode)
    , m_dialogs(dialogs)
    , m_services(std::move(services))
    , txtGazeVideo(Named<QLineEdit>(QStringLiteral("txtGazeVideo")))
    , cmdBrowseGaze(Named<QPushButton>(QStringLiteral("cmdBrowseGaze")))
    , txtMotorVideo(Named<QLineEdit>(QStringLiteral("txtMotorVideo")))
    , cmdBrowseMotor(Named<QPushButton>(QStringLiteral("cmdBrowseMotor")))
    , txtOffset(Named<QLineEdit>(QStringLiteral("txtOffset")))
    , lstRecent(Named<QListWidget>(QStringLiteral("lstRecent")))
    , cmdOpen(Named<QPushButton>(QStringLiteral("cmdOpen")))
    , cmdCancel(Named<QPushButton>(QStringLiteral("cmdCancel")))
{
    setObjectName(QStringLiteral("frmOpenMultipleVideos"));
    setWindowTitle(QStringLiteral("Open Gaze and Motor Videos"));
    // Closing deletes the dialog, so it must be created with new, and no pointer to it may be used
    // after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);

    // The paths come only from the file dialog or the recent list, so what the boxes show is
    // always the pair that opens.
    txtGazeVideo->setReadOnly(true);
    txtMotorVideo->setReadOnly(true);
    txtGazeVideo->setPlaceholderText(QStringLiteral("No gaze video chosen: Browse... chooses it"));
    txtMotorVideo->setPlaceholderText(
        QStringLiteral("No motor video chosen: Browse... chooses it"));
    txtGazeVideo->setMinimumWidth(420);
    cmdBrowseGaze->setText(QStringLiteral("Browse..."));
    cmdBrowseMotor->setText(QStringLiteral("Browse..."));
    cmdOpen->setText(QStringLiteral("&Open"));
    cmdOpen->setDefault(true);
    cmdCancel->setText(QStringLiteral("Cancel"));

    auto *grid = new QGridLayout;
    grid->addWidget(Caption(QStringLiteral("&Gaze video:"), cmdBrowseGaze), 0, 0);
    grid->addWidget(txtGazeVideo, 0, 1);
    grid->addWidget(cmdBrowseGaze, 0, 2);
    grid->addWidget(Caption(QStringLiteral("&Motor video:"), cmdBrowseMotor), 1, 0);
    grid->addWidget(txtMotorVideo, 1, 1);
    grid->addWidget(cmdBrowseMotor, 1, 2);
    grid->addWidget(Caption(QStringLiteral("O&ffset (frames):"), txtOffset), 2, 0);
    grid->addWidget(txtOffset, 2, 1);

    auto *buttons = new QDialogButtonBox;
    // The box's accepted signal is not connected, so pressing Open does not close the dialog by
    // itself; cmdOpen_Click closes it once its checks have passed.
    buttons->addButton(cmdOpen, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Caption(QStringLiteral("&Recent pairs:"), lstRecent));
    layout->addWidget(lstRecent);
    layout->addWidget(buttons);

    connect(cmdBrowseGaze, &QPushButton::clicked, this,
            &FrmOpenMultipleVideos::cmdBrowseGaze_Click);
    connect(cmdBrowseMotor, &QPushButton::clicked, this,
            &FrmOpenMultipleVideos::cmdBrowseMotor_Click);
    // A click and an activation, such as the Enter key, both choose a pair. When one action sends
    // both signals, the second just sets the same values again.
    connect(lstRecent, &QListWidget::itemClicked, this, &FrmOpenMultipleVideos::lstRecent_Click);
    connect(lstRecent, &QListWidget::itemActivated, this, &FrmOpenMultipleVideos::lstRecent_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &FrmOpenMultipleVideos::cmdOpen_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // This comes last because it fills the widgets created above.
    Form_Load();
}

void FrmOpenMultipleVideos::Form_Load()
{
    // These lines write to the shared state as soon as the dialog is built, not when Open is
    // pressed.
    m_video.G_sMediaWithPathDYAgazeUSER = GetSetting(QStringLiteral("UserMediaFilePathDYAGaze"));
    m_video.G_sMediaWithPathDYAmotorUSER = GetSetting(QStringLiteral("UserMediaFilePathDYAMotor"));
    m_video.G_sMediaDYAgazeUSER = GetSetting(QStringLiteral("UserMediaFileNameDYAGaze"));
    m_video.G_sMediaDYAmotorUSER = GetSetting(QStringLiteral("UserMediaFileNameDYAMotor"));
    // If the saved text yields no offset, the one already in force stays and is shown in the box.
    if (const std::optional<long> offset =
            SyncOffsetFromText(GetSetting(QStringLiteral("DYASyncOffset1"))))
        m_timecode.G_lSyncVideoOffset = *offset;

    txtGazeVideo->setText(m_video.G_sMediaWithPathDYAgazeUSER);
    txtMotorVideo->setText(m_video.G_sMediaWithPathDYAmotorUSER);
    txtOffset->setText(WholeToText(m_timecode.G_lSyncVideoOffset));
    FillRecentList();
}

void FrmOpenMultipleVideos::FillRecentList()
{
    // Keeps the list from sending its signals while it is emptied and filled again.
    const QSignalBlocker blocker(lstRecent);
    lstRecent->clear();
    const QStringList entries = ReadRecentVideoPairs();
    for (const QString &entry : entries) {
        // Entries that can't be decoded are left out, so a row number need not match the entry's
        // place in the stored list.
        if (const std::optional<VideoPair> pair = DecodeVideoPair(entry)) {
            // Passing the list to the constructor adds the item to it and makes the list its
            // owner.
            auto *item = new QListWidgetItem(PairText(*pair), lstRecent);
            // The row keeps the raw entry, and lstRecent_Click decodes that instead of taking the
            // displayed text apart.
            item->setData(Qt::UserRole, entry);
        }
    }
}

void FrmOpenMultipleVideos::Browse(long which)
{
    if (m_services.OpenVideoDialog)
        m_services.OpenVideoDialog(which);
    // The file dialog sets the path member whether a file was chosen or not; the box shows it.
    if (which == 1)
        txtGazeVideo->setText(m_video.G_sMediaWithPathDYAgazeUSER);
    else
        txtMotorVideo->setText(m_video.G_sMediaWithPathDYAmotorUSER);
    // The offset belonged to the pair that was shown before, so it goes back to 0. The box is left
    // empty, which cmdOpen_Click also reads as 0.
    txtOffset->clear();
    m_timecode.G_lSyncVideoOffset = 0;
}

void FrmOpenMultipleVideos::cmdBrowseGaze_Click()
{
    Browse(1);
}

void FrmOpenMultipleVideos::cmdBrowseMotor_Click()
{
    Browse(2);
}

// Choosing a recent pair only fills in the dialog; nothing opens until cmdOpen_Click runs.
void FrmOpenMultipleVideos::lstRecent_Click(QListWidgetItem *item)
{
    const std::optional<VideoPair> pair = DecodeVideoPair(item->data(Qt::UserRole).toString());
    if (!pair)
        return;
    m_video.G_sMediaWithPathDYAgazeUSER = pair->gazePath;
    // A decoded pair holds full paths, so the short names are derived from them: /trials/a.avi
    // gives a.avi. Path and name must change together, because the window captions use the name.
    m_video.G_sMediaDYAgazeUSER = QFileInfo(pair->gazePath).fileName();
    m_video.G_sMediaWithPathDYAmotorUSER = pair->motorPath;
    m_video.G_sMediaDYAmotorUSER = QFileInfo(pair->motorPath).fileName();
    txtGazeVideo->setText(pair->gazePath);
    txtMotorVideo->setText(pair->motorPath);
    // The pair's offset goes into the box alone. It reaches G_lSyncVideoOffset when Open reads the
    // box, so the user can still edit it.
    txtOffset->setText(WholeToText(pair->offset));
}

void FrmOpenMultipleVideos::cmdOpen_Click()
{
    // Nothing is saved or closed while a path is missing. The focus goes to the Browse button of
    // the missing video, and to the gaze one if both are missing.
    if (const QString missing = NotChosenMessage(m_video.G_sMediaWithPathDYAgazeUSER.isEmpty(),
                                                 m_video.G_sMediaWithPathDYAmotorUSER.isEmpty());
        !missing.isEmpty()) {
        m_dialogs.Message(missing, MessageButtons::Ok, MessageIcon::Exclamation);
        // The message box hands the focus back to the main window: the choice is made here.
        activateWindow();
        (m_video.G_sMediaWithPathDYAgazeUSER.isEmpty() ? cmdBrowseGaze : cmdBrowseMotor)
            ->setFocus();
        return;
    }
    const QString typed = txtOffset->text().trimmed();
    // An empty box means offset 0, while text that is no valid offset gives an empty optional. The
    // test below asks whether there is a value, so a typed 0 passes.
    const std::optional<long> offset = typed.isEmpty() ? 0L : SyncOffsetFromText(typed);
    if (!offset) {
        m_dialogs.Message(kOffsetMessage, MessageButtons::Ok, MessageIcon::Exclamation);
        txtOffset->setFocus();
        // With the whole text selected, the next key typed replaces the refused entry.
        txtOffset->selectAll();
        return;
    }
    // The offset is stored before the OpenVideo call further down, so that the pair opens with it
    // already in force.
    m_timecode.G_lSyncVideoOffset = *offset;

    // These refer to the members of the shared state and don't copy them, so they show the paths
    // as they are when saved.
    const QString &gaze = m_video.G_sMediaWithPathDYAgazeUSER;
    const QString &motor = m_video.G_sMediaWithPathDYAmotorUSER;
    SaveSetting(QStringLiteral("UserMediaFilePathDYAGaze"), gaze);
    SaveSetting(QStringLiteral("UserMediaFilePathDYAMotor"), motor);
    SaveSetting(QStringLiteral("UserMediaFileNameDYAGaze"), m_video.G_sMediaDYAgazeUSER);
    SaveSetting(QStringLiteral("UserMediaFileNameDYAMotor"), m_video.G_sMediaDYAmotorUSER);
    // A pair without both videos is nothing to offer again.
    if (!gaze.isEmpty() && !motor.isEmpty())
        RememberVideoPair({gaze, motor, *offset});

    // The callback is copied to a local because close() sets off the deletion of the dialog. After
    // that call, nothing here may touch a member.
    const std::function<void(long)> openVideo = m_services.OpenVideo;
    close();
    if (openVideo)
        openVideo(2);
}
