#pragma once

#include <QImage>
#include <QWidget>

// The window a video is shown in: a top-level window of its own, or a child of the window
// that owns it. It only paints the picture its video hands it.
class VideoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit VideoWindow(QSize nativeSize);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    // A window with an owner becomes its child; without one it stands on its own.
    void SetOwner(QWidget *owner);
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { setVisible(visible); }
    void SetWindowPosition(int left, int top, int width, int height);
    QSize GetMaxIdealImageSize() const;
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetWidth(int width) { resize(width, height()); }
    void SetHeight(int height) { resize(width(), height); }
    void SetForeground();

    void ShowPicture(const QImage &picture);
    QSize pictureSize() const { return m_picture.size(); }
    // Where the picture stands in the window: centred, the rest black.
    QRect pictureRect() const;

signals:
    void sizeChanged(QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize m_nativeSize;
    QImage m_picture;
};
