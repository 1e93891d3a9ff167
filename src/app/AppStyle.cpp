#include "app/AppStyle.h"

#include <initializer_list>

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace {

// The icon from Qt's own PNG files of one pixmap, or a null icon when one of them is missing.
QIcon IconFromPng(const QString& stem, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(stem).arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            return QIcon();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

CAppStyle::CAppStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

QIcon CAppStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    QIcon icon;
    if (which == SP_ToolBarHorizontalExtensionButton) {
        const Qt::LayoutDirection direction = option   ? option->direction
                                              : widget ? widget->layoutDirection()
                                                       : QGuiApplication::layoutDirection();
        icon = IconFromPng(direction == Qt::RightToLeft ? QStringLiteral("toolbar-ext-h-rtl")
                                                        : QStringLiteral("toolbar-ext-h"),
                           {8, 16, 32});
    } else if (which == SP_ToolBarVerticalExtensionButton) {
        icon = IconFromPng(QStringLiteral("toolbar-ext-v"), {5, 10, 20});
    }
    // Anything else, or files a later Qt names otherwise: the base style's own.
    return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
}

void CAppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As Fusion: only once the keyboard has moved the focus, not after a click.
    if (!(option->state & State_KeyboardFocusChange))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), 1));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void CAppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // Only once the keyboard has moved the focus, as the style shows it on other controls.
    const QStyle::State keyboardFocus = State_HasFocus | State_KeyboardFocusChange;
    if (element != CE_PushButton || (option->state & keyboardFocus) != keyboardFocus)
        return;
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*option);
    focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
    focus.backgroundColor = option->palette.color(QPalette::Button);
    drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

void CAppStyle::Install()
{
    QApplication::setStyle(new CAppStyle(QApplication::style()->name()));
}
