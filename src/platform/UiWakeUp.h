#pragma once

#include <functional>

// Wakes the UI thread when it sleeps in the event loop (a wait in WaitPumping); safe from any
// thread. Events and the pump both need it, so it stands on its own.
void WakeUiLoop();

// Runs f on the UI thread from its event loop, later; safe from any thread. Nothing runs when
// there is no application.
void PostToUiLoop(std::function<void()> f);
