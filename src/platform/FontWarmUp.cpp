#include "platform/FontWarmUp.h"

#ifdef TESSARO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

CFontWarmUp::CFontWarmUp()
{
#ifdef TESSARO_HAVE_FONTCONFIG
    // The configuration is fontconfig's one shared object: whoever asks for it first reads it,
    // and Qt's font database later takes the one read here.
    worker = std::thread([] { FcInit(); });
#endif
}

CFontWarmUp::~CFontWarmUp()
{
    if (worker.joinable())
        worker.join();
}
