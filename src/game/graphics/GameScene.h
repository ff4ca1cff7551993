#pragma once

#include "GameSurface.h"
#include "clsBitmap.h"
#include "clsSprite.h"

#include <QPointer>
#include <QString>

class Dialogs;
class QLabel;
class QListWidget;
class QWidget;

// The game scene on the main window: the surface with the goal picture and the glove over it.
class GameScene
{
public:
    struct Controls
    {
        QWidget *frmMain = nullptr;
        QListWidget *lstMotorPhases = nullptr;
        QLabel *lblTestGame = nullptr;
        QLabel *lblTestGame2 = nullptr;
    };

    GameScene(Controls controls, Dialogs &dialogs, QString programFolder);

    // Configures the main window's "pbSurface" (creating it on first use) and returns it.
    GameSurface *mCreateSurface();
    // Surface, goal and glove at its start, anchor (210, 157); each build starts the sprites
    // empty and arms the mouse's first event.
    void mBuildAllObjects();
    // Shrinks and hides the surface at the end of a session.
    void HideSurface();

    GameSurface *pbSurface() const { return m_surface; }
    clsSprite &csGoal() { return m_csGoal; }
    clsSprite &csBat() { return m_csBat; }
    clsBitmap &cbBatBuffer() { return m_cbBatBuffer; }
    bool bFirstMouseEvent = false;

private:
    Controls m_controls;
    Dialogs &m_dialogs;
    QString m_programFolder;
    QPointer<GameSurface> m_surface;
    clsSprite m_csGoal;
    clsSprite m_csBat;
    clsBitmap m_cbBatBuffer;
};
