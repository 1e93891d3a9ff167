/*
 * Turns games into text and text back into games. Parse first tries the text as a position and
 * only then as a move list, which it checks by replaying it from the normal start. Both routes
 * build a local board and write the caller's Game only at the end, so failed input leaves it
 * untouched. Replay settles passes through SideToMove, so a move list never names them.
 */
#include "model/Transcript.h"

#include <utility>

namespace {

constexpr std::size_t kSquares = 64;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// What may stand between two moves of a list.
bool IsMoveSeparator(char c)
{
    return IsBlank(c) || c == ',' || c == ';' || c == '-';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int DiscOf(int cell)
{
    return cell == CELL_BLACK || cell == CELL_WHITE ? cell : CELL_EMPTY;
}

// The position form: 64 squares and the side, white space anywhere.
bool ParsePosition(std::string_view text, CTranscript::Game& game, CTranscript::Result& result)
{
    std::string packed;
    packed.reserve(kSquares + 1);
    for (const char c : text) {
        if (IsBlank(c))
            continue;
        // A 66th character rules the position form out, so a long text is not copied to its end.
        if (packed.size() == kSquares + 1)
            return false;
        packed += Lower(c);
    }
    if (packed.size() != kSquares + 1)
        return false;
    CBoard board;
    board.SetInitial(-1);
    int discs = 0;
    for (std::size_t i = 0; i < kSquares; ++i) {
        const char c = packed[i];
        // Index 10 gives column 3, row 2, the square C2.
        const CCoordinates square(static_cast<int>(i % 8) + 1, static_cast<int>(i / 8) + 1);
        if (c == 'x')
            board.SetCell(square, CELL_BLACK);
        else if (c == 'o')
            board.SetCell(square, CELL_WHITE);
        else if (c != '-')
            return false;
        discs += c != '-';
    }
    const char side = packed[kSquares];
    if (side != 'x' && side != 'o')
        return false;
    if (discs < 4) {
        // True means the form was recognised: Parse then reports this error and does not try the
        // text as moves.
        result.error = CTranscript::TooFewDiscs;
        return true;
    }
    game.board = board;
    game.colour = side == 'x' ? CELL_BLACK : CELL_WHITE;
    game.moves.clear();
    game.movers.clear();
    return true;
}

} // namespace

std::string CTranscript::FormatMoves(const std::vector<CCoordinates>& moves)
{
    std::string out;
    out.reserve(2 * moves.size());
    for (const CCoordinates m : moves) {
        // The square (6,5) becomes "f5".
        out += static_cast<char>('a' + m.x - 1);
        out += static_cast<char>('0' + m.y);
    }
    return out;
}

std::string CTranscript::FormatPosition(const CBoard& board, int colour)
{
    std::string out;
    out.reserve(kSquares + 2);
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const int v = DiscOf(board.GetCell(CCoordinates(x, y)));
            out += v == CELL_BLACK ? 'X' : v == CELL_WHITE ? 'O' : '-';
        }
    out += ' ';
    out += colour == CELL_WHITE ? 'O' : 'X';
    return out;
}

CTranscript::Result CTranscript::Parse(std::string_view text, Game& game)
{
    Result result;
    if (ParsePosition(text, game, result))
        return result;

    std::vector<CCoordinates> moves;
    bool pendingColumn = false;
    int column = 0;
    bool anything = false;
    for (const char raw : text) {
        // Separators are skipped only before a letter; once a column is pending, a comma or dash
        // counts as a bad digit.
        if (!pendingColumn && IsMoveSeparator(raw))
            continue;
        anything = true;
        const char c = Lower(raw);
        if (!pendingColumn) {
            if (c < 'a' || c > 'h') {
                result.error = Unrecognised;
                return result;
            }
            column = c - 'a' + 1;
            pendingColumn = true;
            continue;
        }
        // A letter and its digit may be written apart: "f 5".
        if (IsBlank(raw))
            continue;
        if (c < '1' || c > '8') {
            result.error = Unrecognised;
            return result;
        }
        moves.emplace_back(column, c - '0');
        pendingColumn = false;
    }
    // The text ended after a letter, as in "f5d".
    if (pendingColumn) {
        result.error = Unrecognised;
        return result;
    }
    if (!anything) {
        result.error = Empty;
        return result;
    }

    CBoard board;
    int colour = CELL_BLACK;
    std::size_t failed = 0;
    std::vector<int> movers;
    if (!Replay(moves, board, colour, &failed, &movers)) {
        result.error = IllegalMove;
        // failed counts from 0, so an illegal first move is reported as move 1.
        result.moveNumber = failed + 1;
        result.square = moves[failed];
        return result;
    }
    game.board = board;
    game.colour = colour;
    game.moves = std::move(moves);
    game.movers = std::move(movers);
    return result;
}

bool CTranscript::Replay(const std::vector<CCoordinates>& moves, CBoard& board, int& colour, std::size_t* failed,
                         std::vector<int>* movers)
{
    CBoard b;
    b.SetInitial(0);
    int side = CELL_BLACK;
    std::vector<int> who;
    who.reserve(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const CCoordinates m = moves[i];
        // side is only whose turn is due; a pass is resolved here, on the position before the
        // move.
        side = SideToMove(b, side);
        const bool onBoard = m.x >= 1 && m.x <= 8 && m.y >= 1 && m.y <= 8;
        // The range test comes first, because a coordinate outside the 10 x 10 cells must not
        // reach the board.
        if (!onBoard || !b.IsLegalMove(m, side)) {
            if (failed)
                *failed = i;
            return false;
        }
        b.SetCell(m, side);
        b.Flip(m, side, FLIP_APPLY);
        who.push_back(side);
        // Black is 1 and White 2, so 3 - side is the other one.
        side = 3 - side;
    }
    board = b;
    // Resolved once more, since the side due after the last move may have to pass.
    colour = SideToMove(b, side);
    if (movers)
        *movers = std::move(who);
    return true;
}

int CTranscript::SideToMove(const CBoard& board, int colour)
{
    // When neither side can move, colour comes back unchanged, so the result alone does not show
    // that the game is over.
    if (board.CountMoves(colour) == 0 && board.CountMoves(3 - colour) != 0)
        return 3 - colour;
    return colour;
}

bool CTranscript::SameDiscs(const CBoard& a, const CBoard& b)
{
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (DiscOf(a.GetCell(CCoordinates(x, y))) != DiscOf(b.GetCell(CCoordinates(x, y))))
                return false;
    return true;
}
