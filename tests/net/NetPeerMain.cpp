// One copy of the program for the two-process tests: the real main window, offscreen, with its
// settings given on the command line and its humans played by a script. It reports on stdout,
// one line each, as things happen:
//   LOG <line>      a line added to the game log
//   PROMPT <text>   a message box
//   HOLD            the script holds the human's turn (see --hold-at-turn)
//   BOARD <64>      the final position, rows 1..8, columns A..H: . X O
//   END             the game is over
//
// --role server|client  --port N  --black KIND --white KIND (0 human, 1 computer, 2 network)
// --level N             the computers' level (default 1)
// --layout FILE         start from this layout file, as from the command line
// --undo-after-move N   Undo Move right after the human's Nth move, while the peer replies
// --undo-at-turn N      at the human's Nth turn, Undo Move instead of a move
// --wait-withdrawn-at-turn N   at the human's Nth turn, move only once a withdrawal is logged
// --hold-at-turn N FILE at the human's Nth turn, move only once FILE exists
// --retry-when FILE     answer the retry question Yes once FILE exists (else No at once)
// --linger-ms N         stay N ms after the game before leaving
#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "app/MainDialog.h"
#include "boardwnd/BoardWnd.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "players/GameLog.h"
#include "render/LogListBox.h"
#include "res/Resource.h"
#include "settings/AppearanceSection.h"

namespace {

void Say(const QString& line)
{
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

struct Options {
    int role = ROLE_SERVER, port = 4000, black = KIND_HUMAN, white = KIND_NETWORK, level = 1;
    QString layout;
    int undoAfterMove = 0, undoAtTurn = 0, waitWithdrawnAtTurn = 0, holdAtTurn = 0, lingerMs = 0;
    QString holdFile, retryFile;
};

Options Parse(const QStringList& args)
{
    Options o;
    for (int i = 1; i + 1 < args.size(); ++i) {
        const QString& a = args[i];
        const QString v = args[i + 1];
        if (a == "--role")
            o.role = v == "client" ? ROLE_CLIENT : ROLE_SERVER;
        else if (a == "--port")
            o.port = v.toInt();
        else if (a == "--black")
            o.black = v.toInt();
        else if (a == "--white")
            o.white = v.toInt();
        else if (a == "--level")
            o.level = v.toInt();
        else if (a == "--layout")
            o.layout = v;
        else if (a == "--undo-after-move")
            o.undoAfterMove = v.toInt();
        else if (a == "--undo-at-turn")
            o.undoAtTurn = v.toInt();
        else if (a == "--wait-withdrawn-at-turn")
            o.waitWithdrawnAtTurn = v.toInt();
        else if (a == "--hold-at-turn" && i + 2 < args.size()) {
            o.holdAtTurn = v.toInt();
            o.holdFile = args[++i + 1];
        } else if (a == "--retry-when")
            o.retryFile = v;
        else if (a == "--linger-ms")
            o.lingerMs = v.toInt();
        else
            continue;
        ++i;
    }
    return o;
}

// The log list keeps its lines; every line is also said.
class CTeeLog : public CGameLog {
public:
    explicit CTeeLog(CGameLog* list) : list(list) {}
    void AddLine(const QString& text) override
    {
        list->AddLine(text);
        lines << text;
        Say("LOG " + text);
    }
    void ResetContent() override { list->ResetContent(); }
    CGameLog* list;
    QStringList lines;
};

class CReportingPrompt : public CPrompt {
public:
    explicit CReportingPrompt(QString retryFile) : retryFile(std::move(retryFile)) {}
    QMessageBox::StandardButton MessageBox(QWidget*, const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon) override
    {
        Say("PROMPT " + text);
        if (!buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Ok;
        if (retryFile.isEmpty())
            return QMessageBox::No;
        // The box stays open until the test has started the server.
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(retryFile) && clock.elapsed() < 30000)
            QThread::msleep(20);
        QThread::msleep(50); // a retry now and then, not as fast as refusals come
        return QFile::exists(retryFile) ? QMessageBox::Yes : QMessageBox::No;
    }
    QString retryFile;
};

// Plays the humans: the first marked square in column order, with the options' twists.
class CHumanScript {
public:
    CHumanScript(CMainDialog& dlg, CTeeLog& log, const Options& o) : dlg(dlg), log(log), o(o)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start(5);
    }

private:
    int Thinking() const { return int(log.lines.filter(" is thinking...").size()); }

    void Poll()
    {
        if (undoPending) {
            undoPending = false;
            dlg.OnCommand(ID_UNDO_MOVE);
            return;
        }
        if (!dlg.IsGameRunning() || !dlg.AcceptsClick())
            return;
        if (Thinking() != seenThinking) {
            seenThinking = Thinking();
            ++turn;
            held = false;
        }
        if (turn == o.holdAtTurn && !QFile::exists(o.holdFile)) {
            if (!held)
                Say("HOLD");
            held = true;
            return;
        }
        if (turn == o.waitWithdrawnAtTurn && log.lines.filter("has withdrawn the move.").isEmpty())
            return;
        if (turn == o.undoAtTurn && !undoneAtTurn) {
            undoneAtTurn = true;
            dlg.OnCommand(ID_UNDO_MOVE);
            return;
        }
        CBoardWnd* const wnd = dlg.BoardWnd();
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const CCoordinates sq(x, y);
                if (wnd->Board().GetCell(sq) != CELL_AVAILABLE)
                    continue;
                QTest::mouseClick(wnd, Qt::LeftButton, Qt::NoModifier, PointOf(sq));
                if (++moves == o.undoAfterMove)
                    undoPending = true;
                return;
            }
    }

    // The middle of the pixels the view maps to the square.
    QPoint PointOf(CCoordinates sq)
    {
        CBoardWnd* const wnd = dlg.BoardWnd();
        long sx = 0, sy = 0, n = 0;
        for (int y = 0; y < wnd->height(); y += 2)
            for (int x = 0; x < wnd->width(); x += 2) {
                CCoordinates hit;
                if (wnd->HitTest(QPoint(x, y), hit) && hit == sq) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        return n ? QPoint(int(sx / n), int(sy / n)) : QPoint(-1, -1);
    }

    CMainDialog& dlg;
    CTeeLog& log;
    const Options& o;
    QTimer timer;
    int seenThinking = 0, turn = 0, moves = 0;
    bool held = false, undoPending = false, undoneAtTurn = false;
};

QString BoardText(const CBoard& b)
{
    QString s;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const int v = b.GetCell(CCoordinates(x, y));
            s += v == CELL_BLACK ? 'X' : v == CELL_WHITE ? 'O' : '.';
        }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const Options o = Parse(QApplication::arguments());
    CReportingPrompt prompt(o.retryFile);
    Profile::WriteProfileInt(AppearanceSection(), QStringLiteral("GLMode"), 0);

    CMainDialog dlg(CServices{.prompt = &prompt});
    if (!dlg.Create())
        return 2;
    dlg.OnInitDialog();
    dlg.PlayersSettings().SetValues(o.black, o.white, o.level, o.level, 0);
    dlg.NetworkSettings().SetValues(QStringLiteral("loopback"), o.port, o.role);
    dlg.BoardWnd()->SetAnimation(1, 200);
    CTeeLog log(dlg.LogList());
    dlg.SetGameLog(&log);
    CHumanScript humans(dlg, log, o);

    if (!o.layout.isEmpty())
        dlg.m_strFileToOpen = o.layout;
    else
        QTimer::singleShot(0, &dlg, [&] { dlg.OnCommand(ID_NEW_GAME); });

    // The game is over once PlayGame has returned.
    bool started = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // A start that fails at once may have come and gone between two looks: it has logged.
        if (dlg.IsInGame() || !log.lines.isEmpty())
            started = true;
        if (!started || dlg.IsInGame())
            return;
        watch.stop();
        Say("BOARD " + BoardText(dlg.BoardWnd()->Board()));
        Say("END");
        QTimer::singleShot(o.lingerMs, &dlg, [&] { dlg.Close(false); });
    });
    watch.start(5);

    dlg.show();
    dlg.exec();
    return 0;
}
