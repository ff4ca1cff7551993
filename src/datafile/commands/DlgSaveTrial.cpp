/*
 * Builds the dialog and carries out its two answers. The constructor makes the widgets and then
 * runs dlgSaveTrialLoad, which checks the live row, fills the labels from the trial in hand,
 * places everything by the measured label widths and shows the warning when the check set
 * bDataError. That flag is a reference into DataFileCommands, so it outlasts the dialog. "Add"
 * passes control back to SaveTrialToData, while "Cancel" whitens the live row and closes. The main
 * window is disabled by the caller after show(), so each way out of the dialog has to enable it
 * again.
 */
#include "DlgSaveTrial.h"

#include "DataFileCommands.h"
#include "DataFileOpen.h"
#include "Dialogs.h"
#include "ErrorLog.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "NumberText.h"
#include "TrialCoding.h"
#include "TrialColumns.h"
#include "TrialInfoForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

const QColor kMissingRed(255, 30, 30);

// A red field with the three lines of the warning.
QLabel *WarningPicture(QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("picSaveWarning"));
    picture->setTextFormat(Qt::PlainText);
    picture->setText(QStringLiteral("Data may be incomplete:\ncheck red cells and\n\"Cancel\" or "
                                    "continue \"Add\""));
    picture->setAlignment(Qt::AlignCenter);
    // A QLabel paints no background of its own, so without this the red Window colour set below
    // would not show.
    picture->setAutoFillBackground(true);
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    picture->setPalette(palette);
    // dlgSaveTrialLoad repeats the width of 200 as a literal when it places the picture and the
    // buttons, so the two must change together.
    picture->setFixedSize(200, 49);
    return picture;
}

} // namespace

DlgSaveTrial::DlgSaveTrial(DataFileCommands &commands, const TrialInHand &trial,
                           const ProgramPaths &paths, QWidget *frmMain,
                           const TrialInfoForm &trialInfo, FrmResults &frmResults,
                           TrialCoding &coding, Dialogs &dialogs, bool &dataError)
    // Not a child of the main window, which is disabled while the dialog is open.
    : QWidget(nullptr, Qt::Dialog)
    , m_commands(commands)
    , m_trial(trial)
    , m_paths(paths)
    , m_frmMain(frmMain)
    , m_trialInfo(trialInfo)
    , m_frmResults(frmResults)
    , m_coding(coding)
    , m_dialogs(dialogs)
    , bDataError(dataError)
{
    setObjectName(QStringLiteral("dlgSaveTrial"));
    setWindowTitle(QStringLiteral("Add Trial"));
    // Closing deletes the dialog, and the QPointer in DataFileCommands then turns null by itself.
    setAttribute(Qt::WA_DeleteOnClose);
    for (std::size_t i = 0; i < m_lblSaveResult.size(); ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSaveResult_%1").arg(i));
        // Subject names and file paths are shown as typed; plain text keeps a "<" in them from
        // being read as markup.
        label->setTextFormat(Qt::PlainText);
        m_lblSaveResult[i] = label;
    }
    m_picSaveWarning = WarningPicture(this);
    m_OKButton = new QPushButton(this);
    m_OKButton->setObjectName(QStringLiteral("OKButton"));
    m_CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(m_OKButton, &QPushButton::clicked, this, &DlgSaveTrial::OKButton_Click);
    connect(m_CancelButton, &QPushButton::clicked, this, &DlgSaveTrial::CancelButton_Click);
    // Comes last because it uses the labels, the warning and both buttons created above.
    dlgSaveTrialLoad();
}

void DlgSaveTrial::Failed(const QString &prefix, const std::exception &e)
{
    const QString text =
        prefix + QStringLiteral("number: 0 ") + QString::fromLocal8Bit(e.what()) + QLatin1Char('.');
    ReportError(text);
    m_dialogs.Message(text + QLatin1Char(' ') + ReportTime());
}

void DlgSaveTrial::dlgSaveTrialLoad()
{
    try {
        // Has to run before the end of this method, where the warning's visibility is taken from
        // the flag it sets.
        CheckData();
        const QRect main = m_frmMain->geometry();
        setGeometry(main.left(), main.top(), 450, 240);
        // The picture is centred and the buttons line up with its edges: in a width of 450 it
        // starts at 125, with "Add" at 125 and "Cancel" at 125 + 200 - 90 = 235.
        m_picSaveWarning->move((450 - 200) / 2, 100);
        m_OKButton->setGeometry(m_picSaveWarning->x(), 163, 90, 28);
        m_CancelButton->setGeometry(m_picSaveWarning->x() + 200 - 90, 163, 90, 28);

        const TrialRecord &t = m_trial.G_CurrentTrial;
        m_OKButton->setText(QStringLiteral("Add"));
        QString captions[8] = {t.sSubject, QStringLiteral("Trial #") + WholeToText(t.lTrialNum),
                               t.sOutcome};
        // Labels 3 to 6 take the four conditions; ConditionCaption counts them from 1,
        // ConditionColumn from 0.
        for (std::size_t k = 0; k < 4; ++k)
            captions[3 + k] = m_trialInfo.ConditionCaption(int(k) + 1) + QStringLiteral(": ") +
                              FixedCellText(t, ConditionColumn(k));
        captions[7] = m_paths.G_sAppPathDataFilenameUSER;
        for (std::size_t i = 0; i < 8; ++i) {
            m_lblSaveResult[i]->setText(captions[i]);
            // The row widths and positions below are summed from these label widths, so each label
            // is sized right after its text is set.
            m_lblSaveResult[i]->resize(m_lblSaveResult[i]->sizeHint().width(), 20);
        }

        const auto widths = [&](std::size_t from, std::size_t to) {
            int sum = 0;
            for (std::size_t i = from; i <= to; ++i)
                sum += m_lblSaveResult[i]->width();
            return sum;
        };
        // A row of n labels needs 20 pixels before each label and 20 after the last: 80 for three
        // labels, 100 for four, 40 for one.
        const int row1 = widths(0, 2) + 80;
        const int row2 = widths(3, 6) + 100;
        const int row3 = widths(7, 7) + 40;
        int widest = 0;
        if (row1 > row2 && row1 > row3)
            widest = row1;
        else if (row2 > row1 && row2 > row3)
            widest = row2;
        else if (row3 > row1 && row3 > row2)
            widest = row3;
        // The dialog only grows. At a width of 600 the picture moves to 200, "Add" to 200 and
        // "Cancel" to 310; the vertical positions stay.
        if (widest > width()) {
            resize(widest, height());
            const QRect screen = m_frmMain->screen()->geometry();
            move(screen.left() + (screen.width() - widest) / 2, y());
            m_picSaveWarning->move((widest - m_picSaveWarning->width()) / 2, 100);
            m_OKButton->move(m_picSaveWarning->x(), m_OKButton->y());
            m_CancelButton->move(m_picSaveWarning->x() + m_picSaveWarning->width() -
                                     m_CancelButton->width(),
                                 m_CancelButton->y());
        }
        // 99 ends a row early, since label indexes stop at 7.
        const std::size_t rows[3][4] = {{0, 1, 2, 99}, {3, 4, 5, 6}, {7, 99, 99, 99}};
        const int tops[3] = {20, 40, 60};
        for (int r = 0; r < 3; ++r) {
            int left = 20;
            for (std::size_t i : rows[r]) {
                if (i == 99)
                    break;
                // With labels 50 and 70 wide, the lefts run 20, 90, 180.
                m_lblSaveResult[i]->move(left, tops[r]);
                left += m_lblSaveResult[i]->width() + 20;
            }
        }

        FlexGrid &grid = *m_frmResults.grid();
        grid.SetRow(grid.Rows() - 1);
        grid.SetLeftCol(1);
        m_picSaveWarning->setVisible(bDataError);
    } catch (const std::exception &e) {
        Failed(QStringLiteral("dlgSaveTrialLoadError "), e);
    }
}

void DlgSaveTrial::CheckData()
{
    try {
        // The flag still holds the result of the previous dialog, so it is cleared before the
        // cells are looked at.
        bDataError = false;
        m_coding.ComputeGenericFV();
        FlexGrid &grid = *m_frmResults.grid();
        const long L = grid.Rows() - 1;
        grid.SetRow(L);
        // This loop only adds red; the cells turn white again in CancelButton_Click or, after a
        // save, in MakeLiveRowSaved. The second bound covers a grid with fewer columns than the
        // fixed ones.
        for (long c = colMedia; c <= colGazeCount && c < grid.Cols(); ++c) {
            if (grid.TextMatrix(L, c).isEmpty()) {
                grid.SetCol(c);
                grid.SetCellBackColor(kMissingRed);
                bDataError = true;
            }
        }
        // Text that is no number counts as 0, so below a title row the first trial passes as
        // number 1. After trial 5, number 6 passes, while 5 again (difference 0) or 7 (difference
        // 2) is marked.
        const long current = TextToWhole(grid.TextMatrix(L, colTrialNum)).value_or(0);
        const long previous = TextToWhole(grid.TextMatrix(L - 1, colTrialNum)).value_or(0);
        grid.SetCol(colTrialNum);
        if (current - previous != 1) {
            grid.SetCellBackColor(kMissingRed);
            bDataError = true;
        } else {
            grid.SetCellBackColor(QColor());
        }
    } catch (const std::exception &e) {
        Failed(QStringLiteral("CheckDataError "), e);
    }
}

// The dialog is not closed here: outside the game SaveTrialToData closes it after a save and
// FailSave after a failure, and both enable the main window.
void DlgSaveTrial::OKButton_Click()
{
    if (IsDataFileOpen())
        m_commands.SaveTrialToData();
}

void DlgSaveTrial::CancelButton_Click()
{
    try {
        FlexGrid &grid = *m_frmResults.grid();
        grid.SetRow(grid.Rows() - 1);
        for (long c = 1; c < grid.Cols(); ++c)
            m_frmResults.ColourCellWhite(short(c));
    } catch (const std::exception &e) {
        Failed(QStringLiteral("dlgSaveTrialCancelButtonError. "), e);
    }
    // Stands outside the try block, so that an error in the grid can't leave the main window
    // disabled.
    m_frmMain->setEnabled(true);
    close();
}

// Also reached when the window is closed by its frame, where no button handler has enabled the
// main window.
void DlgSaveTrial::closeEvent(QCloseEvent *event)
{
    m_frmMain->setEnabled(true);
    event->accept();
}
