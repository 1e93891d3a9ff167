#pragma once

#include <QDialog>

class QRadioButton;

// The first-start question: which board view to use. GDI (the flat board) is preselected.
class CGraphicModeDialog : public QDialog {
    Q_OBJECT
public:
    enum : unsigned { IDC_OPENGL = 1036, IDC_GDI = 1009 };

    explicit CGraphicModeDialog(QWidget* parent = nullptr);

    // Index of the selected button: 0 OpenGL, 1 GDI. Shown when the dialog opens, taken back
    // when OK is pressed.
    int m_nGraphicMode = 1;

    int exec() override;
    void accept() override;

    QRadioButton* OpenGLButton() const { return m_pOpenGL; }
    QRadioButton* GdiButton() const { return m_pGdi; }

private:
    QRadioButton* m_pOpenGL;
    QRadioButton* m_pGdi;
};
