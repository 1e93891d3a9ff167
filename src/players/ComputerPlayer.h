#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "engine/FastSearch.h"
#include "engine/Search.h"
#include "platform/Event.h"
#include "players/Player.h"

// The player that chooses its own moves: the opening book first, otherwise the alpha-beta
// search on a worker thread while the UI thread keeps pumping events. The worker gets a copy
// of the position and touches nothing of Qt or of the windows; it only fills its request and
// signals searchDone.
class CComputerPlayer : public CPlayer {
public:
    // One move request; lives in MakeMove for as long as the worker runs.
    struct SearchRequest {
        CComputerPlayer* player = nullptr;
        CBoard board;      // the owner's board when the turn began
        int colour = 0;    // the side to search for
        int moveCount = 0; // the game's move count, for the phase factors and the depth cut
        CCoordinates move; // written by the worker
        bool found = false;
        SearchResult result;
    };

    // The level is the stored setting; anything outside 0..9 is clamped.
    CComputerPlayer(int colour, CBoardWnd* owner, int level);
    ~CComputerPlayer() override;
    CComputerPlayer(const CComputerPlayer&) = delete;
    CComputerPlayer& operator=(const CComputerPlayer&) = delete;

    void Abort() override;
    bool MakeMove() override;

    static int SearchThreadMain(SearchRequest* request);

    int AlphaBeta(CBoard board, int side, CCoordinates move, short ply, int alpha, int beta)
    {
        return search.AlphaBeta(board, side, move, ply, alpha, beta);
    }
    int Evaluate(const CBoard& board, int side) const { return search.Evaluate(board, side); }
    int EvaluateDiscs(const CBoard& board, int side) const { return search.EvaluateDiscs(board, side); }

    int GetDepth() const { return search.GetDepth(); }
    bool IsExactEndgame() const { return search.IsExactEndgame(); }
    bool IsSearching() const { return searchThread.joinable(); }
    // The last finished search of this player (nodes and score), for the log of a test or tool.
    const SearchResult& LastSearch() const { return lastSearch; }

    // Worker threads started by all computer players since the program began.
    static std::uint64_t SearchThreadsStarted();

private:
    // Stops and joins a running worker; its result is void from then on.
    void StopSearch();

    CFastSearch search; // the plain search's results on bitboards; depth and evaluation switch: one game's state
    std::thread searchThread;
    CEvent searchDone;
    std::atomic<bool> stopFlag{false};
    bool aborted = false;
    SearchResult lastSearch;
};
