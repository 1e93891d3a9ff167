// tessaro_firstpaint: starts a program under the current X display and reports how long it
// took until one of its windows showed what it is meant to show, then its resident memory once
// it has sat idle for a while.
//
//   tessaro_firstpaint [--colour RRGGBB:COUNT]... [--alone] [--idle MS] [--timeout MS] [--poll MS]
//                      [--save FILE.ppm] [--smaps] -- PROGRAM ARGS...
//
// A window counts once it is viewable, belongs to the program (_NET_WM_PID) and holds at least
// COUNT pixels of every colour given; with no colour, once it shows anything but black (the
// root's colour on a server started with -br, which an unpainted window shows). --alone also wants no other window of the program on screen (a splash or wait box gone).
// Prints "first_paint_ms=… rss_kib=…" and ends the program; --save keeps the frame that counted,
// to check what a criterion catches; --smaps adds a line "smaps_kib …" that splits the resident
// memory by kind (see Breakdown). The screen is looked at every --poll milliseconds (1). Meant for a bare X server without a
// window manager, where top-level windows are the root's children.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Want {
    std::uint32_t rgb;
    long count;
};

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void SleepMs(double ms)
{
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>((ms - static_cast<long>(ms / 1000) * 1000) * 1e6)};
    nanosleep(&ts, nullptr);
}

long ResidentKiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool EndsWith(const std::string& s, const char* tail)
{
    const std::size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Where the resident memory lies: the code and read-only data of the shared libraries (clean
// pages, shared with every other program that maps them), their relocated and written data
// (dirty), the program file itself, the heap, thread stacks (the 8 MiB anonymous mappings),
// other anonymous memory (the malloc arenas of threads among it), memory shared with the X
// server, fonts with fontconfig's caches, and any other file.
std::string Breakdown(pid_t pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    char exe[4096] = {};
    const ssize_t len = readlink((proc + "/exe").c_str(), exe, sizeof exe - 1);
    const std::string program = len > 0 ? std::string(exe, static_cast<std::size_t>(len)) : std::string();

    enum { LibCode, LibData, Program, Heap, Stacks, Anon, Shared, Fonts, Other, Kinds };
    static const char* const names[Kinds] = {"lib_code", "lib_data", "program", "heap", "stacks",
                                             "anon",     "x_shm",    "fonts",   "other"};
    long kib[Kinds] = {};
    std::ifstream in(proc + "/smaps");
    std::string line, path;
    unsigned long from = 0, to = 0;
    long rss = 0;
    auto account = [&](long dirty) {
        const long sizeKib = static_cast<long>((to - from) / 1024);
        if (path.empty())
            kib[sizeKib == 8192 ? Stacks : Anon] += rss;
        else if (path == "[heap]")
            kib[Heap] += rss;
        else if (path == "[stack]")
            kib[Stacks] += rss;
        else if (path[0] == '[')
            kib[Other] += rss;
        else if (path == program)
            kib[Program] += rss;
        else if (path.find(".so") != std::string::npos) {
            kib[LibCode] += rss - dirty;
            kib[LibData] += dirty;
        } else if (path.rfind("/memfd:", 0) == 0 || path.rfind("/SYSV", 0) == 0 || path.rfind("/dev/shm/", 0) == 0)
            kib[Shared] += rss;
        else if (path.find("/fonts/") != std::string::npos || path.find("fontconfig") != std::string::npos)
            kib[Fonts] += rss;
        else
            kib[Other] += rss;
    };
    long dirty = 0;
    bool open = false;
    while (std::getline(in, line)) {
        unsigned long a = 0, b = 0;
        char perms[8] = {};
        int nameAt = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx %7s %*s %*s %*s %n", &a, &b, perms, &nameAt) >= 3 && nameAt > 0) {
            if (open)
                account(dirty);
            open = true;
            from = a;
            to = b;
            path = line.substr(static_cast<std::size_t>(nameAt));
            if (EndsWith(path, " (deleted)"))
                path.resize(path.size() - 10);
            rss = dirty = 0;
        } else if (line.rfind("Rss:", 0) == 0) {
            rss = std::strtol(line.c_str() + 4, nullptr, 10);
        } else if (line.rfind("Private_Dirty:", 0) == 0 || line.rfind("Shared_Dirty:", 0) == 0) {
            dirty += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
        }
    }
    if (open)
        account(dirty);
    std::string out = "smaps_kib";
    for (int k = 0; k < Kinds; ++k)
        out += std::string(" ") + names[k] + "=" + std::to_string(kib[k]);
    return out;
}

int Usage()
{
    std::fprintf(stderr, "usage: tessaro_firstpaint [--colour RRGGBB:COUNT]... [--alone] [--idle MS] [--timeout MS] "
                         "[--poll MS] [--save FILE.ppm] [--smaps] -- PROGRAM ARGS...\n");
    return 2;
}

int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0; // a window that vanished between the tree walk and the look at it
}

// The program's viewable top-level windows.
std::vector<Window> WindowsOf(Display* dpy, Window root, Atom pidAtom, pid_t pid)
{
    std::vector<Window> found;
    Window rootRet = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, root, &rootRet, &parent, &children, &n))
        return found;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable || a.c_class != InputOutput)
            continue;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(dpy, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                               &data) == Success &&
            data) {
            if (format == 32 && count == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid)
                found.push_back(children[i]);
            XFree(data);
        }
    }
    if (children)
        XFree(children);
    return found;
}

class Grabber {
public:
    explicit Grabber(Display* dpy) : dpy(dpy) {}
    ~Grabber() { Release(); }

    // The window's pixels as 0xRRGGBB, or empty when it cannot be read.
    bool Grab(Window w, std::vector<std::uint32_t>& out)
    {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(dpy, w, &a) || a.width <= 0 || a.height <= 0)
            return false;
        if (!image || image->width != a.width || image->height != a.height || depth != a.depth) {
            Release();
            depth = a.depth;
            image = XShmCreateImage(dpy, a.visual, a.depth, ZPixmap, nullptr, &shm, a.width, a.height);
            if (!image)
                return false;
            shm.shmid =
                shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
            shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
            shm.readOnly = False;
            XShmAttach(dpy, &shm);
            XSync(dpy, False);
            shmctl(shm.shmid, IPC_RMID, nullptr);
        }
        if (!XShmGetImage(dpy, w, image, 0, 0, AllPlanes))
            return false;
        out.resize(static_cast<size_t>(image->width) * image->height);
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                out[static_cast<size_t>(y) * image->width + x] = XGetPixel(image, x, y) & 0xFFFFFF;
        return true;
    }

private:
    void Release()
    {
        if (!image)
            return;
        XShmDetach(dpy, &shm);
        shmdt(shm.shmaddr);
        image->data = nullptr; // not the image's to free
        XDestroyImage(image);
        image = nullptr;
    }

    Display* dpy;
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
    int depth = 0;

public:
    int Width() const { return image ? image->width : 0; }
    int Height() const { return image ? image->height : 0; }
};

void SavePpm(const std::string& path, const std::vector<std::uint32_t>& pixels, int w, int h)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << w << " " << h << "\n255\n";
    for (std::uint32_t p : pixels) {
        const char rgb[3] = {char(p >> 16), char(p >> 8), char(p)};
        out.write(rgb, 3);
    }
}

bool Shows(const std::vector<std::uint32_t>& pixels, const std::vector<Want>& wants)
{
    if (pixels.empty())
        return false;
    if (wants.empty()) {
        // Anything but the black of the bare server's root, which an unpainted window shows.
        for (std::uint32_t p : pixels)
            if (p != 0)
                return true;
        return false;
    }
    for (const Want& w : wants) {
        long n = 0;
        for (std::uint32_t p : pixels)
            n += p == w.rgb;
        if (n < w.count)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Want> wants;
    bool alone = false, smaps = false;
    std::string save;
    double idleMs = 1500, timeoutMs = 20000, pollMs = 1;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--alone") {
            alone = true;
        } else if (a == "--smaps") {
            smaps = true;
        } else if (a == "--save" && i + 1 < argc) {
            save = argv[++i];
        } else if ((a == "--colour" || a == "--idle" || a == "--timeout" || a == "--poll") && i + 1 < argc) {
            const char* v = argv[++i];
            if (a == "--colour") {
                unsigned rgb = 0;
                long count = 0;
                if (std::sscanf(v, "%6x:%ld", &rgb, &count) != 2 || count < 1)
                    return Usage();
                wants.push_back({rgb, count});
            } else {
                (a == "--idle" ? idleMs : a == "--poll" ? pollMs : timeoutMs) = std::atof(v);
            }
        } else {
            return Usage();
        }
    }
    if (i >= argc)
        return Usage();

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "tessaro_firstpaint: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXErrors);
    int major = 0, minor = 0;
    Bool pixmaps = False;
    if (!XShmQueryVersion(dpy, &major, &minor, &pixmaps)) {
        std::fprintf(stderr, "tessaro_firstpaint: the display has no shared memory extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(dpy);
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[i], argv + i);
        std::perror(argv[i]);
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }

    double painted = -1;
    {
        Grabber grabber(dpy);
        std::vector<std::uint32_t> pixels;
        while (NowMs() - start < timeoutMs) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "tessaro_firstpaint: %s ended before it showed a window\n", argv[i]);
                return 1;
            }
            const std::vector<Window> windows = WindowsOf(dpy, root, pidAtom, pid);
            if (!alone || windows.size() == 1) {
                for (Window w : windows)
                    if (grabber.Grab(w, pixels) && Shows(pixels, wants)) {
                        painted = NowMs() - start;
                        if (!save.empty())
                            SavePpm(save, pixels, grabber.Width(), grabber.Height());
                        break;
                    }
            }
            if (painted >= 0)
                break;
            SleepMs(pollMs);
        }
    }

    long rss = -1;
    std::string breakdown;
    if (painted >= 0) {
        SleepMs(idleMs);
        rss = ResidentKiB(pid);
        if (smaps)
            breakdown = Breakdown(pid);
    }
    kill(pid, SIGTERM);
    for (int t = 0; t < 200 && waitpid(pid, nullptr, WNOHANG) != pid; ++t)
        SleepMs(10);
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(dpy);
    if (painted < 0) {
        std::fprintf(stderr, "tessaro_firstpaint: %s showed nothing of what was asked within %.0f ms\n", argv[i],
                     timeoutMs);
        return 1;
    }
    std::printf("first_paint_ms=%.1f rss_kib=%ld\n", painted, rss);
    if (!breakdown.empty())
        std::printf("%s\n", breakdown.c_str());
    return 0;
}
