#include "res/StringTable.h"

#include <cstddef>
#include <iterator>
#include <unordered_map>

#include <QtGlobal>

#include "res/Resource.h"

namespace {

// A text and, for the translator, the name of its id (QT_TRANSLATE_NOOP3 gives both).
struct Source {
    const char* text;
    const char* disambiguation = nullptr;
};

struct Entry {
    unsigned id;
    Source source;
};

// Texts exactly as the program shows them, odd spellings included.
constexpr Entry kEntries[] = {
    {IDS_ABOUTBOX, "&About Tessaro..."},
    {IDS_SOCKETS_INIT_FAILED, "Windows sockets initialization failed."},
    {IDS_TWO_NET_PLAYERS, "You cannot set two net players at the same time."},
    {IDS_EXIT_PROGRAM, "Exit program?"},
    {IDS_GAME_STARTED, "The game has started."},
    {IDS_MOVE_WITHDRAWN, "%s has withdrawn the move."},
    {IDS_MOVE_LINE, "%d. %s at %c%d."},
    {IDS_PASS_LINE, "%s: no move available - pass."},
    {IDS_NO_ONE_CAN_MOVE, "No one can move."},
    {IDS_RESULT, "The end of the game. %s won ( Black: %d, White: %d)."},
    {IDS_DRAW, "The game ended in a draw."},
    {IDS_INTERRUPTED, "The game has been interrupted."},
    {IDS_HUMAN_MUST_PASS, "You have no move available. You have to pass."},
    {IDS_THINKING, "%s is thinking..."},
    {IDS_SOCKET_CREATION_FAILED, "Socket creation failed."},
    {IDS_CONNECT_RETRY, "Failed to connect to the server. Retry?"},
    {IDS_WAITING_FOR_CONNECTION, "Waiting for the connection..."},
    {IDS_CONNECTED, "Connected."},
    {IDS_TOO_MANY_CONNECTIONS, "Too many connections. Try to change the port number."},
    {IDS_TRANSMISSION_ERROR, "Transimission error encountered. Connection breaken."},
    {IDS_CONNECTION_BROKEN, "Connection broken."},
    {IDS_PLAYERS_SWITCHED, "The players has been switched according to the order on the server."},
    {IDS_CONNECTION_FAILED, "Connection creation or synchronization failed."},
    {IDS_APP_NAME, "Tessaro"},
    {IDS_RESTART_FOR_MODE, "To change the mode, the program must be restarted. Continue?"},
    {IDS_NEW_GAME, "New Game"},
    {IDS_STOP_PLAYING, "Stop Playing"},
    {IDS_BLACK, "Black"},
    {IDS_WHITE, "White"},
    {IDS_PAGE_COLORS, "Colors"},
    {IDS_PAGE_APPEARANCE, "Appearance"},
    {IDS_PAGE_NETWORK, "Network"},
    {IDS_PAGE_PLAYERS, "Players"},
    {IDS_SAVE_LAYOUT_FAILED, "Failed to save the layout."},
    {IDS_MENU_PROJECT, "&Project"},
    {IDS_MENU_GAME, "&Game"},
    {IDS_LAYOUT_EXT, ".lts"},
    {IDS_LAYOUT_UNTITLED, "Untitled"},
    {IDS_LAYOUT_FILTER, "Tessaro Layout Files(*.lts)|*.lts|"},
    {IDS_FMT_OPEN_COMMAND, "%s\\shell\\open\\command"},
    {IDS_FMT_DEFAULT_ICON, "%s\\DefaultIcon"},
    {IDS_LAYOUT_TYPE_NAME, "Tessaro Layout"},
    {IDS_ALL_FILES_FILTER, "All Files (*.*)|*.*||"},
    {IDS_MENU_SETTINGS, "&Settings"},
    {IDS_MENU_UNDO_MOVE, "&Undo Move"},
    {IDS_MENU_ABOUT, "&About..."},
    {IDS_MENU_NEW_GAME, "&New Game"},
    {IDS_MENU_PLAY_LAYOUT, "Play &Layout..."},
    {IDS_MENU_EDIT_LAYOUT, "&Edit Layout"},
    {IDS_MENU_EDIT_LAYOUT_NEW, "&New"},
    {IDS_MENU_EDIT_LAYOUT_CURRENT, "&Current"},
    {IDS_MENU_EDIT_LAYOUT_SAVED, "&Saved..."},
    {IDS_MENU_SAVE_LAYOUT, "&Save Layout..."},

    {IDS_MENU_WHO_BEGINS, "Who Begins"},
    {IDS_MENU_WHO_BLACK, "Black"},
    {IDS_MENU_WHO_WHITE, "White"},
    {IDS_MENU_LAYOUT, "Layout"},
    {IDS_MENU_ERASE_ALL, "&Erase All"},
    {IDS_MENU_INITIAL_POSITION, "&Initial Position"},
    {IDS_MENU_LAYOUT_SAVE, "&Save..."},
    {IDS_MENU_EXIT_EDITING, "E&xit Editing..."},
    {IDS_PARSE_INT, "Please enter an integer."},
    {IDS_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
    {IDS_MENU_COPY_GAME, "&Copy Game"},
    {IDS_MENU_PASTE_GAME, "&Paste Game"},
    {IDS_MENU_HINT, "&Hint"},
    {IDS_MENU_MARK_LAST_MOVE, "&Mark Last Move"},
    {IDS_TOOLTIP_SHORTCUT, "%s (%s)"},
    {IDS_STRIP_DISCS, "%s %d \u00b7 %s %d"},
    {IDS_STRIP_TO_MOVE, "%s to move"},
    {IDS_STRIP_WON, "%s won"},
    {IDS_STRIP_DRAW, "Draw"},
    {IDS_STRIP_LINE, "%s   %s"},
    {IDS_PASTE_EMPTY, "The clipboard holds no game to paste."},
    {IDS_PASTE_UNRECOGNISED, "The clipboard holds neither a game (the moves from the start, such as f5d6c3) "
                             "nor a position (64 squares of -, X and O, row 1 first, then X or O for the side "
                             "to move)."},
    {IDS_PASTE_ILLEGAL_MOVE, "Move %d, %c%d, is not a legal move there."},
    {IDS_PASTE_TOO_FEW_DISCS, "A position to play needs at least four discs."},
    {IDS_LAYOUT_REFUSED, "The layout file %s was not opened: %s."},
    {IDS_STARTUP_FILE_NOT_LAYOUT, "The file %s is not a layout file and was not played."},
    {IDS_SETTINGS_NOT_STORED, "The settings could not be saved in %s: %s. The next start uses the settings "
                              "that were there before."},
    {IDS_SETTINGS_NOT_READ, "The settings in %s could not be read (%s). The program starts with its defaults "
                            "and leaves that file as it is."},
    {IDS_FILE_TYPE_NOT_REGISTERED, "The layout file type was not registered: %s: %s."},
    {IDS_FILE_TYPE_NOT_REMOVED, "The layout file type was not removed: %s: %s."},
    {IDS_PATH_HAS_CONTROL_CHARACTER, "the path holds a control character"},
    {IDS_UNKNOWN_PLAYER_KIND, "%s cannot play: the stored player kind %d is unknown. Choose a player in the "
                              "Settings."},

    // What a screen reader hears of the board and of what happens on it.
    {IDS_A11Y_BOARD, QT_TRANSLATE_NOOP3("StringTable", "Board", "IDS_A11Y_BOARD")},
    {IDS_A11Y_SQUARE, QT_TRANSLATE_NOOP3("StringTable", "%s, %s", "IDS_A11Y_SQUARE")},
    {IDS_A11Y_BLACK, QT_TRANSLATE_NOOP3("StringTable", "black", "IDS_A11Y_BLACK")},
    {IDS_A11Y_WHITE, QT_TRANSLATE_NOOP3("StringTable", "white", "IDS_A11Y_WHITE")},
    {IDS_A11Y_EMPTY, QT_TRANSLATE_NOOP3("StringTable", "empty", "IDS_A11Y_EMPTY")},
    {IDS_A11Y_LEGAL_MOVE, QT_TRANSLATE_NOOP3("StringTable", "empty, legal move", "IDS_A11Y_LEGAL_MOVE")},
    {IDS_A11Y_MOVE, QT_TRANSLATE_NOOP3("StringTable", "%s played %s, discs turned: %d", "IDS_A11Y_MOVE")},
};

constexpr bool IdsAreUnique()
{
    for (std::size_t i = 0; i < std::size(kEntries); ++i)
        for (std::size_t j = i + 1; j < std::size(kEntries); ++j)
            if (kEntries[i].id == kEntries[j].id)
                return false;
    return true;
}
// A map keeps only the first of two equal ids: the second text would be lost without a word.
static_assert(IdsAreUnique(), "two texts of the string table share an id");

const std::unordered_map<unsigned, const char*>& Table()
{
    static const std::unordered_map<unsigned, const char*> table = [] {
        std::unordered_map<unsigned, const char*> t;
        for (const Entry& e : kEntries)
            t.emplace(e.id, e.source.text);
        return t;
    }();
    return table;
}

} // namespace

QString LoadString(unsigned id)
{
    const auto it = Table().find(id);
    return it == Table().end() ? QString() : QString::fromUtf8(it->second);
}

namespace {

QString OneCharacter(const CFormatArg& arg)
{
    if (arg.GetKind() == CFormatArg::Integer) {
        const qlonglong code = arg.GetNumber();
        // Not a character: the number itself, as a mismatched argument would be.
        if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return arg.GetText();
        const char32_t c = static_cast<char32_t>(code);
        return QString::fromUcs4(&c, 1);
    }
    const QString& text = arg.GetText();
    const bool pair = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
    return text.left(pair ? 2 : 1);
}

} // namespace

QString FormatText(const QString& format, std::span<const CFormatArg> args)
{
    QString out;
    out.reserve(format.size());
    std::size_t next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != u'%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        const QChar directive = format[i + 1];
        if (directive == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        const bool known =
            directive == u'd' || directive == u'i' || directive == u'u' || directive == u's' || directive == u'c';
        if (!known || next == args.size()) {
            out += c; // the directive follows as ordinary text
            continue;
        }
        const CFormatArg& arg = args[next++];
        out += directive == u'c' ? OneCharacter(arg) : arg.GetText();
        ++i;
    }
    return out;
}

QString FormatArgs(unsigned id, std::span<const CFormatArg> args)
{
    return FormatText(LoadString(id), args);
}
