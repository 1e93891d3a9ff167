#include "app/GLWaitDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>

#include "res/Resource.h"
#include "res/StringTable.h"

CGLWaitDialog::CGLWaitDialog(const QIcon& icon, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(LoadString(IDS_APP_NAME));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    auto* picture = new QLabel(this);
    picture->setPixmap(icon.pixmap(32, 32));
    m_pText = new QLabel(LoadString(IDS_GL_WAIT), this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addSpacing(8);
    layout->addWidget(m_pText);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CGLWaitDialog::ShowNow()
{
    // The main window is not on screen yet: centre the box on the screen instead.
    adjustSize();
    if (const QScreen* const screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    repaint();
    // Let the window system map and draw it before the caller goes on working.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
