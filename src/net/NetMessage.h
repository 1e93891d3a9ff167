#pragma once

#include <cstdint>

#include "model/Coordinates.h"
#include "players/PositionRecord.h"

class CArchive;

// What a message between two copies of the program says.
enum NetMessageKind : std::int32_t {
    MSG_MOVE = 0,            // the sender's side played m_move
    MSG_WITHDRAW = 1,        // the sender withdrew a move: go back to m_position
    MSG_REFUSED = 2,         // the server already has a partner
    MSG_PASS = 3,            // the sender's side passed
    MSG_READY_QUERY = 4,     // are you waiting for my move?
    MSG_READY = 5,           // yes
    MSG_NOT_READY = 6,       // no, ask again
    MSG_SYNC = 7,            // the server's position; m_move.x = the server's network-player slot
    MSG_GAME_OVER = 8,       // the game is over once m_move is played
    MSG_NO_ONE_CAN_MOVE = 9, // neither side can move
};

// The one record the two copies exchange. On the wire: x, y, the flag byte and the kind
// (32 bits), then, for a withdrawal or the synchronisation only, the position: side to move,
// move count (16 bits each) and 64 cells of 32 bits, x outer. Little-endian, no framing.
class CNetMessage {
public:
    static constexpr int kHeaderSize = 7;
    static constexpr int kPositionSize = 260;

    CNetMessage() = default;
    explicit CNetMessage(std::int32_t kind) : m_nKind(kind) {}
    virtual ~CNetMessage() = default;

    // Storing writes the record; loading reads the header, then the position when the kind
    // read carries one (otherwise m_position keeps what it held). Archive failures throw
    // CFileException.
    virtual void Serialize(CArchive& ar);

    static bool CarriesPosition(std::int32_t kind) { return kind == MSG_WITHDRAW || kind == MSG_SYNC; }
    // The encoded length of a message of this kind: 7 or 267 bytes.
    static int EncodedSize(std::int32_t kind) { return kHeaderSize + (CarriesPosition(kind) ? kPositionSize : 0); }
    static bool IsKnownKind(std::int32_t kind) { return kind >= MSG_MOVE && kind <= MSG_NO_ONE_CAN_MOVE; }

    // Whether m_position can be played on: side 0 or 1, a move count of -4..60 (a game from an
    // edited position counts its discs - 4) and cells that are empty, Black, White or marked.
    bool HasPlayablePosition() const;

    std::int32_t m_nKind = MSG_MOVE;
    bool m_bHumanPassed = false;
    CPositionRecord m_position;
    CCoordinates m_move;
};
