// Bytes from a network peer. First the wire decoder alone: the stream cut into successive
// messages as the receiving socket does it, each one decoded, and every message the
// validation accepts encoded again. Then the same bytes sent over 127.0.0.1 to a real game
// whose one colour is a network player connected as client, the other a human who clicks
// the first marked square; after its bytes the peer closes its side, so every game has to end.
//
// The first input byte chooses the game: bit 0 puts a valid synchronisation in front (the
// rest of the input is then played on), bit 1 gives the network player White, bit 2 has the
// human take back its first move with Undo Move.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QSocketNotifier>
#include <QTimer>

#include "net/NetGameController.h"
#include "net/NetMessage.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "platform/Prompt.h"
#include "support/TestBoardWnd.h"

#include "FuzzGame.h"

namespace {

using namespace fuzz;

// Event-loop turns a game may take before the user stops it, and after that before it must
// have ended. All bytes are there at once, so a game that still runs after the first bound
// waits for a peer that says no more; Stop Playing has to end that wait.
constexpr int kTurnsBeforeStop = 20000;
constexpr int kTurnsAfterStop = 20000;

std::int32_t KindAt(const std::uint8_t* p)
{
    return std::int32_t(std::uint32_t(p[3]) | std::uint32_t(p[4]) << 8 | std::uint32_t(p[5]) << 16 |
                        std::uint32_t(p[6]) << 24);
}

QByteArray Encode(CNetMessage& msg)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    msg.Serialize(ar);
    ar.Flush();
    return buffer.data();
}

// The decoder over the whole stream.
void DecodeStream(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    std::size_t at = 0;
    // Every message takes at least its header: the loop ends.
    while (size - at >= std::size_t(CNetMessage::kHeaderSize)) {
        const std::int32_t kind = KindAt(data + at);
        const std::size_t length = std::size_t(CNetMessage::EncodedSize(kind));
        if (size - at < length)
            break; // a message cut short waits for the rest
        CNetMessage msg;
        try {
            msg.Serialize(ar);
        } catch (const CFileException&) {
            FUZZ_CHECK(false); // the whole message was there
        }
        FUZZ_CHECK(buffer.pos() == qint64(at + length));
        FUZZ_CHECK(msg.m_nKind == kind);
        const bool accepted = CNetMessage::IsKnownKind(msg.m_nKind) &&
                              (!CNetMessage::CarriesPosition(msg.m_nKind) || msg.HasPlayablePosition());
        if (accepted) {
            QByteArray expected(reinterpret_cast<const char*>(data + at), qsizetype(length));
            expected[2] = char(data[at + 2] == 1 ? 1 : 0);
            FUZZ_CHECK(Encode(msg) == expected);
        }
        at += length;
    }
}

// Whatever the program sent is whole messages of known kinds with a flag of 0 or 1.
void CheckSent(const QByteArray& sent)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(sent.constData());
    const std::size_t size = std::size_t(sent.size());
    std::size_t at = 0;
    while (size - at >= std::size_t(CNetMessage::kHeaderSize)) {
        const std::int32_t kind = KindAt(p + at);
        FUZZ_CHECK(CNetMessage::IsKnownKind(kind));
        FUZZ_CHECK(p[at + 2] == 0 || p[at + 2] == 1);
        at += std::size_t(CNetMessage::EncodedSize(kind));
    }
    FUZZ_CHECK(at == size);
}

class CWireGame : public CNetGameController {
public:
    CWireGame()
    {
        SetBoardWnd(&wnd);
        SetGameLog(&log);
        SetGameMenu(&menu);
    }
    ~CWireGame() override { SetBoardWnd(nullptr); }

    void Configure(int netSlot, int port)
    {
        m_playersSettings.SetValues(netSlot == 0 ? KIND_NETWORK : KIND_HUMAN, netSlot == 1 ? KIND_NETWORK : KIND_HUMAN,
                                    0, 0, 0);
        m_networkSettings.SetValues(QStringLiteral("127.0.0.1"), port, ROLE_CLIENT);
    }

    CTestBoardWnd wnd;
    CNullLog log;
    CNullMenu menu;
    CClicker clicker{*this, wnd};
};

// The peer: a plain listening socket of the system; the connection it accepts gets the
// input, then the end of the stream.
struct Peer {
    int listenFd = -1;
    int port = 0;
    int fd = -1;
    QByteArray toSend;
    QByteArray received;
    std::unique_ptr<QSocketNotifier> notifier;

    void Listen()
    {
        listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        FUZZ_CHECK(listenFd >= 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        FUZZ_CHECK(::bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
        FUZZ_CHECK(::listen(listenFd, 8) == 0);
        socklen_t len = sizeof addr;
        FUZZ_CHECK(::getsockname(listenFd, reinterpret_cast<sockaddr*>(&addr), &len) == 0);
        port = ntohs(addr.sin_port);
        notifier = std::make_unique<QSocketNotifier>(listenFd, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { Accept(); });
    }
    void Accept()
    {
        const int s = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (s < 0)
            return;
        if (fd >= 0) { // one connection per game
            Drop(s);
            return;
        }
        fd = s;
        qsizetype done = 0;
        while (done < toSend.size()) {
            const ssize_t n = ::send(fd, toSend.constData() + done, std::size_t(toSend.size() - done), MSG_NOSIGNAL);
            FUZZ_CHECK(n > 0); // a few kilobytes always fit the system's buffer
            done += n;
        }
        ::shutdown(fd, SHUT_WR);
    }
    void Drain()
    {
        if (fd < 0)
            return;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            received.append(chunk, n);
        }
    }
    // A reset instead of an orderly close: no connection lingers after the game.
    static void Drop(int s)
    {
        const linger hard{1, 0};
        ::setsockopt(s, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        ::close(s);
    }
    void EndGame()
    {
        Drain();
        if (fd >= 0)
            Drop(fd);
        fd = -1;
    }
};

std::unique_ptr<QApplication> g_app;
std::unique_ptr<CNoPrompt> g_prompt;
std::unique_ptr<Peer> g_peer;
std::unique_ptr<CWireGame> g_game;
int g_stoppedGames = 0; // games that waited for more from the peer until stopped

QByteArray StartSync(int serverNetSlot)
{
    CNetMessage sync(MSG_SYNC);
    sync.m_move.x = std::int8_t(serverNetSlot);
    return Encode(sync);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = std::make_unique<QApplication>(*argc, *argv);
    g_prompt = std::make_unique<CNoPrompt>();
    g_peer = std::make_unique<Peer>();
    g_peer->Listen();
    g_game = std::make_unique<CWireGame>();
    g_game->SetServices(CServices{.prompt = g_prompt.get()});
    std::atexit([] {
        if (g_stoppedGames)
            std::fprintf(stderr, "fuzz_wire: %d games waited for the peer until Stop Playing\n", g_stoppedGames);
        g_game.reset();
        g_peer.reset();
        g_prompt.reset();
        g_app.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0];
    const std::uint8_t* stream = data + 1;
    const std::size_t streamSize = size - 1;
    DecodeStream(stream, streamSize);

    // Beyond what the socket reads ahead the rest only repeats the same handling.
    if (streamSize > 4096)
        return 0;
    const int netSlot = (mode >> 1) & 1;
    Peer& peer = *g_peer;
    peer.toSend.clear();
    peer.received.clear();
    if (mode & 1)
        peer.toSend = StartSync(1 - netSlot);
    peer.toSend.append(reinterpret_cast<const char*>(stream), qsizetype(streamSize));

    CWireGame& game = *g_game;
    game.Configure(netSlot, peer.port);

    int turns = 0;
    game.clicker.onTick = [&] {
        peer.Drain();
        ++turns;
        if (turns == kTurnsBeforeStop) {
            ++g_stoppedGames;
            game.StopPlaying();
        }
        FUZZ_CHECK(turns < kTurnsBeforeStop + kTurnsAfterStop); // Stop Playing ended nothing
    };
    game.clicker.Start(kMaxTurns, (mode & 4) != 0);
    game.PlayGame(StartNew);
    game.clicker.Stop();
    peer.EndGame();

    FUZZ_CHECK(!game.IsInGame());
    FUZZ_CHECK(!game.IsGameRunning());
    FUZZ_CHECK(RingIntact(game.wnd.Board()));
    FUZZ_CHECK(FieldHoldsOnly(game.wnd.Board(), true));
    CheckSent(peer.received);
    return 0;
}
