#include <QApplication>

#include "app/GameApp.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CGameApp theApp;
    theApp.InitInstance(QApplication::arguments());
    return 0;
}
