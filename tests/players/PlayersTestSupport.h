#pragma once

// Fakes around the game controller: a board window that draws nothing, the menu, the log,
// message boxes, and a script that plays the humans' clicks from inside their waits.

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "boardwnd/BoardWnd.h"
#include "support/BoardPictures.h"
#include "support/TestBoardWnd.h"
#include "support/ScriptedPrompt.h"
#include "players/GameController.h"
#include "players/GameLog.h"
#include "players/GameMenu.h"
#include "res/Resource.h"

// The Game drop-down and Undo Move, by command id, as the main window's menu bar holds them.
class CFakeMenu : public CGameMenu {
public:
    void ModifyMenuItem(unsigned id, unsigned newId, const QString& text) override
    {
        if (!texts.count(id)) {
            errors << QString("no item %1").arg(id);
            return;
        }
        const bool on = enabled[id];
        texts.erase(id);
        enabled.erase(id);
        texts[newId] = text;
        enabled[newId] = on;
    }
    void EnableMenuItem(unsigned id, bool enable) override
    {
        if (!texts.count(id))
            errors << QString("no item %1").arg(id);
        enabled[id] = enable;
    }
    void DrawMenuBar() override { ++draws; }

    bool Has(unsigned id) const { return texts.count(id) != 0; }
    bool Enabled(unsigned id) const { return enabled.count(id) && enabled.at(id); }
    QString Text(unsigned id) const { return Has(id) ? texts.at(id) : QString(); }
    bool Idle() const
    {
        return Has(ID_NEW_GAME) && !Has(ID_STOP_PLAYING) && Text(ID_NEW_GAME) == "New Game" && Enabled(ID_NEW_GAME) &&
               Enabled(ID_PLAY_LAYOUT) && !Enabled(ID_UNDO_MOVE);
    }
    bool Playing() const
    {
        return Has(ID_STOP_PLAYING) && !Has(ID_NEW_GAME) && Text(ID_STOP_PLAYING) == "Stop Playing" &&
               Enabled(ID_STOP_PLAYING) && !Enabled(ID_PLAY_LAYOUT);
    }

    std::map<unsigned, QString> texts = {
        {ID_NEW_GAME, "New Game"}, {ID_PLAY_LAYOUT, "Play &Layout..."}, {ID_UNDO_MOVE, "&Undo Move"}};
    std::map<unsigned, bool> enabled = {{ID_NEW_GAME, true}, {ID_PLAY_LAYOUT, true}, {ID_UNDO_MOVE, false}};
    QStringList errors;
    int draws = 0;
};

// Newest line first, as the list shows it.
class CFakeLog : public CGameLog {
public:
    void AddLine(const QString& text) override { lines.prepend(text); }
    void ResetContent() override
    {
        lines.clear();
        ++resets;
    }
    QStringList lines;
    int resets = 0;
};

// The controller with its fields in reach and a layout file "chosen" in the file dialog.
class CTestController : public CGameController {
public:
    using CGameController::CreatePlayers;
    using CGameController::DeletePlayers;
    using CGameController::m_bClosing;
    using CGameController::m_bEditing;
    using CGameController::m_bInterrupt;
    using CGameController::m_nMoveCount;
    using CGameController::m_nSideToMove;
    using CGameController::m_nWhoBegins;
    using CGameController::m_playersSettings;
    using CGameController::m_pPlayers;
    using CGameController::m_undoPoint;

    bool AskLayoutFile(QString& path, bool save) override
    {
        ++asked;
        askedToSave = save;
        if (layoutPath.isEmpty())
            return false;
        path = layoutPath;
        return true;
    }
    int EstablishNetworkPlayer(short slot, int colour, short& sideToMove) override
    {
        return network ? network(slot, colour, sideToMove)
                       : CGameController::EstablishNetworkPlayer(slot, colour, sideToMove);
    }

    // Who is to move, and whether a click is taken, each time the turn hook is told.
    void OnTurnChanged() override { turns.push_back({m_nSideToMove, AcceptsClick()}); }

    QString layoutPath;
    std::vector<std::pair<short, bool>> turns;
    int asked = 0;
    bool askedToSave = false;
    std::function<int(short, int, short&)> network;
};

// Runs the next step whenever the player to move waits for a click. A script that runs out,
// or a game that never gets to the next step, stops the game so that a test cannot hang.
class CScript : public QObject {
public:
    explicit CScript(CTestController& controller) : controller(controller)
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { Step(); });
        timer.start();
        watchdog.setSingleShot(true);
        watchdog.setInterval(20000);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            stuck = true;
            this->controller.StopPlaying();
        });
        watchdog.start();
    }
    CScript& Then(std::function<void()> step)
    {
        steps.push_back(std::move(step));
        return *this;
    }
    bool Done() const { return steps.empty() && !ranOut && !stuck; }

    bool ranOut = false, stuck = false;

private:
    void Step()
    {
        if (!controller.AcceptsClick() || controller.m_bInterrupt || controller.HasPendingReason())
            return;
        if (steps.empty()) {
            ranOut = true;
            controller.StopPlaying();
            return;
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
    }

    CTestController& controller;
    std::deque<std::function<void()>> steps;
    QTimer timer, watchdog;
};
