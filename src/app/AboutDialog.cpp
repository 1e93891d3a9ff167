#include "app/AboutDialog.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/AccessibleFactory.h"
#include "platform/DialogUnits.h"
#include "platform/TextFit.h"
#include "res/Resource.h"
#include "res/StringTable.h"

const char* const CAboutDialog::WebAddress = "https://www.kestrin-software.example/tessaro/";
const char* const CAboutDialog::MailAddress = "mailto:tessaro@kestrin-software.example";

namespace {

constexpr int kLineWidth = 142;
constexpr int kButtonWidth = 50;

// A line of the box: centred over its place, the text starting at the top.
QLabel* CentredLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(QIcon(QStringLiteral(":/tessaro/tessaro.png")).pixmap(iconSize, iconSize));
    auto* version = CentredLabel(new QLabel(this), LoadString(IDS_ABOUT_VERSION));
    auto* copyright = CentredLabel(new QLabel(this), LoadString(IDS_ABOUT_COPYRIGHT));
    m_webLink.setParent(this);
    m_mailLink.setParent(this);
    CentredLabel(&m_webLink, LoadString(IDS_ABOUT_WEB));
    CentredLabel(&m_mailLink, LoadString(IDS_ABOUT_MAIL));
    m_pOk = new QPushButton(LoadString(IDS_BUTTON_OK), this);
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);

    // The template, in dialog units: 235 x 72, the icon at (11, 17), four centred lines 142
    // wide at x = 40, OK at the lower right; wider as a whole where a text needs it.
    const CTextFit::Item items[] = {{version, kLineWidth},
                                    {copyright, kLineWidth},
                                    {&m_webLink, kLineWidth},
                                    {&m_mailLink, kLineWidth},
                                    {m_pOk, kButtonWidth}};
    const CDialogUnits own(font());
    const CDialogUnits du = own.WithBaseX(CTextFit::FittingBaseX(own, items));
    setFixedSize(du.X(235), du.Y(72));
    icon->setGeometry(du.X(11), du.Y(17), iconSize, iconSize);
    version->setGeometry(du.Rect(40, 10, kLineWidth, 8));
    copyright->setGeometry(du.Rect(40, 25, kLineWidth, 8));
    m_webLink.setGeometry(du.Rect(40, 38, kLineWidth, 8));
    m_mailLink.setGeometry(du.Rect(40, 50, kLineWidth, 8));
    m_pOk->setGeometry(du.Rect(178, 51, kButtonWidth, 14));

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
