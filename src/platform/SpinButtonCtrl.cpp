/*
 * Steps the integer in a line edit from painted arrows, a repeat timer and the edit's own arrow
 * keys. All three end in Step, which reads the value with GetPos and writes the new one with
 * SetPos, so the edit's text is the source and m_nPos the fallback. m_nPressed and m_nHot hold the
 * same 1, -1 or 0 that HalfAt returns; together they decide how a half is painted and whether the
 * timer steps.
 */
#include "platform/SpinButtonCtrl.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "platform/DataExchange.h"

namespace {
// Held down, an arrow steps again after the first delay and then at the repeat rate.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 60;
} // namespace

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent) : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is down and the hot half would not follow
    // the mouse.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

QSize CSpinButtonCtrl::sizeHint() const
{
    return QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), 20);
}

void CSpinButtonCtrl::SetBuddy(QLineEdit* buddy)
{
    if (m_pBuddy)
        m_pBuddy->removeEventFilter(this);
    m_pBuddy = buddy;
    if (!buddy)
        return;
    buddy->installEventFilter(this);
    const QRect r = buddy->geometry();
    // At most half the buddy, so a narrow edit keeps room for its text. A buddy at x 10, 100 wide,
    // with a hint of 16 keeps 10 to 93, and the arrows take 94 to 109.
    const int w = std::min(sizeHint().width(), r.width() / 2);
    setParent(buddy->parentWidget());
    buddy->setGeometry(r.x(), r.y(), r.width() - w, r.height());
    setGeometry(r.right() - w + 1, r.y(), w, r.height());
    raise();
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_nLower;
    upper = m_nUpper;
}

int CSpinButtonCtrl::GetPos() const
{
    int value = 0;
    // Text that does not parse leaves m_nPos as it was. A parsed value is stored as typed; only
    // the returned one is held to the range.
    if (m_pBuddy && ParseInteger(m_pBuddy->text(), value))
        m_nPos = value;
    return std::clamp(m_nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
}

void CSpinButtonCtrl::SetPos(int pos)
{
    // std::clamp needs its bounds in order, and the range may be upside down: 10 to 0 still holds
    // pos within 0 to 10.
    m_nPos = std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    if (m_pBuddy)
        m_pBuddy->setText(QString::number(m_nPos)); // plain digits, no group separators
}

void CSpinButtonCtrl::Step(int delta)
{
    // A range given upside down turns the arrows round.
    SetPos(GetPos() + (m_nLower <= m_nUpper ? delta : -delta));
}

QRect CSpinButtonCtrl::HalfRect(int half) const
{
    // The lower half takes the odd pixel: a height of 21 splits into 10 and 11. HalfAt divides at
    // the same row, so clicks match the picture.
    const int top = height() / 2;
    return half > 0 ? QRect(0, 0, width(), top) : QRect(0, top, width(), height() - top);
}

int CSpinButtonCtrl::HalfAt(QPoint point) const
{
    if (!rect().contains(point))
        return 0;
    return point.y() < height() / 2 ? 1 : -1;
}

void CSpinButtonCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const int half : {1, -1}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = HalfRect(half);
        button.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        // A pressed half rises again when the mouse slides off it, just as the repeat pauses.
        if (m_nPressed == half && m_nHot == half)
            button.state |= QStyle::State_Sunken;
        else
            button.state |= QStyle::State_Raised;
        if (m_nHot == half && isEnabled())
            button.state |= QStyle::State_MouseOver;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &p, this);

        QStyleOption arrow = button;
        // A fifth of the shorter side, at least 2: a half of 16 by 30 gets 3, one of 16 by 8 gets
        // 2.
        const int inset = std::max(2, std::min(button.rect.width(), button.rect.height()) / 5);
        arrow.rect = button.rect.adjusted(inset, inset, -inset, -inset);
        style()->drawPrimitive(half > 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, &p,
                               this);
    }
}

void CSpinButtonCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_nPressed = HalfAt(event->position().toPoint());
    if (m_nPressed != 0) {
        Step(m_nPressed);
        m_repeat.start(kFirstRepeatMs, this);
    }
    update();
}

void CSpinButtonCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_nPressed = 0;
        m_repeat.stop();
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

void CSpinButtonCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const int hot = HalfAt(event->position().toPoint());
    if (hot != m_nHot) {
        m_nHot = hot;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CSpinButtonCtrl::leaveEvent(QEvent* event)
{
    m_nHot = 0;
    update();
    QWidget::leaveEvent(event);
}

void CSpinButtonCtrl::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_repeat.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // Steps only while the mouse stays over the half that was pressed.
    if (m_nPressed != 0 && m_nHot == m_nPressed)
        Step(m_nPressed);
    // Restarting replaces the longer first delay with the repeat rate. It runs on while the mouse
    // is off the half, so stepping resumes on return.
    m_repeat.start(kRepeatMs, this);
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the buddy sends events while it is being destroyed, when it is no
    // longer a line edit to look at.
    if (event->type() == QEvent::KeyPress && watched == m_pBuddy && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Step(key->key() == Qt::Key_Up ? 1 : -1);
            // Consumes the key, so the edit does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
