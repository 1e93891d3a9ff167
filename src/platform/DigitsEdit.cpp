#include "platform/DigitsEdit.h"

#include <QApplication>
#include <QKeyEvent>

CDigitsEdit::CDigitsEdit(QWidget* parent) : QLineEdit(parent) {}

void CDigitsEdit::keyPressEvent(QKeyEvent* event)
{
    // Shortcuts (copy, paste, select all) and editing keys carry no printable text or come
    // with Ctrl; only typed characters are looked at.
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier);
    if (typed) {
        for (const QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                QApplication::beep();
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}
