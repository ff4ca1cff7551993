/*
 * Builds the timecode dialog and writes what is entered into the shared TimecodeState, from which
 * the running timecode is worked out. Form_Load fills the boxes from that state. A change of
 * format, offset or rate acts at once, so it stays in force after Cancel, while the typed timecode
 * is taken over by OK alone. OKButton_Click checks the boxes, stores the entry with its anchor
 * frame, saves the settings, has the grid updated and closes. The offset and rate boxes drive
 * video 2 directly when it is there.
 */
#include "FrmTimecode.h"

#include "Dialogs.h"
#include "FrameConversion.h"
#include "NumberText.h"
#include "RecentVideoPairs.h"
#include "Rounding.h"
#include "SettingsStore.h"
#include "SyncMotorToGaze.h"
#include "SyncOffset.h"
#include "TimecodeEntry.h"
#include "TimecodeFormat.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The widget starts without a parent. It gets one when the layout that holds it is installed on a
// widget, and that parent then owns and deletes it.
template<class Widget> Widget *Named(const QString &name)
{
    auto *widget = new Widget;
    widget->setObjectName(name);
    return widget;
}

QLabel *PartLabel(const QString &name, const QString &text)
{
    QLabel *label = Named<QLabel>(name);
    label->setText(text);
    return label;
}

// The lowest rate change leaves the motor video a tenth of the gaze video's speed.
constexpr int kLowestRatePercent = -90;
// At the highest the motor video runs at twice the gaze video's speed: 100 / 100.0 + 1 = 2.
constexpr int kHighestRatePercent = 100;

} // namespace

// The two states and the dialogs object are kept by reference and the label by pointer, so all of
// them must outlive this dialog.
FrmTimecode::FrmTimecode(TimecodeState &timecode, VideoState &video, QLabel *lblDYATimecode,
                         Dialogs &dialogs, TimecodeDialogServices services, QWidget *parent)
    : QDialog(parent)
    , m_timecode(timecode)
    , m_video(video)
    , m_lblDYATimecode(lblDYATimecode)
    , m_dialogs(dialogs)
    , m_services(std::move(services))
    , optTCFormat{Named<QRadioButton>(QStringLiteral("optTCFormat_0")),
                  Named<QRadioButton>(QStringLiteral("optTCFormat_1")),
                  Named<QRadioButton>(QStringLiteral("optTCFormat_2"))}
    , m_partLabels{PartLabel(QStringLiteral("lblTCHours"), QStringLiteral("Hours")),
                   PartLabel(QStringLiteral("lblTCMinutes"), QStringLiteral("Minutes")),
                   PartLabel(QStringLiteral("lblTCSeconds"), QStringLiteral("Seconds")),
                   PartLabel(QStringLiteral("lblTCFrames"), QStringLiteral("Frames"))}
    , m_parts{Named<QLineEdit>(QStringLiteral("txtTCHours")),
              Named<QLineEdit>(QStringLiteral("txtTCMinutes")),
              Named<QLineEdit>(QStringLiteral("txtTCSeconds")),
              Named<QLineEdit>(QStringLiteral("txtTCFrames"))}
    , fraVideo2(Named<QGroupBox>(QStringLiteral("fraVideo2")))
    , udVideo2Offset(Named<QSpinBox>(QStringLiteral("udVideo2Offset")))
    , udVideo2Rate(Named<QSpinBox>(QStringLiteral("udVideo2Rate")))
    , txtVideo2Rate(Named<QLineEdit>(QStringLiteral("txtVideo2Rate")))
{
    setObjectName(QStringLiteral("frmTimecode"));
    setWindowTitle(QStringLiteral("Enter Timecode"));
    // Closing frees the dialog, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *format = Named<QGroupBox>(QStringLiteral("fraTCFormat"));
    format->setTitle(QStringLiteral("Timecode format"));
    optTCFormat[0]->setText(QStringLiteral("HR:MIN:SEC:FR"));
    optTCFormat[1]->setText(QStringLiteral("HR:MIN:SEC:MS"));
    optTCFormat[2]->setText(QStringLiteral("Frame number"));
    auto *formats = new QHBoxLayout(format);
    // Sharing the group box as parent makes the buttons exclude each other: checking one unchecks
    // the one before.
    for (QRadioButton *option : optTCFormat)
        formats->addWidget(option);

    auto *entry = new QHBoxLayout;
    for (std::size_t part = 0; part < m_parts.size(); ++part) {
        auto *column = new QVBoxLayout;
        m_partLabels[part]->setBuddy(m_parts[part]);
        m_parts[part]->setMaximumWidth(70);
        column->addWidget(m_partLabels[part]);
        column->addWidget(m_parts[part]);
        entry->addLayout(column);
    }

    fraVideo2->setTitle(QStringLiteral("Motor video"));
    // The same limits that SyncOffsetFromText accepts, so an offset set here and stored can be
    // read back.
    udVideo2Offset->setRange(int(-kMaxSyncOffset), int(kMaxSyncOffset));
    udVideo2Rate->setRange(kLowestRatePercent, kHighestRatePercent);
    udVideo2Rate->setSuffix(QStringLiteral(" %"));
    // A typed number counts once it is complete, not at every digit on the way.
    udVideo2Offset->setKeyboardTracking(false);
    udVideo2Rate->setKeyboardTracking(false);
    txtVideo2Rate->setReadOnly(true);
    auto *motor = new QFormLayout(fraVideo2);
    motor->addRow(QStringLiteral("Offset (frames):"), udVideo2Offset);
    motor->addRow(QStringLiteral("Rate change:"), udVideo2Rate);
    motor->addRow(QStringLiteral("Rate:"), txtVideo2Rate);

    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("CancelButton"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(format);
    layout->addLayout(entry);
    layout->addWidget(fraVideo2);
    layout->addWidget(buttons);

    for (std::size_t index = 0; index < optTCFormat.size(); ++index) {
        // A change of format toggles two buttons, the old one off and the new one on. Acting on
        // the checked one alone runs the handler once, with index 0 to 2 passed on as format 1 to
        // 3.
        connect(optTCFormat[index], &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked)
                optTCFormat_Click(long(index) + 1);
        });
    }
    connect(ok, &QPushButton::clicked, this, &FrmTimecode::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(udVideo2Offset, &QSpinBox::valueChanged, this, &FrmTimecode::udVideo2Offset_Change);
    connect(udVideo2Rate, &QSpinBox::valueChanged, this, &FrmTimecode::udVideo2Rate_Change);

    // Runs after the connections are made, because it relies on the toggled signal to lay out the
    // boxes.
    Form_Load();
}

void FrmTimecode::Form_Load()
{
    ApplyTimecodeFormat(QStringLiteral("frmTimecode"), m_timecode, m_lblDYATimecode);
    m_parts[0]->setText(WholeToText(m_timecode.G_lTCHoursEntered));
    m_parts[1]->setText(WholeToText(m_timecode.G_lTCMinutesEntered));
    m_parts[2]->setText(WholeToText(m_timecode.G_lTCSecondsEntered));
    m_parts[3]->setText(WholeToText(m_timecode.G_lTCFramesEntered));
    // A stored format that is none of the three is shown, and kept from now on, as the first.
    const long format =
        m_timecode.G_lTCFormat >= 1 && m_timecode.G_lTCFormat <= 3 ? m_timecode.G_lTCFormat : 1;
    // Checking the button runs optTCFormat_Click, which stores the format, places the boxes and
    // writes the setting. A stored 7, for example, becomes format 1 and checks button 0.
    optTCFormat[std::size_t(format - 1)]->setChecked(true);

    fraVideo2->setVisible(m_video.G_bOpenMultipleMovies);
    {
        // Without the blocker, merely opening the dialog with a stored offset would run
        // udVideo2Offset_Change, which seeks video 2 and may stop playback.
        const QSignalBlocker offsetBlocker(udVideo2Offset);
        const QSignalBlocker rateBlocker(udVideo2Rate);
        udVideo2Offset->setValue(int(m_timecode.G_lSyncVideoOffset));
        // The percentage is not stored anywhere, so it starts at 0 whatever rate video 2 has; the
        // read-only box below shows the real rate.
        udVideo2Rate->setValue(0);
    }
    if (const MediaGraph *video2 = m_video.m_objMediaControl2.get())
        txtVideo2Rate->setText(DoubleToText(video2->Rate()));
}

void FrmTimecode::optTCFormat_Click(long format)
{
    m_timecode.G_lTCFormat = format;
    PlaceTimecodeBoxes();
}

// Reads the format from the state, so the caller must store it there first. Hidden boxes keep
// their text, and OK still hands them to the check.
void FrmTimecode::PlaceTimecodeBoxes()
{
    const long format = m_timecode.G_lTCFormat;
    for (std::size_t part = 0; part < 3; ++part) {
        m_partLabels[part]->setVisible(format != 3);
        m_parts[part]->setVisible(format != 3);
    }
    // The fourth box serves all three formats, so G_lTCFramesEntered holds frames, milliseconds or
    // a frame number depending on the format.
    m_partLabels[3]->setText(format == 3   ? QStringLiteral("Frame number")
                             : format == 2 ? QStringLiteral("Milliseconds")
                                           : QStringLiteral("Frames"));
    WriteSetting(QStringLiteral("TC format"), WholeToText(format));
}

// The state is left alone until the whole entry has passed the check; a bad entry keeps the dialog
// open for another try.
void FrmTimecode::OKButton_Click()
{
    const long format = m_timecode.G_lTCFormat;
    const TimecodeEntryCheck check = CheckTimecodeEntry(
        format, m_video.G_sNTSC_or_PAL,
        {m_parts[0]->text(), m_parts[1]->text(), m_parts[2]->text(), m_parts[3]->text()});
    if (!check.entry) {
        m_dialogs.Message(check.message, MessageButtons::Ok, MessageIcon::Exclamation);
        // badPart is an index into m_parts, from 0 for hours to 3 for the last box.
        QLineEdit *bad = m_parts[std::size_t(check.badPart)];
        bad->setFocus();
        bad->selectAll();
        return;
    }
    const TimecodeEntry &entry = *check.entry;
    m_timecode.G_lTCHoursEntered = entry.hours;
    m_timecode.G_lTCMinutesEntered = entry.minutes;
    m_timecode.G_lTCSecondsEntered = entry.seconds;
    m_timecode.G_lTCFramesEntered = entry.frames;
    m_timecode.G_sTCEntered = EnteredTimecodeText(format, entry);
    // Ties the entry to the frame video 1 is at now. The running timecode adds the distance from
    // here: with anchor 100, frame 130 shows the entry plus 30 frames.
    m_timecode.G_lTCAnchorFrame = RoundToLong(m_video.G_dCurrentPositionInFrames);
    m_timecode.bGTimecodeEntered = true;

    WriteSetting(QStringLiteral("TC format"), WholeToText(format));
    // The settings function takes its text by reference, since "GET" fills it in, so it needs a
    // named variable.
    QString offset = WholeToText(m_timecode.G_lSyncVideoOffset);
    SaveGetFileNameToFromRegistry(QStringLiteral("SAVE"), QStringLiteral("DYASyncOffset1"), offset);
    // The offset is kept in two places, its own setting and the newest recent pair, and both are
    // written here so that they agree.
    SetNewestPairOffset(m_timecode.G_lSyncVideoOffset);

    // Called once the state is complete, so that the grid update finds the new entry.
    if (m_services.UpdateFlexGrid)
        m_services.UpdateFlexGrid(1, QStringLiteral("OKButton_Click"));
    accept();
}

void FrmTimecode::udVideo2Offset_Change(int offset)
{
    m_timecode.G_lSyncVideoOffset = offset;
    if (const MediaGraph *video2 = m_video.m_objMediaControl2.get()) {
        // Video 2 goes to video 1's frame plus the offset, but not below 0: at frame 100 an offset
        // of 12 gives 112 and one of -120 gives 0. The position is read back after this seek.
        PlaceMotorVideo(m_video, offset);
        ConvertSecondsToFrames(m_video, 2, video2->CurrentPosition(), video2->AvgTimePerFrame());
    }
    // Compares the offset itself with video 1's frame: at frame 100 an offset of 12 stops playback
    // and one of 150 does not.
    if (offset < m_video.G_dCurrentPositionInFrames && m_services.Stop)
        m_services.Stop();
}

// The percentage applies to video 1's rate, not to video 2's present one, so changes do not add
// up: with video 1 at 1.0, 20 gives 1.2 and a following 30 gives 1.3. Unless both videos are open,
// nothing happens.
void FrmTimecode::udVideo2Rate_Change(int percent)
{
    MediaGraph *video1 = m_video.m_objMediaControl.get();
    MediaGraph *video2 = m_video.m_objMediaControl2.get();
    if (!video1 || !video2)
        return;
    // A rate the player refuses leaves video 2 at its rate, and the box shows the rate in force.
    video2->SetRate((percent / 100.0 + 1) * video1->Rate());
    txtVideo2Rate->setText(DoubleToText(video2->Rate()));
}
