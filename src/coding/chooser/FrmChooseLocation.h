#pragma once

#include "ChooserServices.h"
#include "GazeTypes.h"

#include <QWidget>

#include <array>

class Dialogs;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The gaze chooser: the type and location of the gaze selected in the main window. Creating it
// is its load: it places itself above the main window at the screen's right edge and, for a
// gaze not yet coded, stores "Fixation" (and, with the phases coded, the first location).
class FrmChooseLocation : public QWidget
{
    Q_OBJECT

public:
    FrmChooseLocation(QWidget *frmMain, ChooserState state, ChooserServices services,
                      Dialogs &dialogs);
    ~FrmChooseLocation() override;

    QLineEdit *txtLocations() const { return m_txtLocations; }
    QComboBox *cboLocations() const { return m_cboLocations; }
    QRadioButton *optGazeType(int index) const { return m_optGazeType.at(index); }
    QPushButton *OKButton() const { return m_OKButton; }
    QPushButton *CancelButton() const { return m_CancelButton; }
    bool bReturnFocusAfterApply() const { return m_bReturnFocusAfterApply; }
    bool IsUnloaded() const { return m_bUnloaded; }

    void UpdateGazeType();
    void OKButton_Click();
    void CloseChooseLocation();
    void ChooseLocationAcceptKeyboard(int key);
    // The gaze buttons show it for the selected gaze, at the remembered place when one is due.
    void ShowChooseLocation();
    // Puts its outer top-left corner there, or as near as leaves the main window and the title
    // bars of the other windows uncovered, on the screen.
    void PlaceAt(const QPoint &topLeft);
    // Gaze selection: the chooser follows gaze k. A gaze that has a type or a location is only
    // shown; one without either is written as the type buttons write it.
    void FollowSelectedGaze();
    // Gaze selection of the position after the last gaze.
    void ClearLocationText();
    // A gaze press has coded the selected gaze: one without a location yet takes the type and
    // the location on show, so the choice on the screen is the one the trial saves, also when
    // it was left from an earlier gaze or trial.
    void TakeShownChoice();
    // The task manager's refill after an edit of the active task's locations.
    void RefillLocations();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    void FrmChooseLocationLoad();
    void SetLocations();
    void optGazeType_Click(int index);
    void cboLocations_Click();
    void CancelButton_Click();
    void ShowGazeOnly(const CodedEvent &gaze);
    const TaskRecord &ActiveTask() const;
    CodedEvent *SelectedGaze();
    void ReportAndShow(const QString &text);

    QWidget *m_frmMain;
    ChooserState m_state;
    ChooserServices m_services;
    Dialogs &m_dialogs;

    QLineEdit *m_txtLocations = nullptr;
    std::array<QRadioButton *, kGazeTypeCount> m_optGazeType{};
    QComboBox *m_cboLocations = nullptr;
    QPushButton *m_OKButton = nullptr;
    QPushButton *m_CancelButton = nullptr;

    bool m_bReturnFocusAfterApply = false;
    bool m_bTypeWasSet = false; // at the press: a click on the set button applies it again
    bool m_bUnloaded = false;
};
