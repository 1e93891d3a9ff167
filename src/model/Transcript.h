#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/Board.h"

// A game as text, both ways. Two forms are written and read:
//   - the moves from the normal start in the usual lower-case notation, one letter and one
//     digit each, without separators ("f5d6c3"); a side without a move passes silently;
//   - a position: 64 squares, row 1 first and A to H within a row ("-" empty, "X" Black,
//     "O" White), a space and "X" or "O" for the side to move.
// Reading is lenient about case, white space, commas, semicolons and dashes between moves,
// and line breaks inside a position.
class CTranscript {
public:
    enum Error {
        None,
        Empty,        // nothing but separators
        Unrecognised, // neither form
        IllegalMove,  // a move list with a move that cannot be played where it stands
        TooFewDiscs,  // a position that no game reaches: fewer than the four discs of a start
    };

    struct Game {
        CBoard board;                    // the position to play on, discs only
        int colour = CELL_BLACK;         // the side to move
        std::vector<CCoordinates> moves; // the moves from the start that led there; empty for a position
        std::vector<int> movers;         // who played each of them
    };

    struct Result {
        Error error = None;
        std::size_t moveNumber = 0; // IllegalMove: which move, counted from 1
        CCoordinates square;        // IllegalMove: its square
        bool Ok() const { return error == None; }
    };

    static std::string FormatMoves(const std::vector<CCoordinates>& moves);
    // Squares other than a disc (move marks, anything unknown) are written as empty.
    static std::string FormatPosition(const CBoard& board, int colour);

    // Fills game only when the text is a playable game or position.
    static Result Parse(std::string_view text, Game& game);

    // Plays the moves from the normal start, a side without a legal move passing first. On
    // success board holds the position and colour the side to move (see SideToMove); on the
    // first move that is not legal it returns false with its index in *failed.
    static bool Replay(const std::vector<CCoordinates>& moves, CBoard& board, int& colour,
                       std::size_t* failed = nullptr, std::vector<int>* movers = nullptr);

    // The side that moves next when colour is due: colour, unless it has no legal move and
    // the other side has one.
    static int SideToMove(const CBoard& board, int colour);

    // The same position as far as the discs go: move marks count as empty squares.
    static bool SameDiscs(const CBoard& a, const CBoard& b);
};
