// Bytes as a layout file, started as a game the way Play Layout does it: read from a file by
// the game controller, then played for a move of each side.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "players/GameController.h"
#include "support/TestBoardWnd.h"

#include "FuzzGame.h"

namespace {

using namespace fuzz;

class CLayoutGame : public CGameController {
public:
    CLayoutGame()
    {
        SetBoardWnd(&wnd);
        SetGameLog(&log);
        SetGameMenu(&menu);
        SetServices(CServices{.prompt = &prompt});
        m_playersSettings.SetValues(KIND_HUMAN, KIND_HUMAN, 0, 0, 0);
    }
    ~CLayoutGame() override { SetBoardWnd(nullptr); }

    QString path;
    bool started = false;
    short side = NoSide;
    short moveCount = 0;
    CBoard startBoard;
    CTestBoardWnd wnd;
    CNullLog log;
    CNullMenu menu;
    CNoPrompt prompt;
    CClicker clicker{*this, wnd};

protected:
    bool AskLayoutFile(QString& out, bool) override
    {
        out = path;
        return true;
    }
    void OnGameStarting(int) override
    {
        started = true;
        side = m_nSideToMove;
        moveCount = m_nMoveCount;
        startBoard = wnd.Board();
    }
};

std::unique_ptr<QApplication> g_app;
std::unique_ptr<QTemporaryDir> g_dir;
std::unique_ptr<CLayoutGame> g_game;
std::string g_file;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = std::make_unique<QApplication>(*argc, *argv);
    // Memory-backed where the system has it: one small file is written per input.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tessaro-fuzz-XXXXXX")
                                                                   : QDir::tempPath() + "/tessaro-fuzz-XXXXXX";
    g_dir = std::make_unique<QTemporaryDir>(base);
    g_file = (g_dir->path() + "/layout.tes").toStdString();
    g_game = std::make_unique<CLayoutGame>();
    g_game->path = QString::fromStdString(g_file);
    std::atexit([] {
        g_game.reset();
        g_dir.reset();
        g_app.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int fd = ::open(g_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    FUZZ_CHECK(fd >= 0);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        FUZZ_CHECK(n > 0);
        done += std::size_t(n);
    }
    ::close(fd);

    CLayoutGame& game = *g_game;
    // Every input starts from what a fresh window shows.
    game.wnd.Board().SetInitial(0);
    game.started = false;
    // The start is what is under test: a move of each side on it, then the user stops.
    game.clicker.Start(2);
    game.PlayGame(StartFromFile);
    game.clicker.Stop();
    FUZZ_CHECK(game.started);

    const CBoard& board = game.startBoard;
    FUZZ_CHECK(fuzz::RingIntact(board));
    FUZZ_CHECK(fuzz::FieldHoldsOnly(board, false));
    FUZZ_CHECK(game.side == 0 || game.side == 1);
    short black = 0, white = 0;
    board.CountDiscs(black, white);
    FUZZ_CHECK(game.moveCount == black + white - 4);

    // What the file says, worked out from its bytes alone: its discs and its side when it is
    // a layout with a side of 0 or 1, otherwise the normal start with Black to move.
    const bool magic = size >= 3 && std::memcmp(data, "Tes", 3) == 0;
    const int storedSide = size >= 5 ? std::int16_t(data[3] | data[4] << 8) : -1;
    CBoard expected;
    expected.SetInitial(0);
    short expectedSide = 0;
    if (magic && (storedSide == 0 || storedSide == 1)) {
        expectedSide = short(storedSide);
        for (std::size_t i = 0; i < 64 && 5 + i < size; ++i) {
            const int v = std::int8_t(data[5 + i]);
            expected.SetCell(CCoordinates(int(i / 8) + 1, int(i % 8) + 1),
                             v == CELL_BLACK || v == CELL_WHITE ? v : CELL_EMPTY);
        }
    }
    FUZZ_CHECK(board == expected);
    FUZZ_CHECK(game.side == expectedSide);

    // The game ended, on a board that never left the rules.
    FUZZ_CHECK(!game.IsInGame());
    FUZZ_CHECK(fuzz::RingIntact(game.wnd.Board()));
    FUZZ_CHECK(fuzz::FieldHoldsOnly(game.wnd.Board(), true));
    return 0;
}
