#pragma once

#include <QString>

// The part of the main window's menu that the game controller keeps in step with the game.
// Items are addressed by command id (res/Resource.h).
class CGameMenu {
public:
    virtual ~CGameMenu() = default;
    // The item with command id `id` takes command id `newId` and the given text, in place.
    virtual void ModifyMenuItem(unsigned id, unsigned newId, const QString& text) = 0;
    // Enables the item with command id `id`, or greys it.
    virtual void EnableMenuItem(unsigned id, bool enable) = 0;
    virtual void DrawMenuBar() = 0;
};
