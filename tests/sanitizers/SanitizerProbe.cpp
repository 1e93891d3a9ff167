// One fault of each kind the sanitizer builds must report in this program's own code, so that
// the suppression files and options are shown to leave that code checked.
//   tessaro_sanitizer_probe leak | overflow | race
#include <climits>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

int* volatile g_sink = nullptr;
int g_counter = 0;

void Count()
{
    for (int i = 0; i < 100000; ++i)
        ++g_counter;
}

} // namespace

int main(int argc, char** argv)
{
    const char* what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "leak") == 0) {
        g_sink = new int[16];
        g_sink = nullptr;
        return 0;
    }
    if (std::strcmp(what, "overflow") == 0) {
        volatile int big = INT_MAX - 1;
        const int sum = big + argc; // argc is 2 here
        std::printf("%d\n", sum);
        return 0;
    }
    if (std::strcmp(what, "race") == 0) {
        std::thread a(Count), b(Count);
        a.join();
        b.join();
        std::printf("%d\n", g_counter);
        return 0;
    }
    std::fprintf(stderr, "usage: %s leak | overflow | race\n", argv[0]);
    return 2;
}
