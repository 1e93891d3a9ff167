#pragma once

#include <functional>

#include <QColor>

class QWidget;

// The platform's colour chooser. DoModal shows it with the initial colour; the chosen colour
// is read afterwards. Tests put their own chooser in place of the real one.
class CColorDialog {
public:
    // Opens the part where the user mixes custom colours.
    static constexpr unsigned CC_FULLOPEN = 0x2;

    explicit CColorDialog(const QColor& initial, unsigned flags = 0, QWidget* owner = nullptr);

    // IDOK when the user chose a colour, IDCANCEL otherwise.
    int DoModal();
    QColor GetColor() const { return m_color; }

    QColor InitialColor() const { return m_initial; }
    unsigned Flags() const { return m_flags; }
    QWidget* Owner() const { return m_pOwner; }
    void SetColor(const QColor& color) { m_color = color; }

    // Answers DoModal in place of the real dialog: sets the colour and returns IDOK, or returns
    // IDCANCEL. An empty function puts the real dialog back.
    using Chooser = std::function<int(CColorDialog& dialog)>;
    static void SetChooser(Chooser chooser);

private:
    QColor m_initial;
    QColor m_color;
    unsigned m_flags;
    QWidget* m_pOwner;
};
