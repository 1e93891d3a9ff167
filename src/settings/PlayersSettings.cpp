/*
 * Carries who plays each colour, the levels and the inverse flag between the profile, this
 * object's fields and the caller's variables, with the profile touched by Exchange alone, so a
 * change made through SetValues is stored at the next Exchange(false).
 */
#include "settings/PlayersSettings.h"

#include "platform/Profile.h"

namespace {
const QString kSection = QStringLiteral("Players");
}

void CPlayersSettings::Exchange(bool load)
{
    // Same order both ways: White, Black, WhiteLevel, BlackLevel, Inverse.
    if (load) {
        // The fallbacks repeat the member initialisers of the class, so an empty profile and a new
        // object agree; change both together.
        m_nWhiteKind = Profile::GetProfileInt(kSection, QStringLiteral("White"), KIND_COMPUTER);
        m_nBlackKind = Profile::GetProfileInt(kSection, QStringLiteral("Black"), KIND_HUMAN);
        m_nWhiteLevel = Profile::GetProfileInt(kSection, QStringLiteral("WhiteLevel"), 4);
        m_nBlackLevel = Profile::GetProfileInt(kSection, QStringLiteral("BlackLevel"), 0);
        m_bInverse = Profile::GetProfileInt(kSection, QStringLiteral("Inverse"), 0);
    } else {
        Profile::WriteProfileInt(kSection, QStringLiteral("White"), m_nWhiteKind);
        Profile::WriteProfileInt(kSection, QStringLiteral("Black"), m_nBlackKind);
        Profile::WriteProfileInt(kSection, QStringLiteral("WhiteLevel"), m_nWhiteLevel);
        Profile::WriteProfileInt(kSection, QStringLiteral("BlackLevel"), m_nBlackLevel);
        Profile::WriteProfileInt(kSection, QStringLiteral("Inverse"), m_bInverse);
    }
}

void CPlayersSettings::GetValues(int& blackKind, int& whiteKind, int& blackLevel, int& whiteLevel, int& inverse) const
{
    blackKind = m_nBlackKind;
    whiteKind = m_nWhiteKind;
    // Otherwise blackLevel keeps what the caller put in it, so it must be initialised before the
    // call.
    if (m_nBlackKind == KIND_COMPUTER)
        blackLevel = m_nBlackLevel;
    if (m_nWhiteKind == KIND_COMPUTER)
        whiteLevel = m_nWhiteLevel;
    inverse = m_bInverse;
}

void CPlayersSettings::SetValues(int blackKind, int whiteKind, int blackLevel, int whiteLevel, int inverse)
{
    m_nBlackKind = blackKind;
    m_nWhiteKind = whiteKind;
    // The new kind decides, not the old one: with KIND_HUMAN and level 7 passed for Black,
    // m_nBlackLevel keeps its former value.
    if (blackKind == KIND_COMPUTER)
        m_nBlackLevel = blackLevel;
    if (whiteKind == KIND_COMPUTER)
        m_nWhiteLevel = whiteLevel;
    m_bInverse = inverse;
}
