#pragma once

#include <cstdint>

class CEvent;

// Pumps the UI thread's events until the event's state equals wanted. It sleeps in the event
// loop between events, so a wait costs no processor time. Returns false when the application
// is quitting (the outer loop then sees the quit as well).
bool WaitPumping(const CEvent& event, bool wanted);

// Number of times WaitPumping has gone back to sleep in the event loop since start.
std::uint64_t WaitPumpingSleeps();

// Ask every running WaitPumping to return false (the quit message of the platform).
void RequestQuit();
bool IsQuitRequested();
void ClearQuitRequest();
