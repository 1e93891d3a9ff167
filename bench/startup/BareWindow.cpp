// The floor for the 2D start: the least a Qt Widgets program does to show a painted window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setPalette(QColor(0x1f, 0x85, 0x33));
    window.setAutoFillBackground(true);
    window.resize(400, 460);
    window.show();
    return app.exec();
}
