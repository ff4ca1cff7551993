#include "FrmMain.h"

#include "Dialogs.h"
#include "StatviewFile.h"
#include "TrialLine.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace {

QAction *MenuItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

} // namespace

void FrmMain::CreateDataMenus(QMenu *file)
{
    file->addSeparator();
    QAction *dataNew = MenuItem(file, QStringLiteral("mnuFileDataNew"), "Data New");
    QAction *dataOpen = MenuItem(file, QStringLiteral("mnuFileDataOpen"), "Data Open");
    dataOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    QAction *saveAs = MenuItem(file, QStringLiteral("mnuFileDataSaveAs"), "Data Save As");
    QAction *dataClose = MenuItem(file, QStringLiteral("mnuFileDataClose"), "Data Close");
    file->addSeparator();
    QAction *save = MenuItem(file, QStringLiteral("mnuFileSave"), "&Save Data");
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *add = MenuItem(file, QStringLiteral("mnuFileAdd"), "&Add Trial");
    connect(dataNew, &QAction::triggered, this, [this] { m_dataFile->mnuFileDataNew_Click(); });
    connect(dataOpen, &QAction::triggered, this, [this] { m_dataFile->mnuFileDataOpen_Click(); });
    connect(saveAs, &QAction::triggered, this, [this] { m_dataFile->mnuFileDataSaveAs_Click(); });
    connect(dataClose, &QAction::triggered, this, [this] { m_dataFile->mnuFileDataClose_Click(); });
    connect(save, &QAction::triggered, this, [this] { m_dataFile->mnuFileSave_Click(); });
    connect(add, &QAction::triggered, this, [this] { m_dataFile->mnuFileAdd_Click(); });
}

void FrmMain::CreateTrialMenus(QToolBar *toolbar)
{
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction *load = MenuItem(edit, QStringLiteral("ReadTrial"), "&Load Trial");
    QAction *remove = MenuItem(edit, QStringLiteral("mnuEditRemoveGaze"), "&Remove Gaze");
    QAction *insert = MenuItem(edit, QStringLiteral("mnuEditInsertGaze"), "&Insert Gaze");
    connect(load, &QAction::triggered, this, [this] { m_dataFile->ReadTrial_Click(); });
    connect(remove, &QAction::triggered, this, [this] { m_coding->mnuEditRemoveGaze_Click(); });
    connect(insert, &QAction::triggered, this, [this] { m_coding->mnuEditInsertGaze_Click(); });

    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    QAction *reset = MenuItem(view, QStringLiteral("mnuViewResetTrial"), "&Reset Trial");
    connect(reset, &QAction::triggered, this, [this] { m_coding->cmdReset_Click(); });

    QAction *save = toolbar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), "Save");
    save->setObjectName(QStringLiteral("tbToolBar_Save"));
    save->setToolTip(QStringLiteral("Save Dataset"));
    connect(save, &QAction::triggered, this, [this] { m_dataFile->mnuFileSave_Click(); });

    connect(m_controls.cmdAddTrial, &QPushButton::clicked, this,
            [this] { m_dataFile->mnuFileAdd_Click(); });
    connect(m_controls.cmdReset, &QPushButton::clicked, this,
            [this] { m_coding->cmdReset_Click(); });
}

// The Statview file carries the gazes the data file's line carries.
void FrmMain::SaveStatviewTrial()
{
    const long gazes = GazesToWrite(m_trial.G_CurrentTrial.Gaze);
    if (const FileResult saved = SaveTrialToStatviewData_VideoFrames(
            {m_trial, m_layout, m_paths, m_video.G_sNTSC_or_PAL, m_video.G_lState, gazes});
        !saved)
        m_dialogs.Message(saved.reason, MessageButtons::Ok, MessageIcon::Critical);
}
