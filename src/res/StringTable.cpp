/*
 * Looks up the program's texts by number and fills in their arguments. A constant table holds the
 * English texts, and a hash map built at the first lookup leads from an id to its entry.
 * LoadString passes the text through the installed Qt translation, while LoadSourceString gives
 * the English as it stands. FormatArgs needs both: the text to show comes from the first, the
 * kinds of its arguments from the second, and Fill joins them in one pass. FormatText does the
 * same for a format the caller supplies. An unknown id leads to an empty string, not to an error.
 */
#include "res/StringTable.h"

#include <cstddef>
#include <iterator>
#include <unordered_map>

#include <QCoreApplication>
#include <QtGlobal>

#include "res/Resource.h"

namespace {

// The translation context of every table text.
constexpr char kContext[] = "StringTable";

// The entries are compile-time constants and their strings are literals, so pointers to them stay
// valid as long as the program runs. The context named in the markers of the table is read by the
// translation tools alone; at run time kContext is passed instead, so both must spell the same
// word or no translation is found.
struct Entry {
    unsigned id;
    // The English text and the id's name, which tells the translation tools apart two entries
    // that read the same in English ("Black" the player and "Black" the menu item).
    struct {
        // QT_TRANSLATE_NOOP3 expands to a braced pair of text and comment that fills these two
        // members, so their order must stay as it is. The text is read as UTF-8.
        const char* source;
        // Part of the key a translation is found by: changing it cuts the entry off from its
        // translation. It is null in the untranslated entries, for which no translation is looked
        // up.
        const char* disambiguation;
    } text;
    // Read by no user (registry paths, the extension, the filters' globs): never translated,
    // and written without the marker so that the translation tools leave it out.
    bool untranslated = false;
};
// Gives the third initialiser in the table a readable name. Entries that leave it out get false
// and are translated.
constexpr bool kUntranslated = true;

// Texts exactly as the program shows them in English, odd spellings included; the English is
// the source of every translation.
constexpr Entry kEntries[] = {
    {IDS_ABOUTBOX, QT_TRANSLATE_NOOP3("StringTable", "&About Tessaro...", "IDS_ABOUTBOX")},
    {IDS_SOCKETS_INIT_FAILED,
     QT_TRANSLATE_NOOP3("StringTable", "Windows sockets initialization failed.", "IDS_SOCKETS_INIT_FAILED")},
    {IDS_TWO_NET_PLAYERS,
     QT_TRANSLATE_NOOP3("StringTable", "You cannot set two net players at the same time.", "IDS_TWO_NET_PLAYERS")},
    {IDS_EXIT_PROGRAM, QT_TRANSLATE_NOOP3("StringTable", "Exit program?", "IDS_EXIT_PROGRAM")},
    {IDS_GAME_STARTED, QT_TRANSLATE_NOOP3("StringTable", "The game has started.", "IDS_GAME_STARTED")},
    {IDS_MOVE_WITHDRAWN, QT_TRANSLATE_NOOP3("StringTable", "%s has withdrawn the move.", "IDS_MOVE_WITHDRAWN")},
    {IDS_MOVE_LINE, QT_TRANSLATE_NOOP3("StringTable", "%d. %s at %c%d.", "IDS_MOVE_LINE")},
    {IDS_PASS_LINE, QT_TRANSLATE_NOOP3("StringTable", "%s: no move available - pass.", "IDS_PASS_LINE")},
    {IDS_NO_ONE_CAN_MOVE, QT_TRANSLATE_NOOP3("StringTable", "No one can move.", "IDS_NO_ONE_CAN_MOVE")},
    {IDS_RESULT,
     QT_TRANSLATE_NOOP3("StringTable", "The end of the game. %s won ( Black: %d, White: %d).", "IDS_RESULT")},
    {IDS_DRAW, QT_TRANSLATE_NOOP3("StringTable", "The game ended in a draw.", "IDS_DRAW")},
    {IDS_INTERRUPTED, QT_TRANSLATE_NOOP3("StringTable", "The game has been interrupted.", "IDS_INTERRUPTED")},
    {IDS_HUMAN_MUST_PASS,
     QT_TRANSLATE_NOOP3("StringTable", "You have no move available. You have to pass.", "IDS_HUMAN_MUST_PASS")},
    {IDS_THINKING, QT_TRANSLATE_NOOP3("StringTable", "%s is thinking...", "IDS_THINKING")},
    {IDS_SOCKET_CREATION_FAILED,
     QT_TRANSLATE_NOOP3("StringTable", "Socket creation failed.", "IDS_SOCKET_CREATION_FAILED")},
    {IDS_CONNECT_RETRY,
     QT_TRANSLATE_NOOP3("StringTable", "Failed to connect to the server. Retry?", "IDS_CONNECT_RETRY")},
    {IDS_WAITING_FOR_CONNECTION,
     QT_TRANSLATE_NOOP3("StringTable", "Waiting for the connection...", "IDS_WAITING_FOR_CONNECTION")},
    {IDS_CONNECTED, QT_TRANSLATE_NOOP3("StringTable", "Connected.", "IDS_CONNECTED")},
    {IDS_TOO_MANY_CONNECTIONS, QT_TRANSLATE_NOOP3("StringTable", "Too many connections. Try to change the port number.",
                                                  "IDS_TOO_MANY_CONNECTIONS")},
    {IDS_TRANSMISSION_ERROR, QT_TRANSLATE_NOOP3("StringTable", "Transimission error encountered. Connection breaken.",
                                                "IDS_TRANSMISSION_ERROR")},
    {IDS_CONNECTION_BROKEN, QT_TRANSLATE_NOOP3("StringTable", "Connection broken.", "IDS_CONNECTION_BROKEN")},
    {IDS_PLAYERS_SWITCHED,
     QT_TRANSLATE_NOOP3("StringTable", "The players has been switched according to the order on the server.",
                        "IDS_PLAYERS_SWITCHED")},
    {IDS_CONNECTION_FAILED,
     QT_TRANSLATE_NOOP3("StringTable", "Connection creation or synchronization failed.", "IDS_CONNECTION_FAILED")},
    {IDS_APP_NAME, QT_TRANSLATE_NOOP3("StringTable", "Tessaro", "IDS_APP_NAME")},
    {IDS_RESTART_FOR_MODE,
     QT_TRANSLATE_NOOP3("StringTable", "To change the mode, the program must be restarted. Continue?",
                        "IDS_RESTART_FOR_MODE")},
    {IDS_NEW_GAME, QT_TRANSLATE_NOOP3("StringTable", "New Game", "IDS_NEW_GAME")},
    {IDS_STOP_PLAYING, QT_TRANSLATE_NOOP3("StringTable", "Stop Playing", "IDS_STOP_PLAYING")},
    {IDS_BLACK, QT_TRANSLATE_NOOP3("StringTable", "Black", "IDS_BLACK")},
    {IDS_WHITE, QT_TRANSLATE_NOOP3("StringTable", "White", "IDS_WHITE")},
    {IDS_PAGE_COLORS, QT_TRANSLATE_NOOP3("StringTable", "Colors", "IDS_PAGE_COLORS")},
    {IDS_PAGE_APPEARANCE, QT_TRANSLATE_NOOP3("StringTable", "Appearance", "IDS_PAGE_APPEARANCE")},
    {IDS_PAGE_NETWORK, QT_TRANSLATE_NOOP3("StringTable", "Network", "IDS_PAGE_NETWORK")},
    {IDS_PAGE_PLAYERS, QT_TRANSLATE_NOOP3("StringTable", "Players", "IDS_PAGE_PLAYERS")},
    {IDS_SAVE_LAYOUT_FAILED, QT_TRANSLATE_NOOP3("StringTable", "Failed to save the layout.", "IDS_SAVE_LAYOUT_FAILED")},
    {IDS_MENU_PROJECT, QT_TRANSLATE_NOOP3("StringTable", "&Project", "IDS_MENU_PROJECT")},
    {IDS_MENU_GAME, QT_TRANSLATE_NOOP3("StringTable", "&Game", "IDS_MENU_GAME")},
    {IDS_LAYOUT_EXT, {".lts", nullptr}, kUntranslated},
    {IDS_LAYOUT_UNTITLED, QT_TRANSLATE_NOOP3("StringTable", "Untitled", "IDS_LAYOUT_UNTITLED")},
    {IDS_LAYOUT_FILTER, {"Tessaro Layout Files(*.lts)|*.lts|", nullptr}, kUntranslated},
    {IDS_FMT_OPEN_COMMAND, {"%s\\shell\\open\\command", nullptr}, kUntranslated},
    {IDS_FMT_DEFAULT_ICON, {"%s\\DefaultIcon", nullptr}, kUntranslated},
    {IDS_LAYOUT_TYPE_NAME, {"Tessaro Layout", nullptr}, kUntranslated},
    {IDS_ALL_FILES_FILTER, {"All Files (*.*)|*.*||", nullptr}, kUntranslated},
    {IDS_MENU_SETTINGS, QT_TRANSLATE_NOOP3("StringTable", "&Settings", "IDS_MENU_SETTINGS")},
    {IDS_MENU_UNDO_MOVE, QT_TRANSLATE_NOOP3("StringTable", "&Undo Move", "IDS_MENU_UNDO_MOVE")},
    {IDS_MENU_ABOUT, QT_TRANSLATE_NOOP3("StringTable", "&About...", "IDS_MENU_ABOUT")},
    {IDS_MENU_NEW_GAME, QT_TRANSLATE_NOOP3("StringTable", "&New Game", "IDS_MENU_NEW_GAME")},
    {IDS_MENU_PLAY_LAYOUT, QT_TRANSLATE_NOOP3("StringTable", "Play &Layout...", "IDS_MENU_PLAY_LAYOUT")},
    {IDS_MENU_EDIT_LAYOUT, QT_TRANSLATE_NOOP3("StringTable", "&Edit Layout", "IDS_MENU_EDIT_LAYOUT")},
    {IDS_MENU_EDIT_LAYOUT_NEW, QT_TRANSLATE_NOOP3("StringTable", "&New", "IDS_MENU_EDIT_LAYOUT_NEW")},
    {IDS_MENU_EDIT_LAYOUT_CURRENT, QT_TRANSLATE_NOOP3("StringTable", "&Current", "IDS_MENU_EDIT_LAYOUT_CURRENT")},
    {IDS_MENU_EDIT_LAYOUT_SAVED, QT_TRANSLATE_NOOP3("StringTable", "&Saved...", "IDS_MENU_EDIT_LAYOUT_SAVED")},
    {IDS_MENU_SAVE_LAYOUT, QT_TRANSLATE_NOOP3("StringTable", "&Save Layout...", "IDS_MENU_SAVE_LAYOUT")},

    {IDS_MENU_WHO_BEGINS, QT_TRANSLATE_NOOP3("StringTable", "Who Begins", "IDS_MENU_WHO_BEGINS")},
    {IDS_MENU_WHO_BLACK, QT_TRANSLATE_NOOP3("StringTable", "Black", "IDS_MENU_WHO_BLACK")},
    {IDS_MENU_WHO_WHITE, QT_TRANSLATE_NOOP3("StringTable", "White", "IDS_MENU_WHO_WHITE")},
    {IDS_MENU_LAYOUT, QT_TRANSLATE_NOOP3("StringTable", "Layout", "IDS_MENU_LAYOUT")},
    {IDS_MENU_ERASE_ALL, QT_TRANSLATE_NOOP3("StringTable", "&Erase All", "IDS_MENU_ERASE_ALL")},
    {IDS_MENU_INITIAL_POSITION, QT_TRANSLATE_NOOP3("StringTable", "&Initial Position", "IDS_MENU_INITIAL_POSITION")},
    {IDS_MENU_LAYOUT_SAVE, QT_TRANSLATE_NOOP3("StringTable", "&Save...", "IDS_MENU_LAYOUT_SAVE")},
    {IDS_MENU_EXIT_EDITING, QT_TRANSLATE_NOOP3("StringTable", "E&xit Editing...", "IDS_MENU_EXIT_EDITING")},
    {IDS_PARSE_INT, QT_TRANSLATE_NOOP3("StringTable", "Please enter an integer.", "IDS_PARSE_INT")},
    {IDS_PARSE_INT_RANGE,
     QT_TRANSLATE_NOOP3("StringTable", "Please enter an integer between %1 and %2.", "IDS_PARSE_INT_RANGE")},
    {IDS_MENU_COPY_GAME, QT_TRANSLATE_NOOP3("StringTable", "&Copy Game", "IDS_MENU_COPY_GAME")},
    {IDS_MENU_PASTE_GAME, QT_TRANSLATE_NOOP3("StringTable", "&Paste Game", "IDS_MENU_PASTE_GAME")},
    {IDS_MENU_HINT, QT_TRANSLATE_NOOP3("StringTable", "&Hint", "IDS_MENU_HINT")},
    {IDS_MENU_MARK_LAST_MOVE, QT_TRANSLATE_NOOP3("StringTable", "&Mark Last Move", "IDS_MENU_MARK_LAST_MOVE")},
    {IDS_TOOLTIP_SHORTCUT, QT_TRANSLATE_NOOP3("StringTable", "%s (%s)", "IDS_TOOLTIP_SHORTCUT")},
    {IDS_STRIP_DISCS, QT_TRANSLATE_NOOP3("StringTable", "%s %d \u00b7 %s %d", "IDS_STRIP_DISCS")},
    {IDS_STRIP_TO_MOVE, QT_TRANSLATE_NOOP3("StringTable", "%s to move", "IDS_STRIP_TO_MOVE")},
    {IDS_STRIP_WON, QT_TRANSLATE_NOOP3("StringTable", "%s won", "IDS_STRIP_WON")},
    {IDS_STRIP_DRAW, QT_TRANSLATE_NOOP3("StringTable", "Draw", "IDS_STRIP_DRAW")},
    {IDS_STRIP_LINE, QT_TRANSLATE_NOOP3("StringTable", "%s   %s", "IDS_STRIP_LINE")},
    {IDS_PASTE_EMPTY, QT_TRANSLATE_NOOP3("StringTable", "The clipboard holds no game to paste.", "IDS_PASTE_EMPTY")},
    {IDS_PASTE_UNRECOGNISED,
     QT_TRANSLATE_NOOP3("StringTable",
                        "The clipboard holds neither a game (the moves from the start, such as f5d6c3) "
                        "nor a position (64 squares of -, X and O, row 1 first, then X or O for the side "
                        "to move).",
                        "IDS_PASTE_UNRECOGNISED")},
    {IDS_PASTE_ILLEGAL_MOVE,
     QT_TRANSLATE_NOOP3("StringTable", "Move %d, %c%d, is not a legal move there.", "IDS_PASTE_ILLEGAL_MOVE")},
    {IDS_PASTE_TOO_FEW_DISCS,
     QT_TRANSLATE_NOOP3("StringTable", "A position to play needs at least four discs.", "IDS_PASTE_TOO_FEW_DISCS")},
    {IDS_LAYOUT_REFUSED,
     QT_TRANSLATE_NOOP3("StringTable", "The layout file %s was not opened: %s.", "IDS_LAYOUT_REFUSED")},
    {IDS_STARTUP_FILE_NOT_LAYOUT,
     QT_TRANSLATE_NOOP3("StringTable", "The file %s is not a layout file and was not played.",
                        "IDS_STARTUP_FILE_NOT_LAYOUT")},
    {IDS_SETTINGS_NOT_STORED,
     QT_TRANSLATE_NOOP3("StringTable",
                        "The settings could not be saved in %s: %s. The next start uses the settings "
                        "that were there before.",
                        "IDS_SETTINGS_NOT_STORED")},
    {IDS_SETTINGS_NOT_READ,
     QT_TRANSLATE_NOOP3("StringTable",
                        "The settings in %s could not be read (%s). The program starts with its defaults "
                        "and leaves that file as it is.",
                        "IDS_SETTINGS_NOT_READ")},
    {IDS_FILE_TYPE_NOT_REGISTERED, QT_TRANSLATE_NOOP3("StringTable", "The layout file type was not registered: %s: %s.",
                                                      "IDS_FILE_TYPE_NOT_REGISTERED")},
    {IDS_FILE_TYPE_NOT_REMOVED,
     QT_TRANSLATE_NOOP3("StringTable", "The layout file type was not removed: %s: %s.", "IDS_FILE_TYPE_NOT_REMOVED")},
    {IDS_PATH_HAS_CONTROL_CHARACTER,
     QT_TRANSLATE_NOOP3("StringTable", "the path holds a control character", "IDS_PATH_HAS_CONTROL_CHARACTER")},
    {IDS_UNKNOWN_PLAYER_KIND,
     QT_TRANSLATE_NOOP3("StringTable",
                        "%s cannot play: the stored player kind %d is unknown. Choose a player in the "
                        "Settings.",
                        "IDS_UNKNOWN_PLAYER_KIND")},
    //: The layout files' line in a file dialog's type list; keep (*.lts).
    {IDS_LAYOUT_FILTER_TEXT,
     QT_TRANSLATE_NOOP3("StringTable", "Tessaro Layout Files(*.lts)", "IDS_LAYOUT_FILTER_TEXT")},
    //: The every-file line in a file dialog's type list; keep (*.*).
    {IDS_ALL_FILES_FILTER_TEXT, QT_TRANSLATE_NOOP3("StringTable", "All Files (*.*)", "IDS_ALL_FILES_FILTER_TEXT")},
    {IDS_SETTINGS_TITLE, QT_TRANSLATE_NOOP3("StringTable", "Settings", "IDS_SETTINGS_TITLE")},
    {IDS_BUTTON_OK, QT_TRANSLATE_NOOP3("StringTable", "OK", "IDS_BUTTON_OK")},
    {IDS_BUTTON_CANCEL, QT_TRANSLATE_NOOP3("StringTable", "Cancel", "IDS_BUTTON_CANCEL")},
    {IDS_PLAYERS_BLACK_LABEL, QT_TRANSLATE_NOOP3("StringTable", "Black:", "IDS_PLAYERS_BLACK_LABEL")},
    {IDS_PLAYERS_WHITE_LABEL, QT_TRANSLATE_NOOP3("StringTable", "White:", "IDS_PLAYERS_WHITE_LABEL")},
    //: A kind of player.
    {IDS_PLAYER_KIND_HUMAN, QT_TRANSLATE_NOOP3("StringTable", "Human", "IDS_PLAYER_KIND_HUMAN")},
    //: A kind of player.
    {IDS_PLAYER_KIND_COMPUTER, QT_TRANSLATE_NOOP3("StringTable", "Computer", "IDS_PLAYER_KIND_COMPUTER")},
    //: A kind of player: the opponent plays on another computer.
    {IDS_PLAYER_KIND_NETWORK, QT_TRANSLATE_NOOP3("StringTable", "Network", "IDS_PLAYER_KIND_NETWORK")},
    //: The computer player's strength, 0 to 9.
    {IDS_PLAYERS_LEVEL_LABEL, QT_TRANSLATE_NOOP3("StringTable", "Level:", "IDS_PLAYERS_LEVEL_LABEL")},
    //: Swaps the colours of the four starting discs.
    {IDS_PLAYERS_INVERSE, QT_TRANSLATE_NOOP3("StringTable", "Inverse initial position", "IDS_PLAYERS_INVERSE")},
    {IDS_NETWORK_SERVER_GROUP, QT_TRANSLATE_NOOP3("StringTable", "Server", "IDS_NETWORK_SERVER_GROUP")},
    //: The group that chooses the role: server or client.
    {IDS_NETWORK_SOCKET_GROUP, QT_TRANSLATE_NOOP3("StringTable", "Socket", "IDS_NETWORK_SOCKET_GROUP")},
    {IDS_NETWORK_PORT_LABEL, QT_TRANSLATE_NOOP3("StringTable", "Port:", "IDS_NETWORK_PORT_LABEL")},
    //: The server's host name or address.
    {IDS_NETWORK_NAME_LABEL, QT_TRANSLATE_NOOP3("StringTable", "Name:", "IDS_NETWORK_NAME_LABEL")},
    {IDS_NETWORK_SERVER, QT_TRANSLATE_NOOP3("StringTable", "&Server", "IDS_NETWORK_SERVER")},
    {IDS_NETWORK_CLIENT, QT_TRANSLATE_NOOP3("StringTable", "&Client", "IDS_NETWORK_CLIENT")},
    {IDS_APPEARANCE_SHOW_MOVES, QT_TRANSLATE_NOOP3("StringTable", "Show available moves", "IDS_APPEARANCE_SHOW_MOVES")},
    {IDS_APPEARANCE_ANIMATION, QT_TRANSLATE_NOOP3("StringTable", "Animation", "IDS_APPEARANCE_ANIMATION")},
    //: How many steps a turning disc is drawn in.
    {IDS_APPEARANCE_PRECISION, QT_TRANSLATE_NOOP3("StringTable", "Precision:", "IDS_APPEARANCE_PRECISION")},
    {IDS_APPEARANCE_SPEED, QT_TRANSLATE_NOOP3("StringTable", "Speed:", "IDS_APPEARANCE_SPEED")},
    //: Beside the slider's end: the highest setting.
    {IDS_APPEARANCE_MAX, QT_TRANSLATE_NOOP3("StringTable", "max.", "IDS_APPEARANCE_MAX")},
    {IDS_APPEARANCE_OPENGL, QT_TRANSLATE_NOOP3("StringTable", "OpenGL Mode", "IDS_APPEARANCE_OPENGL")},
    {IDS_COLOR_SHADOW, QT_TRANSLATE_NOOP3("StringTable", "Shadow (3D - GDI)", "IDS_COLOR_SHADOW")},
    {IDS_COLOR_ILLUMINATION, QT_TRANSLATE_NOOP3("StringTable", "Illumination (3D - GDI)", "IDS_COLOR_ILLUMINATION")},
    {IDS_COLOR_LINES, QT_TRANSLATE_NOOP3("StringTable", "Lines", "IDS_COLOR_LINES")},
    {IDS_COLOR_BOARD, QT_TRANSLATE_NOOP3("StringTable", "Board background", "IDS_COLOR_BOARD")},
    {IDS_COLOR_FRAME, QT_TRANSLATE_NOOP3("StringTable", "Frame", "IDS_COLOR_FRAME")},
    //: The letters and digits around the board.
    {IDS_COLOR_DESCRIPTION, QT_TRANSLATE_NOOP3("StringTable", "Description", "IDS_COLOR_DESCRIPTION")},
    {IDS_COLOR_BLACK_DISKS, QT_TRANSLATE_NOOP3("StringTable", "Black disks", "IDS_COLOR_BLACK_DISKS")},
    {IDS_COLOR_WHITE_DISKS, QT_TRANSLATE_NOOP3("StringTable", "White disks", "IDS_COLOR_WHITE_DISKS")},
    //: The dot that marks an available move.
    {IDS_COLOR_MOVE_DOT, QT_TRANSLATE_NOOP3("StringTable", "Move dot", "IDS_COLOR_MOVE_DOT")},
    {IDS_COLOR_WINDOW_GL, QT_TRANSLATE_NOOP3("StringTable", "Window background (Open GL)", "IDS_COLOR_WINDOW_GL")},
    {IDS_COLORS_DEFAULTS, QT_TRANSLATE_NOOP3("StringTable", "&Defaults", "IDS_COLORS_DEFAULTS")},
    {IDS_GRAPHIC_MODE_PROMPT, QT_TRANSLATE_NOOP3("StringTable", "Select graphic mode:", "IDS_GRAPHIC_MODE_PROMPT")},
    {IDS_GRAPHIC_MODE_OPENGL, QT_TRANSLATE_NOOP3("StringTable", "OpenGL", "IDS_GRAPHIC_MODE_OPENGL")},
    //: The flat drawing mode (not OpenGL).
    {IDS_GRAPHIC_MODE_GDI, QT_TRANSLATE_NOOP3("StringTable", "GDI", "IDS_GRAPHIC_MODE_GDI")},
    {IDS_GL_WAIT, QT_TRANSLATE_NOOP3("StringTable", "OpenGL initializing, please wait...", "IDS_GL_WAIT")},
    {IDS_EXIT_LAYOUT_TITLE, QT_TRANSLATE_NOOP3("StringTable", "Exit Layout Project", "IDS_EXIT_LAYOUT_TITLE")},
    {IDS_EXIT_LAYOUT_SAVE, QT_TRANSLATE_NOOP3("StringTable", "Save...", "IDS_EXIT_LAYOUT_SAVE")},
    {IDS_EXIT_LAYOUT_DONT_SAVE, QT_TRANSLATE_NOOP3("StringTable", "Don't Save", "IDS_EXIT_LAYOUT_DONT_SAVE")},
    {IDS_EXIT_LAYOUT_PLAY_THIS, QT_TRANSLATE_NOOP3("StringTable", "&Play This", "IDS_EXIT_LAYOUT_PLAY_THIS")},
    {IDS_ABOUT_TITLE, QT_TRANSLATE_NOOP3("StringTable", "About Tessaro", "IDS_ABOUT_TITLE")},
    {IDS_ABOUT_VERSION, QT_TRANSLATE_NOOP3("StringTable", "Tessaro Version 1.1", "IDS_ABOUT_VERSION")},
    {IDS_ABOUT_COPYRIGHT, QT_TRANSLATE_NOOP3("StringTable", "Copyright (C) Kestrin Software", "IDS_ABOUT_COPYRIGHT")},
    {IDS_ABOUT_WEB, QT_TRANSLATE_NOOP3("StringTable", "Visit Web Page", "IDS_ABOUT_WEB")},
    {IDS_ABOUT_MAIL, QT_TRANSLATE_NOOP3("StringTable", "Send E-Mail", "IDS_ABOUT_MAIL")},
    //: A reason after a file name and a colon.
    {IDS_FILE_NOT_REGULAR, QT_TRANSLATE_NOOP3("StringTable", "not a regular file", "IDS_FILE_NOT_REGULAR")},
    //: A reason after a file name and a colon.
    {IDS_FILE_TOO_LARGE, QT_TRANSLATE_NOOP3("StringTable", "larger than %1 bytes", "IDS_FILE_TOO_LARGE")},
    //: A reason after a file name and a colon.
    {IDS_FILE_CANNOT_BE_WRITTEN,
     QT_TRANSLATE_NOOP3("StringTable", "the file cannot be written", "IDS_FILE_CANNOT_BE_WRITTEN")},
    //: A reason after a name and a colon.
    {IDS_REGISTRY_CANNOT_BE_WRITTEN,
     QT_TRANSLATE_NOOP3("StringTable", "the registry key cannot be written", "IDS_REGISTRY_CANNOT_BE_WRITTEN")},

    // What a screen reader hears of the board and of what happens on it.
    {IDS_A11Y_BOARD, QT_TRANSLATE_NOOP3("StringTable", "Board", "IDS_A11Y_BOARD")},
    {IDS_A11Y_SQUARE, QT_TRANSLATE_NOOP3("StringTable", "%s, %s", "IDS_A11Y_SQUARE")},
    {IDS_A11Y_BLACK, QT_TRANSLATE_NOOP3("StringTable", "black", "IDS_A11Y_BLACK")},
    {IDS_A11Y_WHITE, QT_TRANSLATE_NOOP3("StringTable", "white", "IDS_A11Y_WHITE")},
    {IDS_A11Y_EMPTY, QT_TRANSLATE_NOOP3("StringTable", "empty", "IDS_A11Y_EMPTY")},
    {IDS_A11Y_LEGAL_MOVE, QT_TRANSLATE_NOOP3("StringTable", "empty, legal move", "IDS_A11Y_LEGAL_MOVE")},
    {IDS_A11Y_MOVE, QT_TRANSLATE_NOOP3("StringTable", "%s played %s, discs turned: %d", "IDS_A11Y_MOVE")},
    //: The list of the game's events under the board.
    {IDS_A11Y_LOG, QT_TRANSLATE_NOOP3("StringTable", "Game log", "IDS_A11Y_LOG")},
    //: The corner handle that resizes the main window.
    {IDS_A11Y_SIZE_GRIP, QT_TRANSLATE_NOOP3("StringTable", "Size grip", "IDS_A11Y_SIZE_GRIP")},
};

// Compares each pair of entries once, and does so at compile time, so the quadratic cost never
// reaches the running program. Four entries would take 3 + 2 + 1 + 0 = 6 comparisons.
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

const std::unordered_map<unsigned, const Entry*>& Table()
{
    // A local static is built by the first call, even one made while other static objects are
    // still being set up, and the language makes a second thread wait until it is complete.
    static const std::unordered_map<unsigned, const Entry*> table = [] {
        // The map holds the addresses of the table's entries, not copies. It is const once
        // returned, so later lookups only read it.
        std::unordered_map<unsigned, const Entry*> t;
        for (const Entry& e : kEntries)
            t.emplace(e.id, &e);
        return t;
    }();
    return table;
}

// Null when the id has no entry; both callers check for that before they read the text.
const Entry* Find(unsigned id)
{
    const auto it = Table().find(id);
    return it == Table().end() ? nullptr : it->second;
}

} // namespace

// Asks for the translation at each call and keeps nothing, so a translator installed later takes
// effect from the next call on. Strings fetched earlier stay in the old language until their owner
// loads them again.
QString LoadString(unsigned id)
{
    const Entry* e = Find(id);
    if (!e)
        return QString();
    // Returns before the translator is asked: a file extension or a registry path must come out
    // the same in every language.
    if (e->untranslated)
        return QString::fromUtf8(e->text.source);
    // Without a translation installed this is the English text itself.
    return QCoreApplication::translate(kContext, e->text.source, e->text.disambiguation);
}

// Ignores any installed translation. FormatArgs relies on that to read the directive letters,
// which a translation may have replaced by numbered places.
QString LoadSourceString(unsigned id)
{
    const Entry* e = Find(id);
    return e ? QString::fromUtf8(e->text.source) : QString();
}

namespace {

// What %c writes. An integer is taken as a Unicode code point, so 102 gives f; a text gives its
// first character, so White gives W and an empty text gives nothing.
QString OneCharacter(const CFormatArg& arg)
{
    if (arg.GetKind() == CFormatArg::Integer) {
        // Kept in 64 bits until the range is checked: narrowed first, 4294967396 would wrap to 100
        // and pass for the letter d.
        const qlonglong code = arg.GetNumber();
        // Not a character: the number itself, as a mismatched argument would be.
        if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return arg.GetText();
        // The result can be two QChars long: for a code above 0xFFFF, fromUcs4 makes a surrogate
        // pair.
        const char32_t c = static_cast<char32_t>(code);
        return QString::fromUcs4(&c, 1);
    }
    const QString& text = arg.GetText();
    // The size test comes first so that text[1] is not read from a shorter text. A character
    // beyond 0xFFFF is stored as two halves, and left(1) would leave only half of it.
    const bool pair = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
    return text.left(pair ? 2 : 1);
}

} // namespace

namespace {

// The letters that take an argument. Widths, flags and length prefixes are not known: in %5d the 5
// is read as a place number and the d stays text, and %ld takes no argument. Of these letters only
// c changes how an argument is written; the others give its plain text.
bool IsDirective(QChar c)
{
    return c == u'd' || c == u'i' || c == u'u' || c == u's' || c == u'c';
}

// The directive letters of a text in order: what each argument is meant to be.
QString Directives(const QString& format)
{
    // The move line "%d. %s at %c%d." gives dscd, one letter per argument, so kinds[2] tells that
    // the third argument is a character.
    QString kinds;
    // A % at the very end has no letter after it and is not looked at; an empty format ends the
    // loop at once.
    for (qsizetype i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != u'%')
            continue;
        const QChar directive = format[i + 1];
        // %% takes no argument, yet it must be stepped over as a pair. In %%d the second % would
        // otherwise join the d and count an argument that Fill does not consume, which would shift
        // the letters after it.
        if (directive == u'%' || IsDirective(directive)) {
            if (directive != u'%')
                kinds += directive;
            ++i;
        }
    }
    return kinds;
}

// A translation may put the arguments in another order with %1..%9; each is written as the
// English text's directive at that place would write it.
QString Fill(const QString& format, std::span<const CFormatArg> args, const QString& kinds)
{
    // The format is read once from left to right, and arguments go straight into out, which is not
    // scanned again. A file name such as 50%1.lts is therefore shown as it is, without its %1
    // being filled in.
    QString out;
    out.reserve(format.size());
    // Counts the arguments taken by lettered directives. Numbered places neither use nor advance
    // it, so in "%2 %s" the %s still gets the first argument.
    std::size_t next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Covers ordinary characters and a lone % at the end. The size test also makes sure that
        // format[i + 1] exists for the code below.
        if (c != u'%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        const QChar directive = format[i + 1];
        // The pair becomes one percent sign; stepping over the second one keeps %%s from taking an
        // argument.
        if (directive == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // One digit only: %12 is the first argument followed by a 2, and %0 is no place and stays
        // in the text. A number may occur more than once and then repeats its argument.
        if (directive >= u'1' && directive <= u'9') {
            const std::size_t n = static_cast<std::size_t>(directive.unicode() - u'1');
            // With too few arguments the % goes out alone and the next pass copies the digit, so
            // %3 with two arguments is shown as %3 and nothing past the span is read.
            if (n >= args.size()) {
                out += c;
                continue;
            }
            // Take the move line with the arguments 12, White, 102 and 5 and the translation
            // "%3%4: %2". %3 gives n = 2, kinds[2] is c, and 102 becomes f; %4 and %2 are written
            // as plain text, so the result is "f5: White". kinds can be shorter than args: an
            // English text that itself uses %1, such as "larger than %1 bytes", has no letters,
            // and the length test then leads to the plain text.
            const bool character = n < static_cast<std::size_t>(kinds.size()) && kinds[n] == u'c';
            out += character ? OneCharacter(args[n]) : args[n].GetText();
            ++i;
            continue;
        }
        // Either the letter is no directive or no argument is left for it. Since i stays on the %,
        // the next pass copies the letter: "%s won" without arguments appears unchanged.
        if (!IsDirective(directive) || next == args.size()) {
            out += c; // the directive follows as ordinary text
            continue;
        }
        // next is below args.size() here because of the test above. Arguments left over at the end
        // of the format are ignored.
        const CFormatArg& arg = args[next++];
        // Goes by the letter in this format, not by kinds. A translation that keeps the letters
        // must also keep their order: with %d and %s exchanged, the number would appear where the
        // name belongs. To reorder, it has to use numbered places.
        out += directive == u'c' ? OneCharacter(arg) : arg.GetText();
        ++i;
    }
    return out;
}

} // namespace

// The format is its own source of directive letters, so a %1 in it is written as a character if
// the first letter directive in the same text is %c. The arguments are only read during the call,
// and the result does not refer to them.
QString FormatText(const QString& format, std::span<const CFormatArg> args)
{
    return Fill(format, args, Directives(format));
}

// The English text of an id fixes the order and kind of the arguments its callers pass, whatever
// language is shown. Changing the directives there means changing the callers and the translations
// too. Without a translation installed, both loads give the same text; for an unknown id both are
// empty, and so is the result, whatever the arguments.
QString FormatArgs(unsigned id, std::span<const CFormatArg> args)
{
    return Fill(LoadString(id), args, Directives(LoadSourceString(id)));
}
