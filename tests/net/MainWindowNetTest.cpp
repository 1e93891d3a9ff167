// The exit question of the real main window at the waits of a network game.
#include <gtest/gtest.h>

#include <memory>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "app/MainDialog.h"
#include "platform/Profile.h"
#include "render/GdiBoardWnd.h"
#include "render/LogListBox.h"
#include "res/Resource.h"
#include "support/Polling.h"
#include "support/ScriptedPrompt.h"

#include "net/NetTestSupport.h"

namespace {

// Runs the real main window offline against network waits and checks that the exit question works
// in each: No lets the game go on, Yes ends it. A test sets the network role and port, arms
// CloseWhen, and only then calls Play, because Play blocks inside the game until it is over. The
// polled callbacks run from the event loop that the game's waits keep turning, and the scripted
// prompt supplies the answers.
struct ExitDuringNetworkWaits : ::testing::Test {
    ExitDuringNetworkWaits()
    {
        Profile::RemoveAll();
        // Must be written before Create: ThePeerIsNeverReady casts the board window to
        // CGdiBoardWnd.
        Profile::WriteProfileInt("Appearance", "GLMode", 0);
        Profile::WriteProfileInt("Appearance", "SpeedGDI", 200);
        dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
        EXPECT_TRUE(dlg->Create());
        dlg->OnInitDialog();
        dlg->PlayersSettings().SetValues(KIND_HUMAN, KIND_NETWORK, 0, 0, 0);
        dlg->show();
    }
    ~ExitDuringNetworkWaits() override
    {
        dlg.reset();
        Profile::RemoveAll();
    }
    QStringList Lines() const
    {
        // Walks from the bottom row to the top, since the newest line sits in row 0; last() is
        // then the latest line.
        QStringList out;
        for (int i = dlg->LogList()->count() - 1; i >= 0; --i)
            out << dlg->LogList()->item(i)->text();
        return out;
    }
    // Once ready() holds inside the game: the exit question, No first, then Yes.
    void CloseWhen(std::function<bool()> ready)
    {
        prompt.answers = {QMessageBox::No, QMessageBox::Yes};
        PollUntil(std::move(ready), [this](bool ok) {
            EXPECT_TRUE(ok) << "the wait was never reached";
            dlg->Close(true);
            EXPECT_FALSE(dlg->IsClosing()) << "No keeps the game";
            // The second attempt comes as a separate event, so the wait has to carry on for 50 ms
            // after the No.
            QTimer::singleShot(50, [this] { dlg->Close(true); });
        });
    }
    void Play()
    {
        dlg->OnCommand(ID_NEW_GAME); // returns when the game is over
        EXPECT_TRUE(dlg->IsClosing());
        EXPECT_EQ(Lines().last(), "The game has been interrupted.");
        // Exactly two texts also means that no other message box came up.
        EXPECT_EQ(prompt.Texts(), QStringList({"Exit program?", "Exit program?"}));
    }

    // Declared before dlg and so destroyed after it, as the window is given this object's address.
    CScriptedPrompt prompt;
    std::unique_ptr<CMainDialog> dlg;
};

} // namespace

TEST_F(ExitDuringNetworkWaits, TheServerWaitsForItsClient)
{
    dlg->NetworkSettings().SetValues("loopback", FreePort(), ROLE_SERVER);
    CloseWhen([this] { return Lines().contains("Waiting for the connection..."); });
    Play();
}

TEST_F(ExitDuringNetworkWaits, TheClientConnects)
{
    const CFullServer full;
    ASSERT_TRUE(full.IsListening());
    dlg->NetworkSettings().SetValues("loopback", full.Port(), ROLE_CLIENT);
    QElapsedTimer clock;
    clock.start();
    // Connecting logs no line to poll for, so elapsed time stands in for the wait being reached.
    CloseWhen([&] { return dlg->IsGameRunning() && clock.elapsed() > 300; });
    Play();
    EXPECT_EQ(Lines(), QStringList({"The game has been interrupted."}));
}

TEST_F(ExitDuringNetworkWaits, ThePeerIsNeverReady)
{
    dlg->NetworkSettings().SetValues("loopback", FreePort(), ROLE_SERVER);
    CRawPeer peer;
    PollUntil([this] { return Lines().contains("Waiting for the connection..."); },
              [&](bool) {
                  peer.Connect(dlg->NetworkSettings().m_nPort);
                  // Attached after Connect, which creates the socket and its own readyRead
                  // handler; that one runs first, so Messages() already includes the new bytes.
                  QObject::connect(peer.socket.get(), &QIODevice::readyRead, [&] {
                      const auto m = peer.Messages();
                      if (!m.empty() && m.back().kind == wire::ReadyQuery)
                          peer.Send(wire::Header(wire::NotReady));
                  });
              });
    auto* board = static_cast<CGdiBoardWnd*>(dlg->BoardWnd());
    PollUntil([this] { return dlg->AcceptsClick(); },
              [board](bool) {
                  QTest::mouseClick(board, Qt::LeftButton, {}, board->SquareRect(board->BoardRect(), 4, 3).center());
              });
    // Each NotReady reply keeps the program waiting, so the count climbs past six only while it
    // goes on sending.
    CloseWhen([&] { return peer.Count() > 6; });
    Play();
    EXPECT_TRUE(Lines().contains("1. Black at D3."));
}
