/*
 * Builds the menu bar and toolbar and joins each command to the subsystem that carries it out.
 * CreateMenus() makes m_menus first, and CreateTaskMenu() later adds to it, so it must run before
 * that. The order of the Add calls sets the order of the entries, while AddAt puts an entry at a
 * named place instead. Most handlers are lambdas that look up the playback, data file, coding or
 * export object when the command is triggered, so these objects are needed by then and not while
 * the menus are built. Menu entries, toolbar buttons and coding buttons that do the same job call
 * the same handler.
 */
#include "FrmMain.h"

#include "FrmAbout.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

// The whole menu bar, in its order, and the toolbar. Commands that come with their own windows
// go in at the places kept for them.
void FrmMain::CreateMenus()
{
    m_menus = std::make_unique<MainMenuBar>(menuBar());
    MainMenuBar &menus = *m_menus;

    QAction *open1 = menus.Add(MainMenu::File, QStringLiteral("mnuFileOpenVideo1"),
                               "DYA Video &Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction *open2 =
        menus.Add(MainMenu::File, QStringLiteral("mnuFileOpenVideo2"), "DYA Video Sync");
    // Holds the spot between Video Sync and Video Close. The game's open command is added further
    // down with AddAt and lands here, not at the end of the menu.
    menus.KeepPlace(MenuPlace::FileGameVideo, MainMenu::File);
    QAction *close = menus.Add(MainMenu::File, QStringLiteral("mnuFileVideoClose"), "Video &Close");
    menus.AddSeparator(MainMenu::File);
    QAction *dataNew = menus.Add(MainMenu::File, QStringLiteral("mnuFileDataNew"), "Data New");
    QAction *dataOpen = menus.Add(MainMenu::File, QStringLiteral("mnuFileDataOpen"), "Data Open",
                                  QKeySequence(Qt::CTRL | Qt::Key_D));
    QAction *saveAs =
        menus.Add(MainMenu::File, QStringLiteral("mnuFileDataSaveAs"), "Data Save As");
    QAction *dataClose =
        menus.Add(MainMenu::File, QStringLiteral("mnuFileDataClose"), "Data Close");
    menus.AddSeparator(MainMenu::File);
    QAction *save = menus.Add(MainMenu::File, QStringLiteral("mnuFileSave"), "&Save Data",
                              QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *add = menus.Add(MainMenu::File, QStringLiteral("mnuFileAdd"), "&Add Trial");
    menus.AddSeparator(MainMenu::File);
    QAction *exit = menus.Add(MainMenu::File, QStringLiteral("mnuFileExit"), "E&xit");
    connect(open1, &QAction::triggered, this, [this] { m_playback->mnuFileOpenVideo1_Click(); });
    connect(open2, &QAction::triggered, this, [this] { m_playback->mnuFileOpenVideo2_Click(); });
    connect(close, &QAction::triggered, this, [this] { m_playback->mnuFileVideoClose_Click(); });
    connect(dataNew, &QAction::triggered, this, [this] { m_dataFile->mnuFileDataNew_Click(); });
    connect(dataOpen, &QAction::triggered, this, [this] { m_dataFile->mnuFileDataOpen_Click(); });
    connect(saveAs, &QAction::triggered, this, [this] { m_dataFile->mnuFileDataSaveAs_Click(); });
    connect(dataClose, &QAction::triggered, this, [this] { m_dataFile->mnuFileDataClose_Click(); });
    connect(save, &QAction::triggered, this, [this] { m_dataFile->mnuFileSave_Click(); });
    connect(add, &QAction::triggered, this, [this] { m_dataFile->mnuFileAdd_Click(); });
    connect(exit, &QAction::triggered, this, &FrmMain::mnuFileExit_Click);
    // Fills the place kept above, so the entry stands with the other video commands although it is
    // created after Exit.
    QAction *openGame = menus.AddAt(MenuPlace::FileGameVideo, QStringLiteral("mnuFileOpenGame"),
                                    "Video Open VR", QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(openGame, &QAction::triggered, this, [this] { m_playback->mnuFileOpenGame_Click(); });
    QAction *vrOptions =
        menus.AddAt(MenuPlace::TaskVROptions, QStringLiteral("mnuSportVROptions"), "&VR Options");
    connect(vrOptions, &QAction::triggered, this, &FrmMain::mnuSportVROptions_Click);

    QAction *load = menus.Add(MainMenu::Edit, QStringLiteral("ReadTrial"), "&Load Trial");
    QAction *remove =
        menus.Add(MainMenu::Edit, QStringLiteral("mnuEditRemoveGaze"), "&Remove Gaze");
    QAction *insert =
        menus.Add(MainMenu::Edit, QStringLiteral("mnuEditInsertGaze"), "&Insert Gaze");
    connect(load, &QAction::triggered, this, [this] { m_dataFile->ReadTrial_Click(); });
    connect(remove, &QAction::triggered, this, [this] { m_coding->mnuEditRemoveGaze_Click(); });
    connect(insert, &QAction::triggered, this, [this] { m_coding->mnuEditInsertGaze_Click(); });

    QAction *reset = menus.Add(MainMenu::View, QStringLiteral("mnuViewResetTrial"), "&Reset Trial");
    // The same handler as the Reset button of the coding panel, connected at the end of this
    // method, so a change to resetting reaches both.
    connect(reset, &QAction::triggered, this, [this] { m_coding->cmdReset_Click(); });

    QAction *exportData =
        menus.AddAt(MenuPlace::DataExport, QStringLiteral("mnuDataExport"), "Export Data");
    connect(exportData, &QAction::triggered, this, [this] {
        m_dataExport->mnuDataExport_Click();
        // The options window is fetched only after the click handler has run, and it is tracked
        // only if there is one.
        if (QWidget *options = m_dataExport->frmOptionsExport())
            m_openedWindows.Track(options);
    });

    const char *sizes[] = {"&640 x 480", "&720 x 480", "&1080 x 720", "&Full Screen"};
    // The array index counts from 0, but the object name and the size passed to playback count
    // from 1. For i = 2 the entry is "&1080 x 720", its name is mnuVideoSz3, its slot is 2 and the
    // call is VideoRegularSize(3).
    for (int i = 0; i < 4; ++i) {
        QAction *size =
            menus.Add(MainMenu::Movie, QStringLiteral("mnuVideoSz%1").arg(i + 1), sizes[i]);
        size->setCheckable(true);
        connect(size, &QAction::triggered, this, [this, i] {
            // Qt flips a checkable action's tick before it emits triggered. The tick is taken off
            // again here, so that a click alone does not mark a size as chosen and the tick is
            // left to the playback side. setChecked() does not emit triggered, so this handler is
            // not entered again.
            m_controls.transport.mnuVideoSz[std::size_t(i)]->setChecked(false);
            m_playback->VideoRegularSize(i + 1);
        });
        // Stored after the connection is made, which is in time because the lambda reads the slot
        // only when the entry is clicked.
        m_controls.transport.mnuVideoSz[std::size_t(i)] = size;
    }
    m_controls.transport.mnuLoop = menus.Add(MainMenu::Movie, QStringLiteral("mnuLoop"), "&Loop");
    // As with the sizes, the tick has already changed when mnuLoop_Click() runs, but here it is
    // left as the user set it.
    m_controls.transport.mnuLoop->setCheckable(true);
    connect(m_controls.transport.mnuLoop, &QAction::triggered, this,
            [this] { m_playback->mnuLoop_Click(); });
    QAction *controls =
        menus.Add(MainMenu::Movie, QStringLiteral("mnuVideoControls"), "Show/&Hide Controls");
    connect(controls, &QAction::triggered, this, [this] { m_playback->mnuVideoControls_Click(); });
    QAction *info = menus.Add(MainMenu::Movie, QStringLiteral("mnuVideoGetInfo"), "&Get Info");
    connect(info, &QAction::triggered, this, [this] { m_playback->mnuVideoGetInfo_Click(); });

    QAction *about = menus.Add(MainMenu::Help, QStringLiteral("mnuHelpAbout"), "&About");
    connect(about, &QAction::triggered, this, &FrmMain::mnuHelpAbout_Click);

    QToolBar *toolbar = addToolBar(QStringLiteral("tbToolBar"));
    // addToolBar() uses its string as the title only, so the object name has to be set separately.
    toolbar->setObjectName(QStringLiteral("tbToolBar"));
    toolbar->setMovable(false);
    // The toolbar buttons are actions of their own that share only the handler with the menu
    // entries. Disabling or renaming the menu entry leaves the button as it is, so such a change
    // must be made to both.
    QAction *openButton =
        toolbar->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), "Open");
    openButton->setObjectName(QStringLiteral("tbToolBar_Open"));
    openButton->setToolTip(QStringLiteral("Open Video"));
    connect(openButton, &QAction::triggered, this,
            [this] { m_playback->mnuFileOpenVideo1_Click(); });
    QAction *saveButton =
        toolbar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), "Save");
    saveButton->setObjectName(QStringLiteral("tbToolBar_Save"));
    saveButton->setToolTip(QStringLiteral("Save Dataset"));
    connect(saveButton, &QAction::triggered, this, [this] { m_dataFile->mnuFileSave_Click(); });

    // Add Trial on the coding panel takes the same path as File > Add Trial.
    connect(m_controls.coding.cmdAddTrial, &QPushButton::clicked, this,
            [this] { m_dataFile->mnuFileAdd_Click(); });
    connect(m_controls.coding.cmdReset, &QPushButton::clicked, this,
            [this] { m_coding->cmdReset_Click(); });
}

// Modal, without a nested event loop: the main window goes on while the box is up, and can be
// closed from outside without a handler running on it afterwards.
void FrmMain::mnuHelpAbout_Click()
{
    auto *about = new FrmAbout(m_dialogs, this);
    // show() returns at once and no local owner is left, so the box has to delete itself when
    // closed. Without this, each opening would leave another hidden box behind as a child of the
    // main window until that window is destroyed.
    about->setAttribute(Qt::WA_DeleteOnClose);
    m_openedWindows.Track(about);
    about->show();
}
