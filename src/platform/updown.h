// The up-down spinner: an up half and a down half stacked in one small control. It tells which
// half was clicked; the counter it keeps is not attached to any edit and nobody reads it.
#pragma once

#include <QWidget>

class UpDown : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
public:
    enum Button { Up, Down };
    Q_ENUM(Button)

    explicit UpDown(QWidget *parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position);
    int minimum() const { return m_minimum; }
    void setMinimum(int minimum) { m_minimum = minimum; }
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum) { m_maximum = maximum; }

    // Acts as a click on that half (mouse, arrow keys and tests all come here).
    void click(Button button);

    QSize sizeHint() const override;

signals:
    void clicked(UpDown::Button button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect halfRect(Button button) const;

    int m_position = 0;
    int m_minimum = -32000;
    int m_maximum = 32000;
    int m_pressed = -1; // the half drawn sunken while the mouse holds it
};
