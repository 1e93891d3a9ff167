/*
 * Presents the colour swatch as a button whose value is its current colour, and turns an
 * accessible press into a click on the widget.
 */
#include "app/AccessibleSwatch.h"

#include "app/ColorSwatch.h"

CAccessibleSwatch::CAccessibleSwatch(CColorSwatch* swatch) : QAccessibleWidget(swatch, QAccessible::Button) {}

QString CAccessibleSwatch::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        // The colour as the colour chooser writes it.
        const COLORREF c = static_cast<const CColorSwatch*>(widget())->GetSwatchColor();
        // HexRgb gives "#rrggbb", so pure red reads "#ff0000".
        return ColorRefToQColor(c).name(QColor::HexRgb);
    }
    return QAccessibleWidget::text(t);
}

QStringList CAccessibleSwatch::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // A disabled swatch doesn't offer the press, and doAction tests the same condition before
    // clicking.
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void CAccessibleSwatch::doAction(const QString& actionName)
{
    if (actionName == pressAction() && widget()->isEnabled())
        static_cast<CColorSwatch*>(widget())->Click();
    else
        QAccessibleWidget::doAction(actionName);
}
