#pragma once

// A game controller's surroundings for the targets that start real games: a log and a menu
// that keep nothing, and a computer player that plays the first legal square it finds and
// checks the board at every turn.

#include <memory>

#include "boardwnd/BoardWnd.h"
#include "players/GameLog.h"
#include "players/GameMenu.h"
#include "players/Player.h"
#include "players/PlayerFactory.h"

#include "FuzzCheck.h"

namespace fuzz {

// A full game never needs more turns than squares and one pass for each.
constexpr int kMaxTurns = 2 * 64 + 2;

class CNullLog : public CGameLog {
public:
    void AddLine(const QString&) override { ++lines; }
    void ResetContent() override {}
    int lines = 0;
};

class CNullMenu : public CGameMenu {
public:
    void ModifyMenuItem(unsigned, unsigned, const QString&) override {}
    void EnableMenuItem(unsigned, bool) override {}
    void DrawMenuBar() override {}
};

class CFirstMovePlayer : public CPlayer {
public:
    CFirstMovePlayer(int colour, CBoardWnd* owner, int& turns) : CPlayer(colour, owner), turns(turns) {}
    void Abort() override {}
    bool MakeMove() override
    {
        FUZZ_CHECK(++turns <= kMaxTurns);
        CBoard& board = owner->Board();
        FUZZ_CHECK(RingIntact(board));
        FUZZ_CHECK(FieldHoldsOnly(board, true));
        board.ClearMarks(false);
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const CCoordinates square(x, y);
                if (board.IsLegalMove(square, colour)) {
                    board.SetCell(square, CELL_AVAILABLE);
                    FUZZ_CHECK(owner->PlayMove(square, colour));
                    return true;
                }
            }
        return false;
    }

private:
    int& turns;
};

class CFirstMoveFactory : public CPlayerFactory {
public:
    std::unique_ptr<CPlayer> CreateComputerPlayer(int colour, CBoardWnd* owner, int) override
    {
        return std::make_unique<CFirstMovePlayer>(colour, owner, turns);
    }
    int turns = 0; // of every player made here, since the last reset
};

} // namespace fuzz
