#include "FrmResults.h"

#include "AppendFormat.h"
#include "CsvFields.h"
#include "Dialogs.h"
#include "ErrorLog.h"
#include "FlexGrid.h"

#include <QFileInfo>
#include <QLabel>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

const QColor kWhite(255, 255, 255);

QString Description(const std::exception &e)
{
    return QString::fromLocal8Bit(e.what());
}

QString ReadDataFailure(const QString &step, const QString &description)
{
    return QStringLiteral("flxResults ReadData Error ") + step + QStringLiteral(". 0. ") +
           description + QStringLiteral(".");
}

QString GazeTitle(long gaze, long k)
{
    static const char *const kFields[] = {"Type", "Location", "Onset", "Offset", "Duration"};
    return QStringLiteral("Gaze (%1) %2").arg(gaze).arg(QLatin1String(kFields[k]));
}

} // namespace

void FrmResults::ReadData()
{
    // The reload replaces every row: an edit open over one of them and the row marked for a
    // move lose their meaning.
    DropCellEdit();
    lPickedRow = 0;
    m_state.G_bIsGameData = false;
    m_state.bDataLoadIncomplete = true;
    m_state.gridFile.reset();
    const QString path = m_paths.G_sAppPathDataFilenameUSER;

    flxResults->SetRedraw(false);
    try {
        flxResults->SetRows(2);
        flxResults->Clear();
        if (!QFileInfo(path).isFile())
            m_dialogs.Message(QStringLiteral("File Does Not Exist"));
        else
            ReadLines(path);
    } catch (const std::exception &e) {
        ReportError(ReadDataFailure(QStringLiteral("1"), Description(e)));
    }
    flxResults->SetRedraw(true);
    ShowFilePath(QStringLiteral("Data File: ") + path);

    if (m_services.UpdateFlexGrid)
        m_services.UpdateFlexGrid(1, QStringLiteral("frmResults ReadData"));
    MarkLiveRow();

    const bool allGo = m_services.AllGo && m_services.AllGo();
    if (!allGo)
        return;
    try {
        flxResults->SetLeftCol(1);
    } catch (const std::exception &e) {
        ReportError(ReadDataFailure(QStringLiteral("3"), Description(e)));
    }
    try {
        flxResults->SetTopRow(flxResults->Rows() - 1);
    } catch (const std::exception &e) {
        ReportError(ReadDataFailure(QStringLiteral("3"), Description(e)));
    }
}

// Only a load that placed every line clears the incomplete mark: a rewrite from a grid that
// missed a line would drop that trial from the file.
void FrmResults::ReadLines(const QString &path)
{
    QString reason;
    const std::optional<FileState> before = FileStateOf(path);
    const std::optional<QString> text = ReadDataFileText(path, &reason);
    if (!text) {
        const QString message = QStringLiteral("File: ") + path +
                                QStringLiteral(" does not exist. Choose 'File' then 'New Data "
                                               "File'. 0. ") +
                                reason + QStringLiteral(".");
        ReportError(message);
        m_dialogs.Message(message, MessageButtons::Ok, MessageIcon::Critical);
        return;
    }

    // Every line goes into the grid at once, each kept as its text: a data file of tens of
    // thousands of trials then loads in time in proportion to its size.
    std::vector<RowTexts> rows;
    long widest = 0;
    // A spreadsheet quotes a field that holds a "," or a line break: it is still one field.
    for (CsvRecord &record : SplitRecordLines(*text)) {
        const bool quoted = record.ends.empty();
        const long count = quoted ? long(record.fields.size()) : long(record.ends.size());
        const QString whole = quoted ? record.fields.join(QLatin1Char(',')) : record.line;
        // A blank line left by an editor or a crash ends nothing: the trials after it are
        // still trials of the file.
        if (count == 1 && whole.trimmed().isEmpty())
            continue;
        if (whole.contains(QStringLiteral("Percent")))
            m_state.G_bIsGameData = true;
        widest = std::max(widest, count);
        rows.push_back(quoted ? RowTexts(std::move(record.fields))
                              : RowTexts(std::move(record.line), std::move(record.ends)));
    }
    bool complete = true;
    flxResultsAddColumns(widest - 1);
    if (widest > flxResults->Cols()) {
        ReportError(
            ReadDataFailure(QStringLiteral("3.3"),
                            QStringLiteral("the grid did not grow to %1 columns").arg(widest)));
        complete = false;
    }
    // The row after the last line read is the live row.
    rows.resize(std::max<std::size_t>(rows.size() + 1, 2));
    flxResults->ReplaceRows(std::move(rows));
    m_state.bDataLoadIncomplete = !complete;
    if (const std::optional<FileState> after = FileStateOf(path); complete && before == after)
        m_state.gridFile = after;
}

void FrmResults::MarkLiveRow()
{
    try {
        flxResults->SetRow(flxResults->Rows() - 1);
        for (long col = 0; col < flxResults->Cols(); ++col) {
            flxResults->SetCol(col);
            flxResults->SetCellFontBold(true);
        }
    } catch (const std::exception &e) {
        ReportError(ReadDataFailure(QStringLiteral("3"), Description(e)));
    }
}

void FrmResults::flxResultsAddColumns(long n)
{
    try {
        if (n < flxResults->Cols())
            return;
        flxResults->SetCols(n + 1);
        m_layout.G_lNumberOfColumns = flxResults->Cols();
    } catch (const std::exception &e) {
        ReportError(QStringLiteral("Error flx Results Add Columns. 0. ") + Description(e) +
                    QStringLiteral("."));
    }
}

void FrmResults::AddGazeTitles(long col)
{
    const long gaze = m_services.GazeNumber ? m_services.GazeNumber() : 0;
    if (m_layout.G_lNumberOfColumns <= m_layout.G_lFirstGazeColumn || gaze < 1)
        return;

    bool wrote = false;
    try {
        flxResults->SetRow(0);
        for (long k = 0; k < 5; ++k) {
            flxResults->SetCol(col + k);
            if (flxResults->Text().isEmpty()) {
                flxResults->SetText(GazeTitle(gaze, k));
                wrote = true;
            }
        }
    } catch (const std::exception &e) {
        ReportError(QStringLiteral("Error flxResults AddGazeTitles. 0. ") + Description(e) +
                    QStringLiteral("."));
    }
    try {
        flxResults->SetRow(flxResults->Rows() - 1);
    } catch (const std::exception &e) {
        ReportError(QStringLiteral("Error flxResults AddGazeTitles. 0. ") + Description(e) +
                    QStringLiteral("."));
    }
    if (wrote && m_services.mnuFileSave_Click)
        m_services.mnuFileSave_Click();
}

void FrmResults::ColourCellWhite(short col)
{
    try {
        flxResults->SetCol(col);
        flxResults->SetCellBackColor(kWhite);
    } catch (const std::exception &e) {
        ReportError(QStringLiteral("Error Colour Cell White. 0. ") + Description(e) +
                    QStringLiteral("."));
    }
}

void FrmResults::PaintRow(long row, const QColor &colour)
{
    flxResults->SetRow(row);
    for (long col = 1; col < flxResults->Cols(); ++col) {
        flxResults->SetCol(col);
        flxResults->SetCellBackColor(colour);
    }
}

void FrmResults::ColourRow(long iRow, const QString &sColour)
{
    const auto report = [](const char *line, const std::exception &e) {
        ReportError(
            QStringLiteral("ErrorColourRow. Line %1. number: 0. ").arg(QLatin1String(line)) +
            Description(e) + QStringLiteral(". "));
    };
    // The row painted last may have been removed or moved since; whitening it then fails
    // alone and the new row is still painted.
    try {
        PaintRow(m_state.G_iColouredRow, kWhite);
    } catch (const std::exception &e) {
        report("20", e);
    }
    try {
        if (sColour == QLatin1String("blue"))
            PaintRow(iRow, QColor(200, 200, 255));
        else if (sColour == QLatin1String("white"))
            PaintRow(iRow, kWhite);
        else if (sColour == QLatin1String("red"))
            PaintRow(iRow, QColor(255, 150, 150));
        else
            flxResults->SetRow(iRow);
    } catch (const std::exception &e) {
        report("40", e);
    }
    m_state.G_iColouredRow = iRow;
}
