// The trial progress display: the progress bar and its two labels.
#include "FrmResults.h"

#include "TrialProgress.h"

#include <QLabel>
#include <QProgressBar>

namespace {

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

} // namespace

// Sets the Window role in the label's own palette. Without auto-fill a QLabel leaves its
// background unpainted and the colour would stay unseen.
void FrmResults::SetLabelColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

// The labels size themselves to their text; their height stays.
void FrmResults::FitLabel(QLabel *label)
{
    label->resize(label->sizeHint().width(), label->height());
}

// lblTrOn ends 3 pixels left of the bar.
void FrmResults::PlaceOnsetLabel()
{
    // Works from the label's current width, so FitLabel has to run after a change of text and
    // before this; otherwise the gap is measured from the old text.
    lblTrOn->move(ProgressBar1->x() - lblTrOn->width() - 3, lblTrOn->y());
}

void FrmResults::ShowTrialOnset(long frame)
{
    SetLabelColour(lblTrOn, palette().color(QPalette::Window));
    lblTrOn->setText(QStringLiteral("Trial Onset = Frame ") + QString::number(frame));
    FitLabel(lblTrOn);
    PlaceOnsetLabel();
}

void FrmResults::ResetTrialProgress()
{
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    lblTrOff->setText(QStringLiteral("Trial Offset"));
    lblTrOn->setText(QStringLiteral("Trial Onset"));
    for (QLabel *label : {lblTrOn, lblTrOff}) {
        SetLabelColour(label, palette().color(QPalette::Window));
        FitLabel(label);
    }
    PlaceOnsetLabel();
}

void FrmResults::lblPositionFrames_Change(double F, long A, long O, long B)
{
    const TrialProgressView view = TrialProgressAt(F, A, O, B);
    const QColor window = palette().color(QPalette::Window);
    const auto colourOf = [&window](ProgressColour colour) {
        switch (colour) {
        case ProgressColour::Yellow:
            return kYellow;
        case ProgressColour::Red:
            return kRed;
        case ProgressColour::Window:
            break;
        }
        return window;
    };

    if (view.offset) {
        // The range goes first because QProgressBar ignores a value outside its range: with A =
        // 100, B = 160 and F = 150, the value 50 would be lost if the bar still ran to 40.
        ProgressBar1->setRange(0, int(view.offset->maximum));
        ProgressBar1->setValue(int(view.offset->value));
        lblTrOff->setText(view.offset->caption);
        FitLabel(lblTrOff);
        SetLabelColour(lblTrOff, colourOf(view.offset->colour));
    }
    // With A = 40, O = 80, B = 160 and F = 50 the block above sets the bar to 10, and this step
    // puts it back to 0.
    if (view.barToMinimum)
        ProgressBar1->setValue(ProgressBar1->minimum());
    lblTrOn->setText(view.onsetCaption);
    FitLabel(lblTrOn);
    PlaceOnsetLabel();
    SetLabelColour(lblTrOn, colourOf(view.onsetColour));
}
