/*
 * Shows a modal box for each call and reduces what it returns to a button the caller can act on.
 */
#include "platform/Prompt.h"

#include "res/Resource.h"
#include "res/StringTable.h"

QMessageBox::StandardButton CMessageBoxPrompt::MessageBox(QWidget* parent, const QString& text,
                                                          QMessageBox::StandardButtons buttons, QMessageBox::Icon icon)
{
    QMessageBox box(parent);
    box.setWindowTitle(LoadString(IDS_APP_NAME));
    box.setText(text);
    if (icon != QMessageBox::NoIcon)
        box.setIcon(icon);
    const bool yesNo = buttons == (QMessageBox::Yes | QMessageBox::No);
    const bool okCancel = buttons == (QMessageBox::Ok | QMessageBox::Cancel);
    // Any other set, Yes|No|Cancel included, becomes a lone OK.
    box.setStandardButtons(yesNo || okCancel ? buttons : QMessageBox::StandardButtons(QMessageBox::Ok));
    if (yesNo)
        box.setDefaultButton(QMessageBox::Yes);
    else if (okCancel)
        box.setDefaultButton(QMessageBox::Ok);
    const int chosen = box.exec();
    switch (chosen) {
    case QMessageBox::Yes:
    case QMessageBox::No:
    case QMessageBox::Cancel: return QMessageBox::StandardButton(chosen);
    // OK lands here, as does any unlisted result; a Yes/No box then answers No, never an unchosen
    // Yes.
    default: return yesNo ? QMessageBox::No : QMessageBox::Ok;
    }
}
