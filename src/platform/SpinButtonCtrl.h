#pragma once

#include <QBasicTimer>
#include <QPointer>
#include <QWidget>

class QLineEdit;

// Up and down arrows attached to a line edit (its buddy): they sit at the buddy's right edge,
// taking their width from it, and step the integer it shows within a range, held at the ends.
// The Up and Down keys in the buddy step it too. The half under the mouse is drawn hot.
// Ours rather than a QSpinBox: the buddy keeps whatever was typed, even beyond the range or no
// number at all, until the dialog checks it on OK; a spin box would put a value of its range
// in its place as soon as the field lost the focus.
class CSpinButtonCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    // Moves this control onto the buddy's right end and narrows the buddy by its width.
    void SetBuddy(QLineEdit* buddy);
    QLineEdit* GetBuddy() const { return m_pBuddy; }
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // The buddy's integer held to the range; the last position when the buddy holds none.
    int GetPos() const;
    // Writes pos, held to the range, into the buddy.
    void SetPos(int pos);
    // One step up (positive) or down.
    void Step(int delta);

    // Which half the mouse is over: 1 up, -1 down, 0 neither.
    int HotHalf() const { return m_nHot; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int HalfAt(QPoint point) const;
    QRect HalfRect(int half) const;

    QPointer<QLineEdit> m_pBuddy;
    int m_nLower = 0;
    int m_nUpper = 100;
    mutable int m_nPos = 0;
    int m_nPressed = 0;
    int m_nHot = 0;
    QBasicTimer m_repeat;
};
