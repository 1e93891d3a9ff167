#pragma once

#include <QIcon>

// Makes the application's embedded files (icons, the desktop entry, the file type) available.
void InitAppResources();

// The program's icon in the sizes windows show it at.
QIcon AppIcon();
