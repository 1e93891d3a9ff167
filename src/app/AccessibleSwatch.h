#pragma once

#include <QAccessibleWidget>

class CColorSwatch;

// The colour swatch as assistive tools see it: a button (pressing it opens the colour
// chooser) named by the colour entry it shows, with the colour as its value.
class CAccessibleSwatch : public QAccessibleWidget {
public:
    explicit CAccessibleSwatch(CColorSwatch* swatch);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
