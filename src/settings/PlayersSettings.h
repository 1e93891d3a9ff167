#pragma once

// Who plays a colour; also the item index of the player combo boxes.
enum PlayerKind : int {
    KIND_HUMAN = 0,
    KIND_COMPUTER = 1,
    KIND_NETWORK = 2,
};

// Who plays Black and White, the computer levels and the inverse start. Stored in the
// "Players" section of the profile.
class CPlayersSettings {
public:
    CPlayersSettings() = default;
    virtual ~CPlayersSettings() = default;

    // load: read every value (defaults for missing ones, no validation); otherwise write all.
    void Exchange(bool load);

    // A colour's level is copied only while that colour is played by the computer, so the
    // stored level survives a spell as a human or network player.
    void GetValues(int& blackKind, int& whiteKind, int& blackLevel, int& whiteLevel, int& inverse) const;
    void SetValues(int blackKind, int whiteKind, int blackLevel, int whiteLevel, int inverse);

    int m_nBlackKind = KIND_HUMAN;
    int m_nWhiteKind = KIND_COMPUTER;
    int m_nBlackLevel = 0;
    int m_nWhiteLevel = 4;
    int m_bInverse = 0;
};
