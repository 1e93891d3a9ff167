#pragma once

#include <cstdint>

#include "model/Board.h"

// A position with its game context: the undo point, and the payload of the network
// synchronisation and withdrawal.
class CPositionRecord {
public:
    CPositionRecord() = default;
    CPositionRecord(short moveCount, short sideToMove, const CBoard& board)
        : m_nMoveCount(moveCount), m_nSideToMove(sideToMove), m_board(board)
    {}
    CPositionRecord(const CPositionRecord&) = default;
    CPositionRecord& operator=(const CPositionRecord&) = default;
    virtual ~CPositionRecord() = default;

    // Side to move, move count, then the board's archive form. Ar offers IsStoring() and
    // operator<< / operator>> for std::int16_t and std::int32_t.
    template<class Ar> void Serialize(Ar& ar)
    {
        if (ar.IsStoring()) {
            ar << static_cast<std::int16_t>(m_nSideToMove) << static_cast<std::int16_t>(m_nMoveCount);
        } else {
            std::int16_t side = 0, count = 0;
            ar >> side >> count;
            m_nSideToMove = side;
            m_nMoveCount = count;
        }
        m_board.Serialize(ar);
    }

    short m_nMoveCount = 0;
    short m_nSideToMove = 0;
    CBoard m_board; // a new record holds the normal initial position
};
