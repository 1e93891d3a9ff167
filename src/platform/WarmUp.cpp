#include "platform/WarmUp.h"

#ifdef TESSARO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef TESSARO_HAVE_QTDBUS
#include <QDBusConnection>
#endif

CWarmUp::CWarmUp()
{
#ifdef TESSARO_HAVE_FONTCONFIG
    // The configuration is fontconfig's one shared object: whoever asks for it first reads it,
    // and Qt's font database takes the one read here.
    fonts = std::thread([] { FcInit(); });
#endif
#ifdef TESSARO_HAVE_QTDBUS
    // Qt keeps one session-bus connection per program, made once, and also keeps a failure.
    bus = std::thread([] { QDBusConnection::sessionBus(); });
#endif
}

CWarmUp::~CWarmUp()
{
    if (fonts.joinable())
        fonts.join();
    if (bus.joinable())
        bus.join();
}
