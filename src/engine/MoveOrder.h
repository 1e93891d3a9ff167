#pragma once

#include "model/Coordinates.h"

// The static move order every search node tries: corners, edges, the ring next to the edges,
// then the inner squares. The four centre squares are never candidates. The plain search and
// the bitboard kernel walk this one table, so both visit the same nodes in the same order.
inline constexpr int kMoveOrderCount = 60;
inline constexpr CCoordinates kMoveOrder[kMoveOrderCount] = {
    {1, 1}, {8, 1}, {1, 8}, {8, 8}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {8, 2}, {8, 3},
    {8, 4}, {8, 5}, {8, 6}, {8, 7}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {2, 8}, {3, 8},
    {4, 8}, {5, 8}, {6, 8}, {7, 8}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {7, 2}, {7, 3},
    {7, 4}, {7, 5}, {7, 6}, {7, 7}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {3, 7}, {4, 7}, {5, 7}, {6, 7},
    {3, 3}, {4, 3}, {5, 3}, {6, 3}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {3, 4}, {3, 5}, {6, 4}, {6, 5},
};
