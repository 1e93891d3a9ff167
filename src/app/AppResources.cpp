#include "app/AppResources.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

void InitAppResources()
{
    Q_INIT_RESOURCE(tessaro_app_resources);
}

QIcon AppIcon()
{
    InitAppResources();
    // Small sizes only: every size a window's icon has is sent to the window system at start.
    // Read as PNG outright: finding the format out would load every image plugin there is.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/tessaro/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
