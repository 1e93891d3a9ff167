#include "players/ComputerPlayer.h"

#include "boardwnd/BoardWnd.h"
#include "platform/Pump.h"
#include "platform/WaitCursor.h"

namespace {

std::atomic<std::uint64_t> g_threadsStarted{0};

} // namespace

CComputerPlayer::CComputerPlayer(int colour, CBoardWnd* owner, int level)
    : CPlayer(colour, owner), search(CSearch::ClampLevel(level))
{
    // The deeper searches take the moves best guess first and share the work among a few
    // cores; the shallow ones end before that would pay. The move and the score are the same
    // either way.
    search.SetThreads(CFastSearch::DefaultThreads(), 6);
    search.SetFreeOrder(true);
}

CComputerPlayer::~CComputerPlayer()
{
    StopSearch();
}

std::uint64_t CComputerPlayer::SearchThreadsStarted()
{
    return g_threadsStarted.load();
}

int CComputerPlayer::SearchThreadMain(SearchRequest* request)
{
    CComputerPlayer* const player = request->player;
    request->result = player->search.Search(request->board, request->colour, request->moveCount, player->stopFlag);
    if (!request->result.stopped && !request->result.pass) {
        request->move = request->result.move;
        request->found = true;
    }
    // Release order: the request's fields are written before MakeMove sees the event.
    player->searchDone.SetEvent();
    return 0;
}

void CComputerPlayer::StopSearch()
{
    if (!searchThread.joinable())
        return;
    stopFlag.store(true, std::memory_order_relaxed);
    // The worker tests the flag at every node, so this returns after at most one evaluation.
    searchThread.join();
    aborted = true;
}

void CComputerPlayer::Abort()
{
    if (!searchThread.joinable())
        return;
    StopSearch();
    searchDone.SetEvent();
}

bool CComputerPlayer::MakeMove()
{
    CWaitCursor wait; // for the whole turn, book move or search
    if (!owner)
        return false;

    CCoordinates move;
    if (!owner->FindBookMove(&move)) {
        SearchRequest request;
        request.player = this;
        request.board = owner->Board();
        request.board.SetView(nullptr); // the worker's copy must never reach the window
        request.colour = colour;
        request.moveCount = owner->GetMoveCount();
        // Cut the depth here, on the UI thread, so that GetDepth tells the truth during the wait.
        search.CutDepth(request.moveCount);

        aborted = false;
        stopFlag.store(false, std::memory_order_relaxed);
        searchDone.ResetEvent();
        searchThread = std::thread(&CComputerPlayer::SearchThreadMain, &request);
        ++g_threadsStarted;

        if (!WaitPumping(searchDone, true)) {
            // The application is quitting: the worker must not outlive the request.
            StopSearch();
        }
        if (searchThread.joinable())
            searchThread.join();
        if (aborted)
            return true; // Abort ran: the turn ends with nothing played
        lastSearch = request.result;
        if (!request.found)
            return false; // a pass
        move = request.move;
    }

    owner->Board().SetCell(move, CELL_AVAILABLE);
    owner->PlayMove(move, colour);
    return true;
}
