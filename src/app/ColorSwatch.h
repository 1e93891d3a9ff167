#pragma once

#include <QWidget>

#include "render/ColorRef.h"

// A raised panel showing one colour; a click on it, or Space or Enter while it has the
// keyboard focus (it takes it by Tab, drawn as the style's focus rectangle), is reported.
class CColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit CColorSwatch(QWidget* parent = nullptr);

    // Shows the colour at once.
    void SetSwatchColor(COLORREF colour);
    COLORREF GetSwatchColor() const { return swatchColor; }
    // As a click on it.
    void Click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    COLORREF swatchColor = 0;
    bool pressed = false;
};
