// The floor for the 3D start: the least a Qt program does to show a window drawn by OpenGL.
#include <QApplication>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

struct Scene : QOpenGLWidget, QOpenGLFunctions {
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glClearColor(12 / 255.f, 12 / 255.f, 50 / 255.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Scene window;
    window.resize(400, 460);
    window.show();
    return app.exec();
}
