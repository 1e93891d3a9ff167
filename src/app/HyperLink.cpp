#include "app/HyperLink.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "platform/Services.h"
#include "platform/Shell.h"

const QColor CHyperLink::LinkColor(0, 0, 255);
const QColor CHyperLink::ActiveColor(0, 128, 128);
const QColor CHyperLink::FollowedColor(128, 0, 128);
const QColor CHyperLink::HoverColor(255, 0, 0);

CHyperLink::CHyperLink(QWidget* parent) : QLabel(parent) {}

void CHyperLink::SetTarget(const QString& target)
{
    m_strTarget = target;
    if (!m_bAttached)
        return;
    // Not hidden while it changes: hiding the focused link would move the focus away.
    setUpdatesEnabled(false);
    FitToText();
    setToolTip(m_strTarget);
    setUpdatesEnabled(true);
}

bool CHyperLink::ChangeStyle(unsigned remove, unsigned add, bool apply)
{
    if (remove & add)
        return false;
    m_dwStyle = (m_dwStyle & ~remove) | add;
    if (apply && m_bAttached) {
        if ((remove | add) & LS_UNDERLINE)
            RebuildFont();
        if (add & LS_FITTEXT)
            FitToText();
        if (remove & LS_HOVERCOLOR)
            update();
    }
    return true;
}

void CHyperLink::PreSubclassWindow()
{
    if (m_strTarget.isEmpty())
        m_strTarget = text();
    if (text().isEmpty())
        setText(m_strTarget);
    // A widget always has a font here; the link takes a copy of its own, underlined or not.
    m_font = font();
    m_font.setUnderline((m_dwStyle & LS_UNDERLINE) != 0);
    setFont(m_font);
    m_bAttached = true;
    FitToText();
    // The desktop's pointing hand is the link cursor; there is nothing to load.
    setCursor(Qt::PointingHandCursor);
    setToolTip(m_strTarget);
    // Moves arrive without a button pressed, so the hover colour can follow the mouse; the
    // link takes the keyboard focus by Tab (and, with LS_FOCUSONCLICK, by a click).
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void CHyperLink::RebuildFont()
{
    QFont description = font();
    description.setUnderline((m_dwStyle & LS_UNDERLINE) != 0);
    m_font = description;
    setUpdatesEnabled(false);
    setFont(m_font);
    FitToText();
    setUpdatesEnabled(true);
}

void CHyperLink::FitToText()
{
    if (!(m_dwStyle & LS_FITTEXT) || !m_bAttached)
        return;
    const QRect window = geometry();
    const QRect client = contentsRect();
    const int borderX = window.width() - client.width();
    const int borderY = window.height() - client.height();
    const QFontMetrics fm(m_font);
    const int textWidth = fm.horizontalAdvance(text());
    const int textHeight = fm.height();

    int left = window.left(), top = window.top();
    const int width = window.width() - borderX, height = window.height() - borderY;
    const Qt::Alignment align = alignment();
    if (align & Qt::AlignVCenter)
        top += (height - textHeight) / 2;
    if (align & Qt::AlignHCenter)
        left += (width - textWidth) / 2;
    else if (align & Qt::AlignRight)
        left += width - textWidth;
    setGeometry(left, top, textWidth + borderX, textHeight + borderY);
}

QColor CHyperLink::TextColor() const
{
    if (m_bHover && (m_dwStyle & LS_HOVERCOLOR))
        return HoverColor;
    if (m_bActive)
        return ActiveColor;
    if (m_bFollowed)
        return FollowedColor;
    return LinkColor;
}

void CHyperLink::paintEvent(QPaintEvent*)
{
    // No background of its own: the dialog shows through.
    QPainter p(this);
    p.setFont(font());
    p.setPen(TextColor());
    p.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, text());
}

void CHyperLink::SetHover(bool hover)
{
    if (m_bHover == hover)
        return;
    m_bHover = hover;
    update();
}

void CHyperLink::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held the moves keep coming from outside as well.
    SetHover(rect().contains(event->position().toPoint()));
    QLabel::mouseMoveEvent(event);
}

void CHyperLink::leaveEvent(QEvent* event)
{
    SetHover(false);
    QLabel::leaveEvent(event);
}

void CHyperLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    if (m_dwStyle & LS_FOCUSONCLICK)
        setFocus(Qt::MouseFocusReason);
    m_bActive = true;
    update();
    event->accept();
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    if (m_bActive)
        FollowLink();
    event->accept();
}

void CHyperLink::focusInEvent(QFocusEvent* event)
{
    m_bActive = true;
    update();
    QLabel::focusInEvent(event);
}

void CHyperLink::focusOutEvent(QFocusEvent* event)
{
    m_bHover = false;
    m_bActive = false;
    update();
    QLabel::focusOutEvent(event);
}

void CHyperLink::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        FollowLink();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CHyperLink::FollowLink()
{
    CShell& shell = *CServices::Of(this).shell;
    if (!OpenTarget(m_strTarget, shell)) {
        shell.MessageBeep(QMessageBox::Warning);
        return;
    }
    m_bFollowed = true;
    update();
}

bool CHyperLink::OpenTarget(const QString& address, CShell& shell)
{
    // Only what a link means: a web page or a mail. Handing anything else to the desktop
    // could open a local file or start a program.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    if (!web && !mail)
        return false;
    return shell.OpenUrl(url);
}
