#pragma once

#include <QWidget>

#include "render/ColorRef.h"

// A raised panel showing one colour; a click on it is reported.
class CColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit CColorSwatch(QWidget* parent = nullptr);

    // Shows the colour at once.
    void SetSwatchColor(COLORREF colour);
    COLORREF GetSwatchColor() const { return swatchColor; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    COLORREF swatchColor = 0;
    bool pressed = false;
};
