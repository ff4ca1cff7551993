/*
 * Brings a saved grid row back as the trial in hand. ReadInTrial asks, checks the row and resets
 * the coding; ReadFlexGridToVariables then copies each cell into the record, the live row and the
 * boxes, and passes on to ReadGazeColumns and AnchorTimecode. The file stores event times in
 * milliseconds from the trial's onset, while coding works in frames, so each event is kept twice:
 * in G_CurrentTrial and in G_arrMotorFr or G_arrGazeFr. The onset frame must therefore be read
 * before any event. G_bSuspendUpdates is held during the copying.
 */
#include "DataFileCommands.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "FlexGrid.h"
#include "FrameConversion.h"
#include "FrmResults.h"
#include "NumberText.h"
#include "Rounding.h"
#include "TimeUnits.h"
#include "TrialCoding.h"
#include "TrialInfoForm.h"
#include "TrialLine.h"
#include "TrialMarks.h"
#include "UpDown.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <stdexcept>

namespace {

const QString kNotANumber = QStringLiteral("the cell is not a number");

// Throws instead of returning a default, so that the assignment in the caller's step never happens
// and the field keeps its earlier value.
long Number(const QString &text)
{
    const std::optional<long> value = TextToWhole(text);
    if (!value)
        throw std::invalid_argument(kNotANumber.toStdString());
    return *value;
}

// The same rule as Number for cells with a fraction; the value is narrowed to the single precision
// the record uses.
float Decimal(const QString &text)
{
    const std::optional<double> value = TextToNumber(text);
    if (!value)
        throw std::invalid_argument(kNotANumber.toStdString());
    return float(*value);
}

} // namespace

void DataFileCommands::ReadTrial_Click()
{
    TrapError(QStringLiteral("ReadInTrial Error "), [&] { ReadInTrial(); });
}

void DataFileCommands::ReadInTrial()
{
    FlexGrid &grid = *m_frmResults.grid();
    const long r = grid.Row();
    const bool videoLoaded = m_video.m_objMediaControl != nullptr;
    // The question is put only while a video is loaded; without one the load goes ahead unasked.
    const bool ok =
        !videoLoaded ||
        m_dialogs.Message(QStringLiteral("Please check that:\r\n\r\n1. Correct trial is "
                                         "selected.\r\n\r\n2. Previous trial is saved.\r\n"),
                          MessageButtons::OkCancel, MessageIcon::None,
                          QStringLiteral("Edit trial")) == MessageAnswer::Ok;
    // Left out are the title row, the live row at the end and a row whose first cell reads "Row".
    // They get no message; only the live row is marked again below.
    const bool qualifies =
        ok && r != 0 && r != grid.Rows() - 1 && grid.TextMatrix(r, 0) != QLatin1String("Row");
    if (qualifies && !FrameMs(m_video.G_sNTSC_or_PAL)) {
        // Without a frame duration the stored times can't become frames again; the trial in
        // hand is kept rather than reset for a load that can't happen.
        m_dialogs.Message(QStringLiteral("The trial can't be loaded before a video of its "
                                         "standard (NTSC or PAL) has been opened."),
                          MessageButtons::Ok, MessageIcon::Exclamation);
    } else if (qualifies) {
        // Comes before the reading, because a cell that is empty or unreadable leaves its field as
        // it stands: it should hold the reset value, not that of the trial coded before.
        m_coding.ResetTrial();
        m_frmResults.ColourRow(r, QStringLiteral("blue"));
        bool loaded = false;
        TrapError(QStringLiteral("Error ReadFlexGridToVariables"), [&] {
            ReadFlexGridToVariables(r);
            loaded = true;
        });
        // The file holds what was loaded whole; a trial loaded part way is not in it as it is.
        if (loaded)
            m_trial.G_SavedMarks = MarksOf(m_trial);
        // Whatever failed part way, the live row follows the coding again.
        m_trial.G_bSuspendUpdates = false;
        MediaGraph *video1 = m_video.m_objMediaControl.get();
        const long onset = m_trial.G_CurrentTrial.lTrialOnFr;
        if (video1 && onset >= 0) {
            TrapError(QStringLiteral("ReadInTrial Error 2"), [&] {
                SeekToFrame(m_video, onset);
                QScrollBar *bar = m_transport.HScroll1;
                // QScrollBar clamps a value outside its range, which would put the bar at an end
                // that is not the onset; such an onset leaves the bar where it is.
                if (onset >= bar->minimum() && onset <= bar->maximum())
                    bar->setValue(int(onset));
            });
        }
        // Once the video stands on the onset, the progress display follows the frame shown.
        m_frmResults.lblPositionFrames_Change(m_video.G_dCurrentPositionInFrames, m_trial.G_lTrOnFr,
                                              onset, m_trial.G_lTrOffFr);
    }
    // Runs on every path, also after a refusal or a "Cancel".
    m_frmResults.MarkLiveRow();
}

void DataFileCommands::ReadFlexGridToVariables(long r)
{
    // Set while the record, the live row and the boxes agree only in part. It is cleared before
    // UpdateFlexGrid at the end, and ReadInTrial clears it again in case an exception got out of
    // here.
    m_trial.G_bSuspendUpdates = true;
    const std::optional<double> frameMs = FrameMs(m_video.G_sNTSC_or_PAL);
    if (!frameMs) {
        m_trial.G_bSuspendUpdates = false;
        return;
    }
    FlexGrid &grid = *m_frmResults.grid();
    const long L = grid.Rows() - 1;
    TrialRecord &t = m_trial.G_CurrentTrial;
    // A row shorter than the grid has no text in the columns it lacks.
    const auto cell = [&](long c) {
        return c < grid.Cols() ? grid.TextMatrix(r, c) : QString();
    };
    // Writes to the last row, the live one, and skips columns the grid does not have.
    const auto live = [&](long c, const QString &text) {
        if (c < grid.Cols())
            grid.SetTextMatrix(L, c, text);
    };
    // Each column has a trap of its own, so one bad number costs one field and is logged with its
    // column, while the rest of the row still loads.
    const auto step = [&](long c, auto &&body) {
        TrapError(QStringLiteral("Error ReadFlexGridToVariables %1").arg(c), body);
    };
    const auto whole = [](long value) {
        return WholeToText(value);
    };

    // The fixed columns: each field and its live cell, then the boxes.
    for (const FixedColumn &column : kFixedColumns) {
        const long c = column.index;
        // A column points to either a text or a number member of the record; a null text pointer
        // selects the number.
        if (column.text)
            t.*column.text = cell(c);
        else
            step(c, [&] { t.*column.number = Number(cell(c)); });
        // Written from the record and not from the stored cell, so after a failed number the live
        // row shows the value that was kept.
        live(c, FixedCellText(t, column));
    }
    m_trialInfo.Show(t);
    m_transport.lblDYATimecode->setText(t.sTrialOnTC);
    m_transport.lblPositionFrames->setText(QStringLiteral("fr: ") + whole(t.lTrialOnFr));
    t.FVGaze.sLocation = cell(colFVLocation);
    live(colFVLocation, t.FVGaze.sLocation);
    m_controls.txtGazeFrame[7]->setText(t.FVGaze.sLocation);
    // Onset and offset that are no numbers are passed over without a log entry; the duration and
    // the two counts below go through step, which logs them.
    if (const std::optional<long> on = TextToWhole(cell(colFVOn)))
        t.FVGaze.lOn = *on;
    live(colFVOn, whole(t.FVGaze.lOn));
    m_controls.txtGazeFrame[4]->setText(QStringLiteral("Onset: ") + whole(t.FVGaze.lOn));
    if (const std::optional<long> off = TextToWhole(cell(colFVOff)))
        t.FVGaze.lOff = *off;
    live(colFVOff, whole(t.FVGaze.lOff));
    // A zero offset leaves the box's text as it is.
    if (t.FVGaze.lOff != 0)
        m_controls.txtGazeFrame[5]->setText(QStringLiteral("Offset: ") + whole(t.FVGaze.lOff));
    step(colFVDur, [&] { t.FVGaze.sngDur = Decimal(cell(colFVDur)); });
    live(colFVDur, SingleToText(t.FVGaze.sngDur));
    m_controls.txtGazeFrame[6]->setText(QStringLiteral("Duration: ") +
                                        SingleToText(t.FVGaze.sngDur));
    step(colFixCount, [&] { t.lFixCount = Number(cell(colFixCount)); });
    live(colFixCount, whole(t.lFixCount));
    step(colGazeCount, [&] { t.lGazeCount = Number(cell(colGazeCount)); });
    live(colGazeCount, whole(t.lGazeCount));
    if (m_layout.G_bGolfTask) {
        if (const std::optional<long> dwell = TextToWhole(cell(colFVDwell)))
            m_trial.G_lFVDwell = *dwell;
        live(colFVDwell, whole(m_trial.G_lFVDwell));
    }

    // A stored time becomes the frame it was coded at again, from the trial's onset frame.
    const double F0 = double(t.lTrialOnFr);
    // At 40 ms a frame and an onset at frame 100, a stored 400 ms becomes 400 / 40 + 100 = frame
    // 110.
    const auto frameOf = [&](long ms) {
        return RoundToLong(double(ms) / *frameMs + F0);
    };
    // A length has no starting point, so the onset is not added: 400 ms at 40 ms a frame is 10
    // frames.
    const auto framesOf = [&](long ms) {
        return float(RoundToLong(double(ms) / *frameMs));
    };

    const long firstMotor = m_layout.G_lFirstMotorColumn;
    // The smallest of the three counts keeps the index inside the task's phases, the record's list
    // and the frame list alike; all count from 1.
    const long phases = std::min(m_catalogue.Task(m_catalogue.G_lActiveTaskIndex).Phases.count(),
                                 std::min(t.Motor.count(), m_trial.G_arrMotorFr.count()));
    for (long i = 1; i <= phases; ++i) {
        CodedEvent &phase = t.Motor[i];
        CodedEvent &frames = m_trial.G_arrMotorFr[i];
        // Each phase takes four columns: location, onset, offset, duration. With the first motor
        // column at 20, phase 3 starts at 20 + 4 * 2 = 28 and ends at 31.
        const long c = firstMotor + 4 * (i - 1);
        phase.sLocation = cell(c);
        frames.sLocation = phase.sLocation;
        live(c, phase.sLocation);
        // Milliseconds and frames are set together or not at all, so the two copies of an event
        // can't drift apart over an unreadable cell.
        if (const std::optional<long> on = TextToWhole(cell(c + 1))) {
            phase.lOn = *on;
            frames.lOn = frameOf(*on);
        }
        live(c + 1, whole(phase.lOn));
        if (const std::optional<long> off = TextToWhole(cell(c + 2))) {
            phase.lOff = *off;
            frames.lOff = frameOf(*off);
        }
        live(c + 2, whole(phase.lOff));
        if (const std::optional<long> duration = TextToWhole(cell(c + 3))) {
            phase.sngDur = float(*duration);
            frames.sngDur = framesOf(*duration);
        }
        live(c + 3, SingleToText(phase.sngDur));
    }
    if (phases >= 1) {
        // The boxes go back to phase 1. Its onset and offset are shown in frames, its duration in
        // the stored milliseconds.
        m_controls.udMotorNum->setValue(1);
        const CodedEvent &frames = m_trial.G_arrMotorFr[1];
        m_controls.txtMotorResult[0]->setText(frames.sLocation);
        m_controls.txtMotorFrame[0]->setText(whole(frames.lOn));
        m_controls.txtMotorFrame[1]->setText(whole(frames.lOff));
        m_controls.txtMotorResult[1]->setText(SingleToText(t.Motor[1].sngDur));
        // The trial's onset in milliseconds is taken from the onset frame of the first phase, and
        // is 0 when no time can be worked out.
        m_trial.G_lTrOnMs = TrialOnsetMs(double(frames.lOn), m_video.G_sNTSC_or_PAL).value_or(0);
    }

    // Depends on lTrialOnFr, which the fixed columns above have filled in.
    ReadGazeColumns(r, *frameMs);

    AnchorTimecode(t.sTrialOnTC);

    // The order matters: the flag is lifted first, so that the update that follows works on the
    // finished trial and is not held back.
    m_trial.G_bSuspendUpdates = false;
    m_coding.UpdateFlexGrid(1, QStringLiteral("ReadFlexGridToVariables"));
    m_trial.G_lTrOnFr = t.lTrialOnFr;
    // The trial ends at the offset frame of the last entry in the frame list; with an empty list
    // the earlier value stays.
    if (!m_trial.G_arrMotorFr.isEmpty())
        m_trial.G_lTrOffFr = m_trial.G_arrMotorFr[m_trial.G_arrMotorFr.count()].lOff;
    m_trial.G_bMotorPhasesCoded = true;
}

// Walks from the first gaze column to the end of the grid in groups of five (type, location,
// onset, offset, duration), filling the record in milliseconds and the frame list side by side.
// The record is then cut to the gazes that hold data, and the column titles are set to match.
void DataFileCommands::ReadGazeColumns(long r, double frameMs)
{
    FlexGrid &grid = *m_frmResults.grid();
    const long L = grid.Rows() - 1;
    TrialRecord &t = m_trial.G_CurrentTrial;
    OneBasedList<CodedEvent> &frames = m_trial.G_arrGazeFr;
    const double F0 = double(t.lTrialOnFr);
    const long firstGaze = m_layout.G_lFirstGazeColumn;

    long k = 1;
    long j = 0;
    // k is the gaze, from 1, and j the field within it, from 0. With the first gaze column at 30,
    // column 37 is reached with k = 2 and j = 2, the onset of the second gaze.
    for (long c = firstGaze; c < grid.Cols(); ++c, ++j) {
        if (j == 5) {
            j = 0;
            ++k;
        }
        // Both lists grow before the cell is looked at, so an empty cell still has its gaze in
        // them.
        if (t.Gaze.count() < k)
            t.Gaze.resize(k);
        if (frames.count() < k)
            frames.resize(k);
        const QString text = grid.TextMatrix(r, c);
        if (text.isEmpty())
            continue;
        CodedEvent &gaze = t.Gaze[k];
        CodedEvent &frame = frames[k];
        // A time that is no number keeps the gaze's value, and its live cell shows that value.
        const auto report = [&] {
            ReportError(QStringLiteral("Error ReadFlexGridToVariables %1 number: 0 ").arg(c) +
                        kNotANumber + QStringLiteral("."));
        };
        switch (j) {
        case 0:
            gaze.sType = frame.sType = text;
            grid.SetTextMatrix(L, c, text);
            break;
        case 1:
            gaze.sLocation = frame.sLocation = text;
            grid.SetTextMatrix(L, c, text);
            break;
        case 2:
        case 3: {
            // Onset and offset share this branch; j decides which member the reference stands for,
            // and the frame member is chosen the same way.
            long &ms = j == 2 ? gaze.lOn : gaze.lOff;
            if (const std::optional<long> value = TextToWhole(text)) {
                ms = *value;
                (j == 2 ? frame.lOn : frame.lOff) = RoundToLong(double(ms) / frameMs + F0);
            } else {
                report();
            }
            grid.SetTextMatrix(L, c, WholeToText(ms));
            break;
        }
        default:
            if (const std::optional<double> value = TextToNumber(text)) {
                gaze.sngDur = float(*value);
                // The time is rounded to whole milliseconds first and to frames second: 119.6
                // becomes 120, which at 40 ms a frame is 3 frames. The record keeps 119.6.
                frame.sngDur = float(RoundToLong(double(RoundToLong(*value)) / frameMs));
            } else {
                report();
            }
            grid.SetTextMatrix(L, c, SingleToText(gaze.sngDur));
            break;
        }
    }

    m_controls.udGazeNum->setValue(1);
    const CodedEvent &first = frames[1];
    m_controls.txtGazeResult[1]->setText(first.sType);
    m_controls.txtGazeResult[2]->setText(first.sLocation);
    m_controls.txtGazeFrame[0]->setText(WholeToText(first.lOn));
    m_controls.txtGazeFrame[1]->setText(WholeToText(first.lOff));
    m_controls.txtGazeResult[0]->setText(SingleToText(t.Gaze[1].sngDur));

    // Every gaze up to the last that holds coded data comes back, as it was saved.
    const long n = GazesToWrite(t.Gaze);
    m_layout.G_lNumberOfGazes = n;
    // One above the count, so the next, still uncoded gaze can be reached: 3 loaded gazes allow 4.
    m_controls.udGazeNum->setMaximum(int(n + 1));
    QStringList &titles = m_layout.G_sColumnTitles;
    static const char *const kFields[] = {"Type", "Location", "Onset", "Offset", "Duration"};
    for (long g = 1; g <= n; ++g) {
        for (long f = 0; f < 5; ++f) {
            // With the first gaze column at 30, the offset of gaze 2 is 30 + 5 * 1 + 3 = 38,
            // titled "Gaze (2) Offset". A title list that is too short is first padded with empty
            // titles up to that index.
            const long index = firstGaze + 5 * (g - 1) + f;
            while (titles.size() <= index)
                titles.append(QString());
            titles[index] = QStringLiteral("Gaze (%1) %2").arg(g).arg(QLatin1String(kFields[f]));
        }
    }
    // The column loop grew the list to the full width of the grid; the empty gazes at its end are
    // dropped here. The frame list keeps its length.
    t.Gaze.resize(n);
}

// The running timecode shows the stored onset timecode at the onset frame and counts on from
// it. A text that reads as no timecode switches it off rather than running from a wrong one.
void DataFileCommands::AnchorTimecode(const QString &t)
{
    TimecodeState &tc = m_timecode;
    // Clears the entered parts and the flag but leaves the anchor frame; the text passed in
    // becomes the entered timecode.
    const auto off = [&](const QString &entered) {
        tc.bGTimecodeEntered = false;
        tc.G_lTCHoursEntered = tc.G_lTCMinutesEntered = tc.G_lTCSecondsEntered =
            tc.G_lTCFramesEntered = 0;
        tc.G_sTCEntered = entered;
    };
    const long onset = m_trial.G_CurrentTrial.lTrialOnFr;
    // Without a colon the text is a plain count of frames: "1500" gives 0 hours, minutes and
    // seconds and 1500 frames. A negative count or other text switches the timecode off.
    if (!t.contains(QLatin1Char(':'))) {
        const std::optional<long> v = TextToWhole(t);
        if (!v || *v < 0) {
            off(QStringLiteral("0"));
            return;
        }
        tc.bGTimecodeEntered = true;
        tc.G_lTCHoursEntered = tc.G_lTCMinutesEntered = tc.G_lTCSecondsEntered = 0;
        tc.G_lTCFramesEntered = *v;
        tc.G_lTCAnchorFrame = onset;
        tc.G_sTCEntered = t;
        return;
    }
    const QStringList parts = t.split(QLatin1Char(':'));
    // "01:02:03:04" has 11 characters, and one more is allowed. The count of parts is checked too,
    // as parts[0] to parts[2] are read below without a check.
    if ((t.size() != 11 && t.size() != 12) || parts.size() < 4) {
        off(QStringLiteral("00:00:00:00"));
        return;
    }
    // All that follows the third colon counts as the frames part, so a further colon stays in that
    // text instead of being dropped.
    const QString last = parts.mid(3).join(QLatin1Char(':'));
    const std::optional<long> h = TextToWhole(parts[0]), m = TextToWhole(parts[1]),
                              s = TextToWhole(parts[2]), f = TextToWhole(last);
    // All four parts have to be numbers before any of them is stored, so a timecode is never made
    // up of old and new parts.
    if (!h || !m || !s || !f) {
        ReportError(QStringLiteral("Error ReadFlexGridToVariables timecode ") + t);
        off(QStringLiteral("00:00:00:00"));
        return;
    }
    tc.bGTimecodeEntered = true;
    tc.G_lTCHoursEntered = *h;
    tc.G_lTCMinutesEntered = *m;
    tc.G_lTCSecondsEntered = *s;
    tc.G_lTCFramesEntered = *f;
    tc.G_lTCAnchorFrame = onset;
    tc.G_sTCEntered = t;
}
