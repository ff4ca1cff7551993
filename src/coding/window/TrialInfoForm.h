#pragma once

#include "ConditionBoxes.h"
#include "TaskLayout.h"
#include "TrialColumns.h"
#include "TrialRecord.h"

#include <QObject>
#include <QString>

#include <array>

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class UpDown;

// The trial information on the main window: the subject, the media, the subject and trial
// numbers, the four conditions and the outcome. The boxes are the trial's own fields before it
// is saved; whatever reads or writes them goes through here.
class TrialInfoForm : public QObject, public ConditionBoxes
{
    Q_OBJECT

public:
    // The controls are made on `central`, with the names the rest of the window knows them by.
    TrialInfoForm(QWidget *central, const TaskLayout &layout, Dialogs &dialogs);

    // The boxes on the left of the window, the conditions' frame as wide as the column.
    void Place(int columnWidth);
    void EmptyLists();

    // The trial's own fields as the boxes hold them; a number box that holds no whole number
    // leaves its field as it is.
    void ReadInto(TrialRecord &trial) const;
    void Show(const TrialRecord &trial);
    void ClearConditions();
    void ClearChoices();
    // The boxes behind the four condition lists take what is chosen in them.
    void CopyListedConditions();
    // The number shown, typed or stepped, plus one.
    void StepTrialNumber();

    // k from 1 to 4.
    QString ConditionCaption(int k) const;
    QString Subject() const;
    QString SubjectNumber() const;
    void ShowSubject(const QString &subject);
    void ShowMedia(const QString &media);
    void FocusSubject();

    void SetConditionCaption(int k, const QString &caption) override;
    void FillLevels(int k, const OneBasedList<QString> &levels) override;
    void RefillLevels(int k, const OneBasedList<QString> &levels) override;
    void UseListedOutcomes(bool listed) override;

signals:
    // A box's text changed: its column of the trial's row, and the handler's name for reports.
    void FieldEdited(short column, const QString &caller);

private:
    // A box that holds one of the trial's own fields: the field's column, and the name its
    // edit handler goes by in reports.
    struct FieldBox
    {
        TrialColumn column;
        QLineEdit *box;
        const char *caller;
    };
    std::array<FieldBox, 9> FieldBoxes() const;
    void CopyListedCondition(short index);

    const TaskLayout &m_layout;
    QWidget *m_central;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtFileName = nullptr;
    QLineEdit *txtSubjectNum = nullptr;
    QLineEdit *txtTrialNumber = nullptr;
    UpDown *ud1 = nullptr;
    std::array<QLabel *, 4> lblCondition{};
    std::array<QComboBox *, 5> cboConditions{}; // 0..3 condition levels, 4 outcomes
    std::array<QLineEdit *, 4> txtCondition{};  // hidden behind the lists
    QLineEdit *txtAccuracy = nullptr;           // the typed outcome
};
