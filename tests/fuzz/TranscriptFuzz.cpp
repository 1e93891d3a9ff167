// Text pasted as a game: whatever Parse accepts is a playable game whose own written forms
// read back to the same game.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/Transcript.h"

#include "FuzzCheck.h"

namespace {

bool SameGame(const CTranscript::Game& a, const CTranscript::Game& b)
{
    return CTranscript::SameDiscs(a.board, b.board) && a.colour == b.colour && a.moves == b.moves &&
           a.movers == b.movers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CTranscript::Game game;
    const CTranscript::Result result = CTranscript::Parse(text, game);
    if (!result.Ok()) {
        if (result.error == CTranscript::IllegalMove) {
            FUZZ_CHECK(result.moveNumber >= 1);
            FUZZ_CHECK(result.square.x >= 1 && result.square.x <= 8 && result.square.y >= 1 && result.square.y <= 8);
        }
        return 0;
    }

    FUZZ_CHECK(fuzz::RingIntact(game.board));
    FUZZ_CHECK(fuzz::FieldHoldsOnly(game.board, false));
    FUZZ_CHECK(game.colour == CELL_BLACK || game.colour == CELL_WHITE);
    FUZZ_CHECK(game.movers.size() == game.moves.size());
    // Two letters per move at the very least: a move list cannot outgrow its text.
    FUZZ_CHECK(game.moves.size() <= size / 2);
    FUZZ_CHECK(game.moves.size() <= 60);

    if (!game.moves.empty()) {
        CBoard board;
        int colour = CELL_BLACK;
        std::vector<int> movers;
        FUZZ_CHECK(CTranscript::Replay(game.moves, board, colour, nullptr, &movers));
        FUZZ_CHECK(CTranscript::SameDiscs(board, game.board));
        FUZZ_CHECK(colour == game.colour);
        FUZZ_CHECK(movers == game.movers);

        CTranscript::Game again;
        FUZZ_CHECK(CTranscript::Parse(CTranscript::FormatMoves(game.moves), again).Ok());
        FUZZ_CHECK(SameGame(again, game));
    }

    // The position as written reads back as the same position, without its moves.
    CTranscript::Game position;
    FUZZ_CHECK(CTranscript::Parse(CTranscript::FormatPosition(game.board, game.colour), position).Ok());
    FUZZ_CHECK(CTranscript::SameDiscs(position.board, game.board));
    FUZZ_CHECK(position.colour == game.colour);
    FUZZ_CHECK(position.moves.empty());
    return 0;
}
