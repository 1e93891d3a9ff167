#include "app/AboutDialog.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/AccessibleFactory.h"
#include "platform/DialogUnits.h"
#include "res/Resource.h"
#include "res/StringTable.h"

const char* const CAboutDialog::WebAddress = "https://www.kestrin-software.example/tessaro/";
const char* const CAboutDialog::MailAddress = "mailto:tessaro@kestrin-software.example";

namespace {

// A line of the box: centred over its place, the text starting at the top.
QLabel* CentredLabel(QLabel* label, const QString& text, const QRect& place)
{
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

} // namespace

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent)
{
    // The links are links to assistive tools, not plain texts.
    InstallAccessibleFactory();
    setWindowTitle(LoadString(IDS_ABOUT_TITLE));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // The template, in dialog units: 235 x 72, the icon at (11, 17), four centred lines 142
    // wide at x = 40, OK at the lower right.
    const CDialogUnits du(font());
    setFixedSize(du.X(235), du.Y(72));

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(QIcon(QStringLiteral(":/tessaro/tessaro.png")).pixmap(iconSize, iconSize));
    icon->setGeometry(du.X(11), du.Y(17), iconSize, iconSize);
    CentredLabel(new QLabel(this), LoadString(IDS_ABOUT_VERSION), du.Rect(40, 10, 142, 8));
    CentredLabel(new QLabel(this), LoadString(IDS_ABOUT_COPYRIGHT), du.Rect(40, 25, 142, 8));

    m_webLink.setParent(this);
    m_mailLink.setParent(this);
    CentredLabel(&m_webLink, LoadString(IDS_ABOUT_WEB), du.Rect(40, 38, 142, 8));
    CentredLabel(&m_mailLink, LoadString(IDS_ABOUT_MAIL), du.Rect(40, 50, 142, 8));

    m_pOk = new QPushButton(LoadString(IDS_BUTTON_OK), this);
    m_pOk->setGeometry(du.Rect(178, 51, 50, 14));
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);

    OnInitDialog();

    // Tab runs through the items in the template's order: the web link, the mail link, OK.
    setTabOrder(&m_webLink, &m_mailLink);
    setTabOrder(&m_mailLink, m_pOk);
    m_pOk->setFocus();
}

void CAboutDialog::OnInitDialog()
{
    m_mailLink.SetTarget(QString::fromLatin1(MailAddress));
    m_webLink.SetTarget(QString::fromLatin1(WebAddress));
    m_mailLink.ChangeStyle(0, CHyperLink::LS_HOVERCOLOR, true);
    m_webLink.ChangeStyle(0, CHyperLink::LS_HOVERCOLOR, true);
    // Only now do the links take over their items.
    m_mailLink.PreSubclassWindow();
    m_webLink.PreSubclassWindow();
}
