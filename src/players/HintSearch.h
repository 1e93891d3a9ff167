#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "model/Board.h"
#include "platform/Event.h"

// The move the computer would choose in a position, looked for on a worker thread so that
// the window stays responsive meanwhile. It is the choice a fresh computer player of that
// level makes at its first request, without the opening book. The worker has its own copy of
// the board and touches nothing of Qt or the windows: it fills its request and signals its
// done event, which wakes the UI loop; the UI thread then collects the result.
class CHintSearch {
public:
    using Found = std::function<void(CCoordinates move)>;

    CHintSearch() = default;
    ~CHintSearch();
    CHintSearch(const CHintSearch&) = delete;
    CHintSearch& operator=(const CHintSearch&) = delete;

    // Drops a search that still runs, then starts one for colour on a copy of board (move
    // marks count as empty squares). found runs on the UI thread from Collect, and only if
    // the side has a move and the search was not dropped first.
    void Start(const CBoard& board, int colour, int moveCount, int level, Found found);
    // ready runs on the UI thread once a search has finished (from its done event); Collect
    // then hands the result on. Set it while no search runs.
    void SetReady(std::function<void()> ready) { done.SetNotify(std::move(ready)); }
    // Stops and forgets a running search; its result is never handed on.
    void Drop();
    // Hands on a finished result, once. False while the search runs or when there is none.
    bool Collect();

    bool IsRunning() const { return request != nullptr; }
    bool IsDone() const { return request && done.IsSet(); }
    // What the running search was asked about.
    const CBoard& SearchedBoard() const;
    int SearchedColour() const;

private:
    struct Request {
        CBoard board;
        int colour = 0;
        int moveCount = 0;
        int level = 0;
        CCoordinates move; // written by the worker
        bool found = false;
    };

    static void Run(Request* request, const std::atomic<bool>* stop, CEvent* done);

    std::unique_ptr<Request> request;
    Found found;
    std::thread worker;
    std::atomic<bool> stop{false};
    CEvent done;
};
