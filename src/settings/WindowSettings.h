#pragma once

// What the main window keeps of its own between runs, beside the board's looks in
// "Appearance": its size as whole resize steps beyond the smallest, and whether the last move
// is marked on the board.
class CWindowSettings {
public:
    // load: read both values (defaults for missing ones; a step count reads as 0..10000);
    // otherwise write both.
    void Exchange(bool load);

    int m_nSizeSteps = 0;
    int m_bShowLastMove = 1;
};
