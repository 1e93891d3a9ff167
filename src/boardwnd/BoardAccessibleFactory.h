#pragma once

#include <QAccessible>

// For QAccessible::installFactory: the board window's accessible table, nothing for the rest.
QAccessibleInterface* CreateBoardAccessible(const QString& key, QObject* object);
