#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Message boxes go through this so that tests can answer them. The caption is always the
// application's name.
class CPrompt {
public:
    virtual ~CPrompt() = default;
    // The button the user chose. A box of Yes and No offers Yes as the default, one of OK and
    // Cancel offers OK.
    virtual QMessageBox::StandardButton MessageBox(QWidget* parent, const QString& text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::Icon icon = QMessageBox::NoIcon) = 0;
};

// The desktop's message box.
class CMessageBoxPrompt : public CPrompt {
public:
    QMessageBox::StandardButton MessageBox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon) override;
};
