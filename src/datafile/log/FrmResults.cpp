#include "FrmResults.h"

#include "DataFileOpen.h"
#include "ErrorLog.h"
#include "FlexGrid.h"
#include "FrmSort.h"
#include "NamedWidget.h"
#include "OuterGeometry.h"
#include "SeparatorGuard.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

QString Failure(const QString &prefix, const std::exception &e)
{
    return prefix + QStringLiteral(". 0. ") + QString::fromLocal8Bit(e.what()) +
           QStringLiteral(".");
}

const int kButtonTop = TwipsToPixels(120);
const int kButtonWidth = TwipsToPixels(1300);
const int kButtonHeight = TwipsToPixels(375);
const int kProgressHeight = TwipsToPixels(265);

// Columns 0 to 19 as the window first shows them; the phase and gaze columns are sized by the
// task set-up.
constexpr std::array<int, 20> kColumnTwips = {400,  1600, 1000, 600,  1000, 1000, 1000,
                                              1000, 600,  1000, 1200, 1000, 900,  1200,
                                              700,  700,  700,  700,  700,  700};

} // namespace

FrmResults::FrmResults(TaskLayout &layout, ProgramPaths &paths, DataLogState &state,
                       Dialogs &dialogs, DataLogServices services, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_layout(layout)
    , m_paths(paths)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_services(std::move(services))
    , flxResults(NamedWidget<FlexGrid>(this, QStringLiteral("flxResults")))
    , cmdSort(NamedWidget<QPushButton>(this, QStringLiteral("cmdSort")))
    , cmdUpdate(NamedWidget<QPushButton>(this, QStringLiteral("cmdUpdate")))
    , cmdSaveChanges(NamedWidget<QPushButton>(this, QStringLiteral("cmdSaveChanges")))
    , lblFilePath(NamedWidget<QLabel>(this, QStringLiteral("lblFilePath")))
    , txtEdit(NamedWidget<QLineEdit>(this, QStringLiteral("txtEdit")))
    , ProgressBar1(NamedWidget<QProgressBar>(this, QStringLiteral("ProgressBar1")))
    , lblTrOn(NamedWidget<QLabel>(this, QStringLiteral("lblTrOn")))
    , lblTrOff(NamedWidget<QLabel>(this, QStringLiteral("lblTrOff")))
{
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(QStringLiteral("Data Progress Log"));
    cmdSort->setText(QStringLiteral("Sort"));
    cmdUpdate->setText(QStringLiteral("Refresh"));
    cmdUpdate->setToolTip(QStringLiteral("Read Data File"));
    cmdSaveChanges->setText(QStringLiteral("Save"));
    lblFilePath->setTextFormat(Qt::PlainText);
    txtEdit->hide();
    ProgressBar1->setTextVisible(false);

    connect(cmdUpdate, &QPushButton::clicked, this, &FrmResults::FormResultsCmdUpdate);
    connect(cmdSort, &QPushButton::clicked, this, &FrmResults::cmdSort_Click);

    // The in-place editor: opened by a double-click, committed when the grid leaves its cell
    // or gets the focus back, and never holding a character that would split the data file's
    // line or that the file's code page can't hold, which would come back as "?".
    txtEdit->setFrame(false);
    SeparatorGuard::Guard(txtEdit, m_dialogs);
    connect(flxResults, &FlexGrid::DblClick, this, &FrmResults::flxResults_DblClick);
    connect(flxResults, &FlexGrid::LeaveCell, this,
            [this] { CommitCellEdit(QStringLiteral("ErrorFormResultsLostFocus")); });
    connect(flxResults, &FlexGrid::GotFocus, this,
            [this] { CommitCellEdit(QStringLiteral("ErrorFormResultsLostFocus")); });

    FrmResultsLoad();
}

FrmResults::~FrmResults()
{
    qApp->removeEventFilter(this);
    delete m_frmSort.data();
}

void FrmResults::FrmResultsLoad()
{
    try {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        SetOuterGeometry(this, QRect(screen.left(), screen.top(), screen.width(),
                                     int(std::nearbyint(screen.height() * 0.33))));

        const int gridTop = 2 * kButtonTop + kButtonHeight;
        const int gridWidth = int(std::nearbyint(width() * 0.97));
        flxResults->setGeometry((width() - gridWidth) / 2, gridTop, gridWidth,
                                height() - 30 - gridTop);
        flxResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        flxResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        cmdSaveChanges->hide();
        PlaceButtons();

        // An empty log before any file is open: the header row and the live row.
        flxResults->SetCols(m_layout.G_lNumberOfColumns);
        flxResults->SetRows(2);
        MarkLiveRow();

        ShowFilePath(QStringLiteral("Data File: Closed"));

        for (long col = 0; col < long(kColumnTwips.size()) && col < flxResults->Cols(); ++col)
            flxResults->SetColWidth(col, TwipsToPixels(kColumnTwips[std::size_t(col)]));
        for (long col : {4, 5, 6, 7, 13})
            if (col < flxResults->Cols())
                flxResults->SetColAlignment(col, Qt::AlignTop | Qt::AlignLeft);

        ProgressBar1->resize(ProgressBar1->width(), kProgressHeight);
        lblTrOff->setText(QStringLiteral("Trial Offset"));
        lblTrOn->setText(QStringLiteral("Trial Onset"));
        for (QLabel *label : {lblTrOn, lblTrOff}) {
            label->adjustSize();
            label->resize(label->width(), int(std::nearbyint(kProgressHeight * 1.2)));
            SetLabelColour(label, palette().color(QPalette::Window));
        }

        // Key preview: the window sees every key before the control that has the focus
        // (the row keys).
        qApp->installEventFilter(this);
    } catch (const std::exception &e) {
        ReportError(Failure(QStringLiteral("ErrorFrmResultsLoad"), e));
    }
}

void FrmResults::PlaceButtons()
{
    const int right = flxResults->x() + flxResults->width();
    cmdUpdate->setGeometry(right - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    cmdSort->setGeometry(cmdUpdate->x() - (kButtonWidth + 5), kButtonTop, kButtonWidth,
                         kButtonHeight);
}

void FrmResults::ShowFilePath(const QString &text)
{
    lblFilePath->setText(text);
    lblFilePath->adjustSize();
    lblFilePath->setGeometry(flxResults->x(), kButtonTop, lblFilePath->width(), kButtonHeight);
}

void FrmResults::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    try {
        const int left = flxResults->x();
        flxResults->setGeometry(left, flxResults->y(), width() - 2 * left,
                                height() - 65 - flxResults->y());
        cmdSaveChanges->hide();
        PlaceButtons();
        if (m_services.ShowMainNormal)
            m_services.ShowMainNormal();

        const int third = width() / 3;
        ProgressBar1->setGeometry(third, flxResults->y() + flxResults->height() + 7, third,
                                  kProgressHeight);
        const int labelTop = ProgressBar1->y() + 2;
        lblTrOn->move(ProgressBar1->x() - 3 - lblTrOn->width(), labelTop);
        lblTrOff->move(ProgressBar1->x() + ProgressBar1->width() + 3, labelTop);
    } catch (const std::exception &e) {
        ReportError(Failure(QStringLiteral("Re-size Error 02, Data Log. number:"), e));
    }
}

// The sort dialog sorts this window's grid, so it goes when the window is unloaded.
void FrmResults::closeEvent(QCloseEvent *event)
{
    if (m_frmSort)
        m_frmSort->close();
    if (m_services.CloseDataFile)
        m_services.CloseDataFile();
    if (m_services.EnableMain)
        m_services.EnableMain();
    QWidget::closeEvent(event);
}

void FrmResults::ShowDataFileClosed()
{
    // The grid was emptied: no edit or row mark outlives the rows it was made on.
    DropCellEdit();
    lPickedRow = 0;
    ShowFilePath(QStringLiteral("Data File: Closed"));
}

void FrmResults::FormResultsCmdUpdate()
{
    try {
        if (IsDataFileOpen())
            ReadData();
        else if (m_services.ReadTitlesIntoGrid)
            m_services.ReadTitlesIntoGrid();
    } catch (const std::exception &e) {
        ReportError(Failure(QStringLiteral("ErrorFormResultsCmdUpdate"), e));
    }
}
