#pragma once

#include "platform/ChildDialog.h"

class QCheckBox;
class QSlider;

// Settings page: whether the available moves are marked, how finely and how fast discs flip,
// and which board view the next start uses.
class CAppearancePage : public CChildDialog {
    Q_OBJECT
public:
    enum : unsigned {
        IDC_SHOW_MOVES = 1024,
        IDC_SPEED = 1033,
        IDC_ACCURACY = 1034,
        IDC_OPENGL = 1037,
    };

    CAppearancePage();

    void LoadValues() override;

    int showMovesValue = 0;
    int accuracyValue = 0;
    int speedValue = 0;
    int glModeValue = 0;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    bool TakeValues(CDataExchange& dx) override;

private:
    QCheckBox* m_pShowMoves = nullptr;
    QSlider* m_pAccuracy = nullptr;
    QSlider* m_pSpeed = nullptr;
    QCheckBox* m_pGLMode = nullptr;
};
