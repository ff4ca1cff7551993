/*
 * Builds the trial's entry fields on the main window and moves text between them and a
 * TrialRecord. FieldBoxes ties the line edits to their record columns, and ReadInto, Show and the
 * change signals all work from that one table. The combos have no column of their own:
 * CopyListedCondition copies their text into the line edit paired with them, whose textChanged
 * then emits FieldEdited. A choice from a list and a typed text so reach the listeners by the same
 * route.
 */
#include "TrialInfoForm.h"

#include "ConditionCombo.h"
#include "ErrorLog.h"
#include "NamedWidget.h"
#include "NumberText.h"
#include "PlainLabel.h"
#include "SeparatorGuard.h"
#include "TrialColumns.h"
#include "UpDown.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

TrialInfoForm::TrialInfoForm(QWidget *central, const TaskLayout &layout, Dialogs &dialogs)
    : QObject(central)
    , m_layout(layout)
    , m_central(central)
{
    PlainLabel(central, QStringLiteral("lblName"), QStringLiteral("Subject"));
    txtName = NamedWidget<QLineEdit>(central, QStringLiteral("txtName"));
    PlainLabel(central, QStringLiteral("lblFileName"), QStringLiteral("Media"));
    txtFileName = NamedWidget<QLineEdit>(central, QStringLiteral("txtFileName"));

    PlainLabel(central, QStringLiteral("lblSubjectNum"), QStringLiteral("Subj#"));
    txtSubjectNum = NamedWidget<QLineEdit>(central, QStringLiteral("txtSubjectNum"));
    PlainLabel(central, QStringLiteral("lblTrialNumber"), QStringLiteral("Trial#"));
    txtTrialNumber = NamedWidget<QLineEdit>(central, QStringLiteral("txtTrialNumber"));
    ud1 = NamedWidget<UpDown>(central, QStringLiteral("ud1"));
    ud1->setRange(0, 32767);

    auto *conditions = NamedWidget<QGroupBox>(central, QStringLiteral("fraConditions"));
    conditions->setTitle(QStringLiteral("Conditions"));
    const QStringList labelNames = {QStringLiteral("lblCondition"), QStringLiteral("lblCondition2"),
                                    QStringLiteral("lblCondition3"),
                                    QStringLiteral("lblCondition4")};
    const QStringList boxNames = {QStringLiteral("txtCondition"), QStringLiteral("txtCondition2"),
                                  QStringLiteral("txtCondition3"), QStringLiteral("txtCondition4")};
    for (std::size_t k = 0; k < 4; ++k) {
        lblCondition[k] = PlainLabel(conditions, labelNames[qsizetype(k)]);
        txtCondition[k] = NamedWidget<QLineEdit>(conditions, boxNames[qsizetype(k)]);
    }
    for (std::size_t k = 0; k < 5; ++k) {
        cboConditions[k] =
            NamedWidget<QComboBox>(conditions, QStringLiteral("cboConditions_%1").arg(k));
        // Typing is allowed, but NoInsert keeps a typed text from joining the listed levels.
        cboConditions[k]->setEditable(true);
        cboConditions[k]->setInsertPolicy(QComboBox::NoInsert);
    }
    PlainLabel(conditions, QStringLiteral("lblOutcome"), QStringLiteral("Outcome"));
    txtAccuracy = NamedWidget<QLineEdit>(conditions, QStringLiteral("txtAccuracy"));

    // Must run after the boxes are made, as FieldBoxes copies the pointers as they stand at the
    // call. Column and caller are captured by value because the array they come from is gone after
    // the loop.
    for (const FieldBox &field : FieldBoxes()) {
        const short column = short(field.column);
        const QString caller = QString::fromLatin1(field.caller);
        connect(field.box, &QLineEdit::textChanged, this,
                [this, column, caller] { emit FieldEdited(column, caller); });
    }
    for (short i = 0; i < short(cboConditions.size()); ++i)
        connect(cboConditions[std::size_t(i)], &QComboBox::currentTextChanged, this,
                [this, i] { CopyListedCondition(i); });

    for (QLineEdit *box : {txtName, txtFileName, txtAccuracy})
        SeparatorGuard::Guard(box, dialogs);
    // lineEdit() is null on a combo that is not editable, so this relies on setEditable(true)
    // above.
    for (QComboBox *list : cboConditions)
        SeparatorGuard::Guard(list->lineEdit(), dialogs);
}

// The plain labels are not kept as members but found again by object name, so each name here must
// match the constructor's; findChild gives null for a name it does not find.
void TrialInfoForm::Place(int columnWidth)
{
    m_central->findChild<QLabel *>(QStringLiteral("lblName"))->setGeometry(12, 6, 50, 22);
    txtName->setGeometry(64, 6, 140, 22);
    m_central->findChild<QLabel *>(QStringLiteral("lblFileName"))->setGeometry(212, 6, 44, 22);
    txtFileName->setGeometry(258, 6, 114, 22);
    m_central->findChild<QLabel *>(QStringLiteral("lblSubjectNum"))->setGeometry(12, 32, 50, 22);
    txtSubjectNum->setGeometry(64, 32, 60, 22);
    m_central->findChild<QLabel *>(QStringLiteral("lblTrialNumber"))->setGeometry(140, 32, 44, 22);
    txtTrialNumber->setGeometry(186, 32, 60, 22);
    ud1->setBuddy(txtTrialNumber);
    // 246 is the right edge of the number box, 186 + 60, so the arrows sit against it.
    ud1->setGeometry(246, 32, ud1->sizeHint().width(), 22);

    m_central->findChild<QGroupBox *>(QStringLiteral("fraConditions"))
        ->setGeometry(8, 58, columnWidth, 150);
    for (std::size_t k = 0; k < 4; ++k) {
        // Rows are 25 apart: k from 0 to 3 gives 22, 47, 72 and 97, and the outcome row below
        // continues at 122.
        const int top = 22 + 25 * int(k);
        lblCondition[k]->setGeometry(10, top, 120, 22);
        cboConditions[k]->setGeometry(135, top, 226, 22);
        // The combos take the place of the boxes, which carry what is chosen in them.
        txtCondition[k]->setGeometry(135, top, 226, 22);
        txtCondition[k]->setVisible(false);
        txtCondition[k]->setEnabled(false);
    }
    m_central->findChild<QLabel *>(QStringLiteral("lblOutcome"))->setGeometry(10, 122, 120, 22);
    cboConditions[4]->setGeometry(135, 122, 226, 22);
    txtAccuracy->setGeometry(135, 122, 226, 22);
    // The outcome list and the typed box share one place, so exactly one of them is shown.
    const bool predefined = m_layout.G_lUsePredefinedOutcomes == 1;
    cboConditions[4]->setVisible(predefined);
    txtAccuracy->setVisible(!predefined);
}

void TrialInfoForm::EmptyLists()
{
    for (QComboBox *list : cboConditions)
        list->clear();
}

std::array<TrialInfoForm::FieldBox, 9> TrialInfoForm::FieldBoxes() const
{
    // The caller names are string literals, so their pointers stay valid after the array is gone.
    return {{{colMedia, txtFileName, "txtFileName_Change"},
             {colSubject, txtName, "txtName_Change"},
             {colSubjNum, txtSubjectNum, "txtSubjectNum_change"},
             {colTrialNum, txtTrialNumber, "txtTrialNumber_change"},
             {colCond1, txtCondition[0], "txtCondition_change"},
             {colCond2, txtCondition[1], "txtCondition2_change"},
             {colCond3, txtCondition[2], "txtCondition3_change"},
             {colCond4, txtCondition[3], "txtCondition4_change"},
             {colOutcome, txtAccuracy, "txtAccuracy_change"}}};
}

void TrialInfoForm::ReadInto(TrialRecord &t) const
{
    for (const FieldBox &field : FieldBoxes()) {
        const FixedColumn &column = kFixedColumns[field.column];
        const QString text = field.box->text();
        // A column points at either a text or a number member of the record, and a set text
        // pointer decides which one is written.
        if (column.text)
            t.*column.text = text;
        else if (const std::optional<long> number = TextToWhole(text))
            t.*column.number = *number;
    }
}

// A box whose text really changes emits FieldEdited, so showing a trial reaches the listeners just
// as typing does.
void TrialInfoForm::Show(const TrialRecord &t)
{
    for (const FieldBox &field : FieldBoxes())
        field.box->setText(FixedCellText(t, kFixedColumns[field.column]));
    // The boxes are filled first because the combos take their text from them. If a combo's change
    // is copied back, it is the text its box already holds, so no second FieldEdited follows.
    for (std::size_t k = 0; k < 4; ++k)
        cboConditions[k]->setEditText(txtCondition[k]->text());
    cboConditions[4]->setEditText(txtAccuracy->text());
}

void TrialInfoForm::ClearConditions()
{
    for (QLineEdit *box : txtCondition)
        box->clear();
    txtAccuracy->clear();
}

// Only the edit texts go; the listed levels stay for the next trial.
void TrialInfoForm::ClearChoices()
{
    for (QComboBox *list : cboConditions)
        list->setEditText(QString());
}

void TrialInfoForm::CopyListedConditions()
{
    for (short i = 0; i < 4; ++i)
        CopyListedCondition(i);
}

// With G_bFillConditionCombos off, the boxes keep their text whatever the combos show. Index 4 is
// the outcome list, which writes to txtAccuracy.
void TrialInfoForm::CopyListedCondition(short index)
{
    if (!m_layout.G_bFillConditionCombos || index < 0 || index > 4)
        return;
    TrapError(QStringLiteral("SetTxtCondsEqualToCboConds Error."), [&] {
        QLineEdit *box = index < 4 ? txtCondition[std::size_t(index)] : txtAccuracy;
        box->setText(cboConditions[std::size_t(index)]->currentText());
    });
}

void TrialInfoForm::StepTrialNumber()
{
    // A typed number is taken over before the step: with 7 typed, the box goes on to 8.
    ud1->SyncFromBuddy();
    ud1->setValue(ud1->value() + 1);
}

// k counts from 1 and the array from 0, so k = 1 reads entry 0; at() throws std::out_of_range for
// k below 1 or above 4.
QString TrialInfoForm::ConditionCaption(int k) const
{
    return lblCondition.at(std::size_t(k - 1))->text();
}

QString TrialInfoForm::Subject() const
{
    return txtName->text();
}

QString TrialInfoForm::SubjectNumber() const
{
    return txtSubjectNum->text();
}

void TrialInfoForm::ShowSubject(const QString &subject)
{
    txtName->setText(subject);
}

void TrialInfoForm::ShowMedia(const QString &media)
{
    txtFileName->setText(media);
}

void TrialInfoForm::FocusSubject()
{
    txtName->setFocus();
}

void TrialInfoForm::SetConditionCaption(int k, const QString &caption)
{
    lblCondition.at(std::size_t(k - 1))->setText(caption);
}

// Here k = 5 is accepted too and reaches the outcome list. The first level ends up chosen, and the
// combo's change signal passes it on to the paired box.
void TrialInfoForm::FillLevels(int k, const OneBasedList<QString> &levels)
{
    QComboBox *list = cboConditions.at(std::size_t(k - 1));
    list->clear();
    for (long i = 1; i <= levels.count(); ++i)
        list->addItem(levels[i]);
    if (!levels.isEmpty())
        list->setCurrentText(levels[1]);
}

void TrialInfoForm::RefillLevels(int k, const OneBasedList<QString> &levels)
{
    RefillConditionCombo(cboConditions.at(std::size_t(k - 1)), levels);
}

// Leaves the layout's own setting alone; Place shows one or the other by that setting, so a later
// call to it decides anew.
void TrialInfoForm::UseListedOutcomes(bool listed)
{
    cboConditions[4]->setVisible(listed);
    cboConditions[4]->setEnabled(listed);
    txtAccuracy->setVisible(!listed);
}
