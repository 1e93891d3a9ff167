/*
 * Sets the process-wide action for SIGXFSZ to ignore; where the platform does not define that
 * signal, nothing happens.
 */
#include "platform/ProcessSetup.h"

#include <csignal>

namespace ProcessSetup {

void IgnoreFileSizeSignal()
{
#ifdef SIGXFSZ
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
#endif
}

} // namespace ProcessSetup
