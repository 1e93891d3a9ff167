#include <QApplication>
#include <QSurfaceFormat>

#include "app/GameApp.h"
#include "render/GLBoardWnd.h"

int main(int argc, char** argv)
{
    // The 3D view's context is made from the default format, which must be set first.
    QSurfaceFormat::setDefaultFormat(CGLBoardWnd::DefaultSurfaceFormat());
    QApplication app(argc, argv);
    CGameApp theApp;
    theApp.InitInstance(QApplication::arguments());
    return 0;
}
