#pragma once

// Wakes the UI thread when it sleeps in the event loop (a wait in WaitPumping); safe from any
// thread. Events and the pump both need it, so it stands on its own.
void WakeUiLoop();
