#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QTimer>

#include "platform/Event.h"
#include "platform/Pump.h"

TEST(Event, ManualResetAndWaitFromAnotherThread)
{
    CEvent e;
    EXPECT_FALSE(e.IsSet());
    e.SetEvent();
    EXPECT_TRUE(e.IsSet());
    EXPECT_TRUE(e.IsSet()) << "manual reset: stays set";
    e.ResetEvent();
    EXPECT_FALSE(e.IsSet());

    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        e.SetEvent();
    });
    EXPECT_TRUE(WaitPumping(e, true));
    worker.join();
    EXPECT_TRUE(e.IsSet());
}

TEST(Event, WaitSleepsInsteadOfSpinning)
{
    // Starts set, and the wait is for the reset: the third tick, after about 300 ms, brings it.
    CEvent e(true);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 3)
            e.ResetEvent();
    });
    timer.start(100);
    const auto before = WaitPumpingSleeps();
    EXPECT_TRUE(WaitPumping(e, false));
    EXPECT_EQ(ticks, 3) << "events were dispatched during the wait";
    // Three timer events in 300 ms wake the wait a handful of times, not thousands.
    EXPECT_LT(WaitPumpingSleeps() - before, 30u);
}

TEST(Event, QuitEndsTheWait)
{
    CEvent e;
    QTimer::singleShot(20, [] { RequestQuit(); });
    EXPECT_FALSE(WaitPumping(e, true));
    // The request outlasts the wait it ended, so it is withdrawn before another test waits.
    ClearQuitRequest();
}

// A search thread's result reaches the window as a call on the UI thread, from the loop, never
// inside SetEvent; an event gone before the loop gets there calls nobody.
TEST(Event, NotifyRunsOnTheUiThreadFromTheLoop)
{
    CEvent e;
    int runs = 0;
    std::thread::id ranOn;
    e.SetNotify([&] {
        ++runs;
        ranOn = std::this_thread::get_id();
    });
    std::thread worker([&] { e.SetEvent(); });
    worker.join();
    EXPECT_EQ(runs, 0) << "not from the setting thread";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    e.ResetEvent();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(runs, 1) << "a reset tells nobody";

    int late = 0;
    auto gone = std::make_unique<CEvent>();
    gone->SetNotify([&] { ++late; });
    std::thread setter([&] { gone->SetEvent(); });
    setter.join();
    gone.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(late, 0);
}
