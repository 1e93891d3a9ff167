/*
 * Names a player from the string table by colour.
 */
#include "players/Player.h"

#include "res/Resource.h"
#include "res/StringTable.h"

QString CPlayer::GetName() const
{
    // Read on each call, so reassigning colour changes the name.
    switch (colour) {
    case 1: return LoadString(IDS_BLACK);
    case 2: return LoadString(IDS_WHITE);
    default: return QString();
    }
}
