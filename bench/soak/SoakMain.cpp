// Long runs of the real main window: game after game with nobody at the keyboard, and the
// process's resident memory, open descriptors and threads after chosen numbers of games.
//
//   tessaro_soak cvc --games N [--gl]
//       the computer against itself, levels 0..2 in every pairing, the fastest animation
//   tessaro_soak net --role server|client --port P --games N --ready-file F
//       the computer against the network player; a server given port 0 takes one the system
//       picks on 127.0.0.1 and says "PORT p" first; the server writes F as it begins to listen
//       for game n, and the client starts game n only once F says n (so it never connects
//       to a server that is still closing the game before)
//
// Settings are the program's own, written to the store before the window is made, so the
// window loads them as at any start; XDG_CONFIG_HOME must point at a folder of the run's own.
// One line on standard output per event:
//   GAME n <the log's last line>    a game is over
//   SAMPLE n rss_kb fds threads pooled   after game n (and "SAMPLE 0" before the first);
//                                   pooled: the threads of Qt's global pool among them
//   PROMPT <text>                   a message box came up (answered as a user would)
//   FAULT <what>                    something a long run must not see; the exit code is 1
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QSaveFile>
#include <QTcpServer>
#include <QStringList>
#include <QTimer>

#include "app/MainDialog.h"
#include "platform/Profile.h"
#include "render/GLBoardWnd.h"
#include "render/LogListBox.h"
#include "res/Resource.h"
#include "settings/AppearanceSection.h"
#include "settings/NetworkSettings.h"
#include "settings/PlayersSettings.h"

namespace {

void Say(const QString& line)
{
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

long StatusField(const char* name)
{
    std::ifstream in("/proc/self/status");
    std::string key;
    const std::string wanted = std::string(name) + ":";
    while (in >> key) {
        if (key == wanted) {
            long v = -1;
            in >> v;
            return v;
        }
        in.ignore(1 << 16, '\n');
    }
    return -1;
}

int OpenDescriptors()
{
    DIR* d = opendir("/proc/self/fd");
    if (!d)
        return -1;
    int n = 0;
    while (const dirent* e = readdir(d))
        if (e->d_name[0] != '.')
            ++n;
    closedir(d);
    return n - 1; // the listing's own
}

// Qt's global thread pool (the raster paint engine hands big fills to it) keeps up to one thread
// per core, each with an event descriptor of its own, and lets them go after half a minute
// idle: counted apart.
int PooledThreads()
{
    DIR* d = opendir("/proc/self/task");
    if (!d)
        return -1;
    int n = 0;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
        std::string name;
        std::getline(comm, name);
        if (name == "Thread (pooled)")
            ++n;
    }
    closedir(d);
    return n;
}

struct Options {
    bool net = false, gl = false;
    int role = ROLE_SERVER, port = 0, games = 1000;
    QString readyFile;
};

bool Parse(const QStringList& args, Options& o)
{
    if (args.size() < 2 || (args[1] != "cvc" && args[1] != "net"))
        return false;
    o.net = args[1] == "net";
    for (int i = 2; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--gl")
            o.gl = true;
        else if (a == "--games" && hasValue)
            o.games = args[++i].toInt();
        else if (a == "--port" && hasValue)
            o.port = args[++i].toInt();
        else if (a == "--role" && hasValue)
            o.role = args[++i] == "client" ? ROLE_CLIENT : ROLE_SERVER;
        else if (a == "--ready-file" && hasValue)
            o.readyFile = args[++i];
        else
            return false;
    }
    if (o.games < 1)
        return false;
    if (!o.net)
        return true;
    const bool portOk = o.port > 0 || (o.port == 0 && o.role == ROLE_SERVER);
    return portOk && o.port < 65536 && !o.readyFile.isEmpty();
}

// After these games the figures are taken; the end always.
bool IsSampled(int game, int total)
{
    static const std::set<int> at = {1, 10, 25, 50, 100, 150, 200, 250, 500, 750, 1000, 2000, 5000};
    return at.count(game) != 0 || game == total;
}

class CSoak : public QObject {
public:
    CSoak(CMainDialog& dlg, const Options& o) : dlg(dlg), o(o)
    {
        QObject::connect(&watch, &QTimer::timeout, this, [this] { Watch(); });
        QObject::connect(&prompts, &QTimer::timeout, this, [this] { AnswerPrompt(); });
        prompts.start(20);
    }

    void Begin()
    {
        Sample(0);
        watch.start(5);
        QTimer::singleShot(0, &dlg, [this] { Next(); });
    }
    int Faults() const { return faults; }

private:
    QString TopLine() const
    {
        const QListWidgetItem* const top = dlg.LogList()->item(0);
        return top ? top->text() : QString();
    }

    void Fault(const QString& what)
    {
        ++faults;
        Say("FAULT " + what);
    }

    void Sample(int game)
    {
        Say(QStringLiteral("SAMPLE %1 %2 %3 %4 %5")
                .arg(game)
                .arg(StatusField("VmRSS"))
                .arg(OpenDescriptors())
                .arg(StatusField("Threads"))
                .arg(PooledThreads()));
    }

    // Levels 0..2, every pairing in turn, from the initial position and then from its mirror
    // image; the network run has one computer per process (the server's start position holds).
    void SetPlayers(int game)
    {
        const int black = game % 3, white = (game / 3) % 3, inverse = (game / 9) % 2;
        if (!o.net)
            dlg.PlayersSettings().SetValues(KIND_COMPUTER, KIND_COMPUTER, black, white, inverse);
        else if (o.role == ROLE_SERVER)
            dlg.PlayersSettings().SetValues(KIND_COMPUTER, KIND_NETWORK, black, 0, inverse);
        else
            dlg.PlayersSettings().SetValues(KIND_NETWORK, KIND_COMPUTER, 0, white, inverse);
    }

    int ServerReady() const
    {
        QFile f(o.readyFile);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return f.readAll().trimmed().toInt();
    }

    void TellReady(int game)
    {
        QSaveFile f(o.readyFile);
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray::number(game)) < 0 || !f.commit())
            Fault("cannot write " + o.readyFile);
    }

    void Next()
    {
        if (played == o.games) {
            watch.stop();
            dlg.Close(false);
            return;
        }
        if (o.net && o.role == ROLE_CLIENT && ServerReady() < played + 1) {
            QTimer::singleShot(5, &dlg, [this] { Next(); });
            return;
        }
        SetPlayers(played);
        told = false;
        clock.start();
        // As the menu item does: the game runs inside this call, its waits keep the loop going.
        dlg.OnCommand(ID_NEW_GAME);
        ++played;
        const QString last = TopLine();
        Say(QStringLiteral("GAME %1 %2").arg(played).arg(last));
        if (!last.startsWith("The end of the game.") && last != "The game ended in a draw.")
            Fault(QStringLiteral("game %1 ended with: %2").arg(played).arg(last));
        // From the loop itself, as a user's next click would come, with the game's deferred
        // deletes done.
        QTimer::singleShot(0, &dlg, [this] {
            if (IsSampled(played, o.games))
                Sample(played);
            Next();
        });
    }

    // While a game runs: the server's word to the client, and the bound on a game's length.
    void Watch()
    {
        if (!dlg.IsInGame())
            return;
        if (o.net && o.role == ROLE_SERVER && !told && TopLine() == "Waiting for the connection...") {
            told = true;
            TellReady(played + 1);
        }
        if (clock.elapsed() > 300000) {
            Fault(QStringLiteral("game %1 still running after 300 s; log: %2").arg(played + 1).arg(TopLine()));
            std::fflush(stdout);
            std::abort();
        }
    }

    // A message box is answered as a user would; none is expected in these runs but the
    // client's retry question, which gets Yes.
    void AnswerPrompt()
    {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        Say("PROMPT " + box->text());
        if (QAbstractButton* const yes = box->button(QMessageBox::Yes)) {
            if (!box->text().startsWith("Failed to connect to the server."))
                Fault("unexpected question: " + box->text());
            yes->click();
            return;
        }
        Fault("unexpected message: " + box->text());
        if (QAbstractButton* const ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    CMainDialog& dlg;
    const Options& o;
    QTimer watch, prompts;
    QElapsedTimer clock;
    int played = 0, faults = 0;
    bool told = false;
};

} // namespace

int main(int argc, char** argv)
{
    QSurfaceFormat::setDefaultFormat(CGLBoardWnd::DefaultSurfaceFormat());
    QApplication app(argc, argv);
    Options o;
    if (!Parse(QApplication::arguments(), o)) {
        std::fputs("usage: tessaro_soak cvc --games N [--gl]\n"
                   "       tessaro_soak net --role server|client --port P --games N --ready-file F\n",
                   stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        std::fputs("tessaro_soak: set XDG_CONFIG_HOME to a folder of the run's own\n", stderr);
        return 2;
    }

    if (o.net && o.port == 0) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            std::fputs("tessaro_soak: no free port on 127.0.0.1\n", stderr);
            return 2;
        }
        o.port = probe.serverPort();
        Say(QStringLiteral("PORT %1").arg(o.port));
    }

    // The stored settings the window loads: the view and the fastest flips.
    const QString suffix = o.gl ? QStringLiteral("GL") : QStringLiteral("GDI");
    Profile::WriteProfileInt(AppearanceSection(), QStringLiteral("GLMode"), o.gl ? 1 : 0);
    Profile::WriteProfileInt(AppearanceSection(), "Accuracy" + suffix, 1);
    Profile::WriteProfileInt(AppearanceSection(), "Speed" + suffix, 200);

    CMainDialog dlg{CServices()}; // the desktop's own boxes, which AnswerPrompt answers
    if (!dlg.Create())
        return 2;
    dlg.OnInitDialog();
    // What the settings dialog would set; the role is not among the stored values.
    if (o.net)
        dlg.NetworkSettings().SetValues(QStringLiteral("127.0.0.1"), o.port, o.role);
    CSoak soak(dlg, o);
    dlg.show();
    QTimer::singleShot(0, &dlg, [&] { soak.Begin(); });
    dlg.exec();
    return soak.Faults() == 0 ? 0 : 1;
}
