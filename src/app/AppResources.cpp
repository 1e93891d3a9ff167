#include "app/AppResources.h"

#include <QString>

void InitAppResources()
{
    Q_INIT_RESOURCE(tessaro_app_resources);
}

QIcon AppIcon()
{
    InitAppResources();
    // Small sizes only: every size a window's icon has is sent to the window system at start.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/tessaro/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
