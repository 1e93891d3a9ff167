#pragma once

#include <QDialog>

#include "app/HyperLink.h"

class QPushButton;

// The About box: the icon, name and version, the maker's notice, a link to the maker's web
// page and one that starts a mail to the maker.
class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    enum : unsigned { IDC_WEB_LINK = 1038, IDC_MAIL_LINK = 1039 };

    // The maker's addresses, which the two links open.
    static const char* const WebAddress;
    static const char* const MailAddress;

    explicit CAboutDialog(QWidget* parent = nullptr);

    CHyperLink& MailLink() { return m_mailLink; }
    CHyperLink& WebLink() { return m_webLink; }
    QPushButton* OkButton() const { return m_pOk; }

private:
    void OnInitDialog();

    CHyperLink m_mailLink;
    CHyperLink m_webLink;
    QPushButton* m_pOk = nullptr;
};
