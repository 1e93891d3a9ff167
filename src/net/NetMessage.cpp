/*
 * Converts a message to and from its wire form and checks a received position's value ranges.
 * Loading only decodes; HasPlayablePosition is a separate call, made after it.
 */
#include "net/NetMessage.h"

#include "model/Board.h"
#include "platform/Archive.h"

void CNetMessage::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_move.x << m_move.y << static_cast<std::uint8_t>(m_bHumanPassed ? 1 : 0) << m_nKind;
        if (CarriesPosition(m_nKind))
            m_position.Serialize(ar);
        return;
    }
    std::int8_t x = 0, y = 0;
    std::uint8_t flag = 0;
    std::int32_t kind = 0;
    // The header goes into locals, so a failure here leaves the message unchanged.
    ar >> x >> y >> flag >> kind;
    m_move = CCoordinates(x, y);
    // A sender writes 0 or 1; anything but 1 reads as false.
    m_bHumanPassed = flag == 1;
    m_nKind = kind;
    if (CarriesPosition(kind))
        m_position.Serialize(ar);
}

bool CNetMessage::HasPlayablePosition() const
{
    const CPositionRecord& p = m_position;
    if (p.m_nSideToMove != 0 && p.m_nSideToMove != 1)
        return false;
    if (p.m_nMoveCount < -4 || p.m_nMoveCount > 60)
        return false;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            // Move marks are let through here, while half-turned discs and borders are refused.
            const int v = p.m_board.GetCell(CCoordinates(x, y));
            if (v != CELL_EMPTY && v != CELL_BLACK && v != CELL_WHITE && v != CELL_AVAILABLE)
                return false;
        }
    return true;
}
