#include "players/HintSearch.h"

#include <utility>

#include "engine/FastSearch.h"
#include "engine/Search.h"

CHintSearch::~CHintSearch()
{
    Drop();
}

void CHintSearch::Start(const CBoard& board, int colour, int moveCount, int level, Found onFound)
{
    Drop();
    auto r = std::make_unique<Request>();
    r->board = board;
    r->board.SetView(nullptr); // the worker's copy must never reach the window
    r->board.ClearMarks(false);
    r->colour = colour;
    r->moveCount = moveCount;
    r->level = CSearch::ClampLevel(level);
    request = std::move(r);
    found = std::move(onFound);
    stop.store(false, std::memory_order_relaxed);
    done.ResetEvent();
    worker = std::thread(&CHintSearch::Run, request.get(), &stop, &done);
}

void CHintSearch::Run(Request* r, const std::atomic<bool>* stop, CEvent* done)
{
    // One thread: the hint is a side matter and should not take the cores from the game.
    const SearchResult result = FastSearchPosition(r->board, r->colour, r->moveCount, r->level, *stop, 1);
    if (!result.stopped && !result.pass) {
        r->move = result.move;
        r->found = true;
    }
    // Release order: the request is written before the UI thread sees the event.
    done->SetEvent();
}

void CHintSearch::Drop()
{
    if (worker.joinable()) {
        stop.store(true, std::memory_order_relaxed);
        // The search tests the flag at every node, so this returns at once.
        worker.join();
    }
    request.reset();
    found = nullptr;
    done.ResetEvent();
}

bool CHintSearch::Collect()
{
    if (!IsDone())
        return false;
    worker.join();
    const bool any = request->found;
    const CCoordinates move = request->move;
    Found callback = std::move(found);
    request.reset();
    found = nullptr;
    done.ResetEvent();
    if (!any || !callback)
        return false;
    callback(move);
    return true;
}

const CBoard& CHintSearch::SearchedBoard() const
{
    static const CBoard none;
    return request ? request->board : none;
}

int CHintSearch::SearchedColour() const
{
    return request ? request->colour : 0;
}
