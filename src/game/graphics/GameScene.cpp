/*
 * Builds the playing picture on the main window: a surface at a fixed place, the goal drawn over
 * all of it, then the glove drawn through its mask. The sprites are read from the sim folder under
 * the program folder and drawn straight into the surface's image, so one update at the end shows
 * everything. A build can be repeated: the surface is reused and the goal and glove start over.
 */
#include "GameScene.h"

#include "Dialogs.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>

namespace {

constexpr int kGoalWidth = 420;
constexpr int kGoalHeight = 314;
constexpr int kGoalPasses = 5;

} // namespace

GameScene::GameScene(Controls controls, Dialogs &dialogs, QString programFolder)
    : m_controls(controls)
    , m_dialogs(dialogs)
    , m_programFolder(std::move(programFolder))
{}

GameSurface *GameScene::mCreateSurface()
{
    // The QPointer turns null by itself when the surface is deleted with its parent, and a new one
    // is then made.
    if (!m_surface) {
        m_surface = new GameSurface(m_controls.frmMain);
        m_surface->setObjectName(QStringLiteral("pbSurface"));
    }
    m_surface->setGeometry(1, 143, kGoalWidth, kGoalHeight);
    // Reset takes the widget's present size, so the geometry must be set first.
    m_surface->Reset(QColor(100, 100, 100));
    m_surface->setVisible(true);
    m_surface->raise();
    return m_surface;
}

void GameScene::mBuildAllObjects()
{
    GameSurface *surface = mCreateSurface();
    if (m_controls.lstMotorPhases)
        m_controls.lstMotorPhases->setVisible(false);
    surface->setVisible(true);
    for (QLabel *label : {m_controls.lblTestGame, m_controls.lblTestGame2}) {
        if (label)
            label->clear();
    }

    const QDir folder(m_programFolder);
    const QString goal = folder.filePath(QStringLiteral("sim/goal.bmp"));
    const QString glove = folder.filePath(QStringLiteral("sim/glove.bmp"));
    // LoadFrames appends, so a fresh sprite drops the frames of an earlier build. Five good passes
    // leave five equal frames, the last one current.
    m_csGoal = clsSprite();
    for (int pass = 0; pass < kGoalPasses; ++pass) {
        if (!m_csGoal.LoadFrames(goal, 0, 0, kGoalWidth, kGoalHeight, 1, false)) {
            m_dialogs.Message(QStringLiteral("Failed to load ") + goal);
            m_dialogs.Message(QStringLiteral("Error loading Goal.bmp"));
        }
        m_csGoal.Draw(surface->hDC(), 0, 0);
    }
    m_csBat = clsSprite();
    if (!m_csBat.LoadFrames(glove, 0, 0, 63, 69, 1, false)) {
        m_dialogs.Message(QStringLiteral("Failed to load ") + glove);
        m_dialogs.Message(QStringLiteral("Error loading bat.bmp"));
    }
    m_csBat.SetTransparent(true);
    // The glove was loaded without masks, and a transparent draw without a mask draws nothing, so
    // this must precede Draw.
    m_csBat.GenerateAllMasks();
    // The corner that puts point (31, 35) of the glove on the anchor (210, 157): 210 - 31 = 179
    // and 157 - 35 = 122.
    m_csBat.SetX(179);
    m_csBat.SetY(122);
    m_csBat.Draw(surface->hDC(), int(m_csBat.X()), int(m_csBat.Y()));
    // The goal under the glove's start, so that its first move leaves no glove behind.
    if (m_csGoal.FrameCount() > 0)
        m_csBat.SaveUnder(m_csGoal.hdc(-1), int(m_csBat.X()), int(m_csBat.Y()));
    // The glove's position values stand as the buffer's size, as they always did.
    if (!m_cbBatBuffer.Create(int(m_csBat.X()), int(m_csBat.Y())))
        m_dialogs.Message(QStringLiteral("Error creating batBuffer"));
    surface->update();
    bFirstMouseEvent = true;
}

void GameScene::HideSurface()
{
    if (!m_surface)
        return;
    // Only the widget shrinks; the next mCreateSurface gives it its full geometry back.
    m_surface->resize(1, 1);
    m_surface->setVisible(false);
}
