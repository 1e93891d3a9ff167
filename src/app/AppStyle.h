#pragma once

#include <QProxyStyle>

// The application's style: the one Qt chose, unchanged, except where its own icon files are
// read. Qt reads them with the format left to be found out, and finding it out loads every image
// plugin installed (with the libraries they need) — the menu bar's overflow button does so as the
// main window is made, before its first frame. Here the overflow icons are read as PNG outright.
// And the keyboard focus is seen: a push button with it shows a focus rectangle (Fusion draws the
// focused button as it draws the default one, so a default button looked the same without it),
// and the focus rectangle is a line in the highlight colour, where Fusion's pale band stood
// out from the button face at hardly more than 1:1.
class CAppStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The base style by its key, as QStyleFactory knows it.
    explicit CAppStyle(const QString& baseKey);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // Puts the style in place of the application's, over the style Qt picked for it.
    static void Install();
};
