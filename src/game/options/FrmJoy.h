#pragma once

#include "GameDevices.h"
#include "GameState.h"
#include "JoystickTestText.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

// The game options: the trial order, the player's feedback, the joystick lag and how the
// joystick is read, each stored at once where the game reads it; it also starts and stops the
// joystick, and its second tab shows the joystick's live values during the test.
class FrmJoy : public QDialog
{
    Q_OBJECT

public:
    FrmJoy(GameState &game, GameDevices &devices, QLineEdit *txtSession, QWidget *owner);

    void ShowTest(const JoystickTestView &view);

    QTabBar *TabStrip1 = nullptr;
    std::array<QGroupBox *, 2> frTabs{};
    QComboBox *Combo_Random = nullptr;
    QComboBox *Combo_Feedback = nullptr;
    QLabel *Label_Random2 = nullptr;
    QLabel *Label_Feedback = nullptr;
    QLabel *Label_Feedback2 = nullptr;
    QLineEdit *txtJoystickLag = nullptr;
    std::array<QCheckBox *, 2> chk1{};
    std::array<QPushButton *, 2> cmdAcquire{};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QWidget *pb1 = nullptr;
    QLabel *lbl2 = nullptr;
    std::array<QLabel *, 10> lblJoy{};

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void TabStrip1_Click();
    void Combo_Feedback_Click(int position);
    void Combo_Random_Click(int position);
    void chk1_Click(int index);
    void cmdAcquire_Click(int index);
    void StoreBoxes();

    GameState &m_game;
    GameDevices &m_devices;
    QLineEdit *m_txtSession;
    int m_lastTab = -1;
};
