#pragma once

// How setting up a network player's connection ended.
enum SetupResult : int {
    SetupFailed = 0,
    SetupDone = 1,
    SetupDoneSwap = 2, // connected, and the two players must change slots
    SetupCancelled = 3,
};
