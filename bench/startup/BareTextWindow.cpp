// Not a floor the goals are set in, but what text costs: the bare window with one line of it, so
// that the font system starts (fontconfig's configuration, a face loaded, glyphs rendered).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Tessaro"));
    window.setPalette(QColor(0x1f, 0x85, 0x33));
    window.setAutoFillBackground(true);
    window.resize(400, 460);
    window.show();
    return app.exec();
}
