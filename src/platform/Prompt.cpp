/*
 * Shows message boxes through a replaceable object. AfxMessageBox asks Prompt for the one in use:
 * the pointer last given to SetPrompt or, while that is null, a default built on QMessageBox.
 */
#include "platform/Prompt.h"

#include <QMessageBox>

#include "res/Resource.h"
#include "res/StringTable.h"

namespace {

class CMessageBoxPrompt : public CPrompt {
public:
    int MessageBox(QWidget* parent, const QString& text, unsigned type) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(LoadString(IDS_APP_NAME));
        box.setText(text);
        // The icon is in the upper four bits of the low byte, the buttons in the lower four: 0x24
        // gives MB_ICONQUESTION with MB_YESNO.
        switch (type & 0xF0) {
        case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        switch (type & 0x0F) {
        case MB_YESNO:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MB_OKCANCEL:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
        }
        switch (box.exec()) {
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        case QMessageBox::Cancel: return IDCANCEL;
        // Ok lands here too, as does any result without its own case: a Yes/No box then answers
        // IDNO, the others IDOK.
        default: return (type & 0x0F) == MB_YESNO ? IDNO : IDOK;
        }
    }
};

// Not owned: an installed prompt must stay alive until SetPrompt replaces it.
CPrompt* g_prompt = nullptr;

} // namespace

CPrompt& Prompt()
{
    static CMessageBoxPrompt real;
    return g_prompt ? *g_prompt : real;
}

void SetPrompt(CPrompt* prompt)
{
    g_prompt = prompt;
}

int AfxMessageBox(const QString& text, unsigned type, QWidget* parent)
{
    return Prompt().MessageBox(parent, text, type);
}
