#pragma once

#include <QImage>
#include <QWidget>

// The game's drawing surface on the main window: an RGB32 picture the sprites are drawn into
// and the widget shows. Whoever draws tells the widget which area changed.
class GameSurface : public QWidget
{
    Q_OBJECT

public:
    explicit GameSurface(QWidget *parent = nullptr);

    QImage *hDC() { return &m_image; }
    // Gives the picture the widget's size, filled with the background colour.
    void Reset(const QColor &background);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
