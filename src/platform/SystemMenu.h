#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// The window's own menu (the one behind its icon), where the window system lets a program add
// to it. On the others the functions do nothing.
namespace SystemMenu {

// Appends a separator and an item with this command id; false where the window system has no
// such menu for programs to add to.
bool AppendItem(QWidget* window, unsigned id, const QString& text);

// The command id of a system-menu choice carried by this native message, 0 for any other
// message.
unsigned CommandOf(const QByteArray& eventType, void* message);

} // namespace SystemMenu
