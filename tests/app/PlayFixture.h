#pragma once

// The real main window with the 2D board, driven as a user drives it: keys sent to whatever
// has the focus, commands through their shortcuts, steps run from inside the game's waits.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "AppTestSupport.h"
#include "app/MainDialog.h"
#include "app/ScoreStrip.h"
#include "platform/Profile.h"
#include "render/GdiBoardWnd.h"
#include "render/LogListBox.h"
#include "res/Resource.h"

struct PlayFixture : ::testing::Test {
    PlayFixture()
    {
        Profile::RemoveAll();
        Profile::WriteProfileInt("Appearance", "GLMode", 0);
        Profile::WriteProfileInt("Appearance", "SpeedGDI", 200); // flips without delay
        dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
    }
    ~PlayFixture() override
    {
        dlg.reset();
        Profile::RemoveAll();
    }

    // Opens the window with a human Black against whoever plays White.
    void Open(int whiteKind = KIND_HUMAN, int whiteLevel = 0)
    {
        ASSERT_TRUE(dlg->Create());
        dlg->OnInitDialog();
        dlg->PlayersSettings().m_nWhiteKind = whiteKind;
        dlg->PlayersSettings().m_nWhiteLevel = whiteLevel;
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }

    CGdiBoardWnd* Board() { return static_cast<CGdiBoardWnd*>(dlg->BoardWnd()); }
    static QWidget* Focus() { return QApplication::focusWidget(); }

    // Keys go where the keyboard is; the test fails when that is nowhere.
    void Keys(const char* text)
    {
        QWidget* const f = Focus();
        ASSERT_NE(f, nullptr) << "no focus widget";
        QTest::keyClicks(f, text);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* const f = Focus();
        ASSERT_NE(f, nullptr) << "no focus widget";
        QTest::keyClick(f, key, mods);
    }
    // A shortcut's command runs from the event loop once the key has been handled.
    void Shortcut(Qt::Key key)
    {
        Key(key, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents();
    }

    QString TopLine() { return dlg->LogList()->count() ? dlg->LogList()->item(0)->text() : QString(); }
    QStringList Lines() { return LogLines(*dlg); }
    QString Strip() { return dlg->ScoreStrip()->text(); }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    static void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

    void When(std::function<bool()> cond, std::function<void()> f) { WhenInGame(*dlg, std::move(cond), std::move(f)); }
    std::function<bool()> HumanWaits(short side) { return ::HumanWaits(*dlg, side); }
    // The first legal move of the side to move, as its name ("D3"), from the marks.
    QString FirstMarked()
    {
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (dlg->BoardWnd()->Board().GetCell(CCoordinates(x, y)) == CELL_AVAILABLE)
                    return QString(QChar('A' + x - 1)) + QChar('0' + y);
        return QString();
    }
    CBoard Discs()
    {
        CBoard b = dlg->BoardWnd()->Board();
        b.ClearMarks(false);
        b.SetView(nullptr);
        return b;
    }

    CScriptedPrompt prompt;
    std::unique_ptr<CMainDialog> dlg;
};
