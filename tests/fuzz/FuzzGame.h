#pragma once

// A game controller's surroundings for the targets that start real games: a log and a menu
// that keep nothing, message boxes answered No, and a hand for the human players that clicks
// the first marked square at each of their turns and checks the board each time. Humans,
// not computer players: those would have the opening book built at every new game.

#include <functional>

#include <QTimer>

#include "boardwnd/BoardWnd.h"
#include "platform/Prompt.h"
#include "players/GameController.h"
#include "players/GameLog.h"
#include "players/GameMenu.h"

#include "FuzzCheck.h"

namespace fuzz {

// A full game never needs more turns than squares and one pass for each.
constexpr int kMaxTurns = 2 * 64 + 2;

class CNullLog : public CGameLog {
public:
    void AddLine(const QString&) override {}
    void ResetContent() override {}
};

class CNullMenu : public CGameMenu {
public:
    void ModifyMenuItem(unsigned, unsigned, const QString&) override {}
    void EnableMenuItem(unsigned, bool) override {}
    void DrawMenuBar() override {}
};

class CNoPrompt : public CPrompt {
public:
    QMessageBox::StandardButton MessageBox(QWidget*, const QString&, QMessageBox::StandardButtons,
                                           QMessageBox::Icon) override
    {
        return QMessageBox::No;
    }
};

// Runs at every turn of the event loop while a game is on.
class CClicker {
public:
    CClicker(CGameController& game, CBoardWnd& wnd) : game(game), wnd(wnd)
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
    }

    // Clicks until stopAfter clicks are made, then stops the game as Stop Playing does;
    // undoFirst takes the first click back at once with Undo Move.
    void Start(int stopAfter, bool undoFirst = false)
    {
        this->stopAfter = stopAfter;
        this->undoFirst = undoFirst;
        clicks = 0;
        stopped = false;
        timer.start();
    }
    void Stop() { timer.stop(); }

    std::function<void()> onTick;
    int clicks = 0;

private:
    void Tick()
    {
        if (onTick)
            onTick();
        if (!game.AcceptsClick())
            return;
        const CBoard& board = wnd.Board();
        FUZZ_CHECK(RingIntact(board));
        FUZZ_CHECK(FieldHoldsOnly(board, true));
        if (clicks >= stopAfter) {
            if (!stopped)
                game.StopPlaying();
            stopped = true;
            return;
        }
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const CCoordinates square(x, y);
                if (board.GetCell(square) != CELL_AVAILABLE)
                    continue;
                FUZZ_CHECK(++clicks <= kMaxTurns);
                game.SquareClicked(square);
                if (undoFirst && clicks == 1)
                    game.UndoMove();
                return;
            }
    }

    CGameController& game;
    CBoardWnd& wnd;
    QTimer timer;
    int stopAfter = kMaxTurns;
    bool undoFirst = false;
    bool stopped = false;
};

} // namespace fuzz
