#pragma once

#include <QColor>

#include "platform/DialogResult.h"

class QWidget;

// The platform's colour chooser. DoModal shows it with the initial colour; the chosen colour
// is read afterwards.
class CColorDialog {
public:
    // Opens the part where the user mixes custom colours.
    static constexpr unsigned CC_FULLOPEN = 0x2;

    explicit CColorDialog(const QColor& initial, unsigned flags = 0, QWidget* owner = nullptr);

    // Shows Qt's colour dialog: IDOK when the user chose a colour, IDCANCEL otherwise.
    int DoModal();
    QColor GetColor() const { return m_color; }

    QColor InitialColor() const { return m_initial; }
    unsigned Flags() const { return m_flags; }
    QWidget* Owner() const { return m_pOwner; }
    void SetColor(const QColor& color) { m_color = color; }

private:
    QColor m_initial;
    QColor m_color;
    unsigned m_flags;
    QWidget* m_pOwner;
};

// Runs a colour dialog: the desktop's shows it, a test's answers in its place (it sets the
// colour and returns IDOK, or returns IDCANCEL).
class CColorChooser {
public:
    virtual ~CColorChooser() = default;
    virtual int DoModal(CColorDialog& dialog) = 0;
};

class CDesktopColorChooser : public CColorChooser {
public:
    int DoModal(CColorDialog& dialog) override { return dialog.DoModal(); }
};
