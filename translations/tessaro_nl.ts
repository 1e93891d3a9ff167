<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaro...</source>
        <comment>IDS_ABOUTBOX</comment>
        <translation>&amp;Over Tessaro...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>IDS_SOCKETS_INIT_FAILED</comment>
        <translation>Het initialiseren van Windows Sockets is mislukt.</translation>
    </message>
    <message>
        <source>You cannot set two net players at the same time.</source>
        <comment>IDS_TWO_NET_PLAYERS</comment>
        <translation>U kunt niet twee netwerkspelers tegelijk instellen.</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <comment>IDS_EXIT_PROGRAM</comment>
        <translation>Programma afsluiten?</translation>
    </message>
    <message>
        <source>The game has started.</source>
        <comment>IDS_GAME_STARTED</comment>
        <translation>Het spel is begonnen.</translation>
    </message>
    <message>
        <source>%s has withdrawn the move.</source>
        <comment>IDS_MOVE_WITHDRAWN</comment>
        <translation>%s heeft de zet teruggenomen.</translation>
    </message>
    <message>
        <source>%d. %s at %c%d.</source>
        <comment>IDS_MOVE_LINE</comment>
        <translation>%d. %s zet op %c%d.</translation>
    </message>
    <message>
        <source>%s: no move available - pass.</source>
        <comment>IDS_PASS_LINE</comment>
        <translation>%s: geen zet mogelijk – moet passen.</translation>
    </message>
    <message>
        <source>No one can move.</source>
        <comment>IDS_NO_ONE_CAN_MOVE</comment>
        <translation>Geen van beide spelers kan een zet doen.</translation>
    </message>
    <message>
        <source>The end of the game. %s won ( Black: %d, White: %d).</source>
        <comment>IDS_RESULT</comment>
        <translation>Einde van het spel. %s heeft gewonnen (Zwart: %d, Wit: %d).</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <comment>IDS_DRAW</comment>
        <translation>Het spel is in een gelijkspel geëindigd.</translation>
    </message>
    <message>
        <source>The game has been interrupted.</source>
        <comment>IDS_INTERRUPTED</comment>
        <translation>Het spel is afgebroken.</translation>
    </message>
    <message>
        <source>You have no move available. You have to pass.</source>
        <comment>IDS_HUMAN_MUST_PASS</comment>
        <translation>U kunt geen zet doen. U moet passen.</translation>
    </message>
    <message>
        <source>%s is thinking...</source>
        <comment>IDS_THINKING</comment>
        <translation>%s denkt na...</translation>
    </message>
    <message>
        <source>Socket creation failed.</source>
        <comment>IDS_SOCKET_CREATION_FAILED</comment>
        <translation>Het aanmaken van de socket is mislukt.</translation>
    </message>
    <message>
        <source>Failed to connect to the server. Retry?</source>
        <comment>IDS_CONNECT_RETRY</comment>
        <translation>Verbinden met de server is mislukt. Opnieuw proberen?</translation>
    </message>
    <message>
        <source>Waiting for the connection...</source>
        <comment>IDS_WAITING_FOR_CONNECTION</comment>
        <translation>Wachten op de verbinding...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <comment>IDS_CONNECTED</comment>
        <translation>Verbonden.</translation>
    </message>
    <message>
        <source>Too many connections. Try to change the port number.</source>
        <comment>IDS_TOO_MANY_CONNECTIONS</comment>
        <translation>Te veel verbindingen. Probeer een ander poortnummer.</translation>
    </message>
    <message>
        <source>Transimission error encountered. Connection breaken.</source>
        <comment>IDS_TRANSMISSION_ERROR</comment>
        <translation>Er is een overdrachtsfout opgetreden. De verbinding is verbroken.</translation>
    </message>
    <message>
        <source>Connection broken.</source>
        <comment>IDS_CONNECTION_BROKEN</comment>
        <translation>Verbinding verbroken.</translation>
    </message>
    <message>
        <source>The players has been switched according to the order on the server.</source>
        <comment>IDS_PLAYERS_SWITCHED</comment>
        <translation>De spelers zijn omgewisseld volgens de volgorde op de server.</translation>
    </message>
    <message>
        <source>Connection creation or synchronization failed.</source>
        <comment>IDS_CONNECTION_FAILED</comment>
        <translation>Het opzetten of synchroniseren van de verbinding is mislukt.</translation>
    </message>
    <message>
        <source>Tessaro</source>
        <comment>IDS_APP_NAME</comment>
        <translation>Tessaro</translation>
    </message>
    <message>
        <source>To change the mode, the program must be restarted. Continue?</source>
        <comment>IDS_RESTART_FOR_MODE</comment>
        <translation>Om de modus te wijzigen, moet het programma opnieuw worden gestart. Doorgaan?</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>IDS_NEW_GAME</comment>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <comment>IDS_STOP_PLAYING</comment>
        <translation>Spel afbreken</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_BLACK</comment>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <comment>IDS_WHITE</comment>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>IDS_PAGE_COLORS</comment>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>IDS_PAGE_APPEARANCE</comment>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Network</source>
        <comment>IDS_PAGE_NETWORK</comment>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Players</source>
        <comment>IDS_PAGE_PLAYERS</comment>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Failed to save the layout.</source>
        <comment>IDS_SAVE_LAYOUT_FAILED</comment>
        <translation>De stelling kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <comment>IDS_MENU_PROJECT</comment>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>IDS_MENU_GAME</comment>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>IDS_LAYOUT_UNTITLED</comment>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>IDS_MENU_SETTINGS</comment>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <comment>IDS_MENU_UNDO_MOVE</comment>
        <translation>Zet &amp;terugnemen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>IDS_MENU_ABOUT</comment>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>IDS_MENU_NEW_GAME</comment>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Play &amp;Layout...</source>
        <comment>IDS_MENU_PLAY_LAYOUT</comment>
        <translation>Stelling &amp;spelen...</translation>
    </message>
    <message>
        <source>&amp;Edit Layout</source>
        <comment>IDS_MENU_EDIT_LAYOUT</comment>
        <translation>Stelling &amp;bewerken</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>IDS_MENU_EDIT_LAYOUT_NEW</comment>
        <translation>&amp;Nieuwe</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <comment>IDS_MENU_EDIT_LAYOUT_CURRENT</comment>
        <translation>&amp;Huidige</translation>
    </message>
    <message>
        <source>&amp;Saved...</source>
        <comment>IDS_MENU_EDIT_LAYOUT_SAVED</comment>
        <translation>&amp;Opgeslagen...</translation>
    </message>
    <message>
        <source>&amp;Save Layout...</source>
        <comment>IDS_MENU_SAVE_LAYOUT</comment>
        <translation>Stelling &amp;opslaan...</translation>
    </message>
    <message>
        <source>Who Begins</source>
        <comment>IDS_MENU_WHO_BEGINS</comment>
        <translation>Wie begint</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_MENU_WHO_BLACK</comment>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <comment>IDS_MENU_WHO_WHITE</comment>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Layout</source>
        <comment>IDS_MENU_LAYOUT</comment>
        <translation>Stelling</translation>
    </message>
    <message>
        <source>&amp;Erase All</source>
        <comment>IDS_MENU_ERASE_ALL</comment>
        <translation>Alles &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Initial Position</source>
        <comment>IDS_MENU_INITIAL_POSITION</comment>
        <translation>&amp;Beginstelling</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <comment>IDS_MENU_LAYOUT_SAVE</comment>
        <translation>&amp;Opslaan...</translation>
    </message>
    <message>
        <source>E&amp;xit Editing...</source>
        <comment>IDS_MENU_EXIT_EDITING</comment>
        <translation>Bewerken &amp;beëindigen...</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <comment>IDS_PARSE_INT</comment>
        <translation>Voer een geheel getal in.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <comment>IDS_PARSE_INT_RANGE</comment>
        <translation>Voer een geheel getal tussen %1 en %2 in.</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <comment>IDS_MENU_COPY_GAME</comment>
        <translation>Spel &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <comment>IDS_MENU_PASTE_GAME</comment>
        <translation>Spel &amp;plakken</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>IDS_MENU_HINT</comment>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <comment>IDS_MENU_MARK_LAST_MOVE</comment>
        <translation>Laatste zet &amp;markeren</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>IDS_TOOLTIP_SHORTCUT</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>%s %d · %s %d</source>
        <comment>IDS_STRIP_DISCS</comment>
        <translation>%s %d · %s %d</translation>
    </message>
    <message>
        <source>%s to move</source>
        <comment>IDS_STRIP_TO_MOVE</comment>
        <translation>%s is aan zet</translation>
    </message>
    <message>
        <source>%s won</source>
        <comment>IDS_STRIP_WON</comment>
        <translation>%s heeft gewonnen</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>IDS_STRIP_DRAW</comment>
        <translation>Gelijkspel</translation>
    </message>
    <message>
        <source>%s   %s</source>
        <comment>IDS_STRIP_LINE</comment>
        <translation>%s   %s</translation>
    </message>
    <message>
        <source>The clipboard holds no game to paste.</source>
        <comment>IDS_PASTE_EMPTY</comment>
        <translation>Het klembord bevat geen spel om te plakken.</translation>
    </message>
    <message>
        <source>The clipboard holds neither a game (the moves from the start, such as f5d6c3) nor a position (64 squares of -, X and O, row 1 first, then X or O for the side to move).</source>
        <comment>IDS_PASTE_UNRECOGNISED</comment>
        <translation>Het klembord bevat geen spel (de zetten vanaf het begin, zoals f5d6c3) en ook geen stelling (64 velden van -, X en O, rij 1 eerst, daarna X of O voor de kleur die aan zet is).</translation>
    </message>
    <message>
        <source>Move %d, %c%d, is not a legal move there.</source>
        <comment>IDS_PASTE_ILLEGAL_MOVE</comment>
        <translation>Zet %d, %c%d, is daar niet toegestaan.</translation>
    </message>
    <message>
        <source>A position to play needs at least four discs.</source>
        <comment>IDS_PASTE_TOO_FEW_DISCS</comment>
        <translation>Een stelling om te spelen heeft minstens vier schijven nodig.</translation>
    </message>
    <message>
        <source>The layout file %s was not opened: %s.</source>
        <comment>IDS_LAYOUT_REFUSED</comment>
        <translation>Het stellingbestand %s is niet geopend: %s.</translation>
    </message>
    <message>
        <source>The file %s is not a layout file and was not played.</source>
        <comment>IDS_STARTUP_FILE_NOT_LAYOUT</comment>
        <translation>Het bestand %s is geen stellingbestand; het spel is niet gestart.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %s: %s. The next start uses the settings that were there before.</source>
        <comment>IDS_SETTINGS_NOT_STORED</comment>
        <translation>De instellingen konden niet worden opgeslagen in %s: %s. Bij de volgende start worden de vorige instellingen gebruikt.</translation>
    </message>
    <message>
        <source>The settings in %s could not be read (%s). The program starts with its defaults and leaves that file as it is.</source>
        <comment>IDS_SETTINGS_NOT_READ</comment>
        <translation>De instellingen in %s konden niet worden gelezen (%s). Het programma start met de standaardinstellingen en laat dat bestand ongewijzigd.</translation>
    </message>
    <message>
        <source>The layout file type was not registered: %s: %s.</source>
        <comment>IDS_FILE_TYPE_NOT_REGISTERED</comment>
        <translation>Het bestandstype voor stellingbestanden is niet geregistreerd: %s: %s.</translation>
    </message>
    <message>
        <source>The layout file type was not removed: %s: %s.</source>
        <comment>IDS_FILE_TYPE_NOT_REMOVED</comment>
        <translation>Het bestandstype voor stellingbestanden is niet verwijderd: %s: %s.</translation>
    </message>
    <message>
        <source>the path holds a control character</source>
        <comment>IDS_PATH_HAS_CONTROL_CHARACTER</comment>
        <translation>het pad bevat een stuurteken</translation>
    </message>
    <message>
        <source>%s cannot play: the stored player kind %d is unknown. Choose a player in the Settings.</source>
        <comment>IDS_UNKNOWN_PLAYER_KIND</comment>
        <translation>%s kan niet spelen: het opgeslagen spelertype %d is onbekend. Kies een speler in de instellingen.</translation>
    </message>
    <message>
        <source>Tessaro Layout Files(*.lts)</source>
        <comment>IDS_LAYOUT_FILTER_TEXT</comment>
        <extracomment>The layout files&apos; line in a file dialog&apos;s type list; keep (*.lts).</extracomment>
        <translation>Tessaro-stellingbestanden (*.lts)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <comment>IDS_ALL_FILES_FILTER_TEXT</comment>
        <extracomment>The every-file line in a file dialog&apos;s type list; keep (*.*).</extracomment>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>IDS_SETTINGS_TITLE</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>IDS_BUTTON_OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_BUTTON_CANCEL</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Black:</source>
        <comment>IDS_PLAYERS_BLACK_LABEL</comment>
        <translation>Zwart:</translation>
    </message>
    <message>
        <source>White:</source>
        <comment>IDS_PLAYERS_WHITE_LABEL</comment>
        <translation>Wit:</translation>
    </message>
    <message>
        <source>Human</source>
        <comment>IDS_PLAYER_KIND_HUMAN</comment>
        <extracomment>A kind of player.</extracomment>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_PLAYER_KIND_COMPUTER</comment>
        <extracomment>A kind of player.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Network</source>
        <comment>IDS_PLAYER_KIND_NETWORK</comment>
        <extracomment>A kind of player: the opponent plays on another computer.</extracomment>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Level:</source>
        <comment>IDS_PLAYERS_LEVEL_LABEL</comment>
        <extracomment>The computer player&apos;s strength, 0 to 9.</extracomment>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Inverse initial position</source>
        <comment>IDS_PLAYERS_INVERSE</comment>
        <extracomment>Swaps the colours of the four starting discs.</extracomment>
        <translation>Omgekeerde beginstelling</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>IDS_NETWORK_SERVER_GROUP</comment>
        <translation>Server</translation>
    </message>
    <message>
        <source>Socket</source>
        <comment>IDS_NETWORK_SOCKET_GROUP</comment>
        <extracomment>The group that chooses the role: server or client.</extracomment>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>IDS_NETWORK_PORT_LABEL</comment>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>IDS_NETWORK_NAME_LABEL</comment>
        <extracomment>The server&apos;s host name or address.</extracomment>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <comment>IDS_NETWORK_SERVER</comment>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <comment>IDS_NETWORK_CLIENT</comment>
        <translation>&amp;Client</translation>
    </message>
    <message>
        <source>Show available moves</source>
        <comment>IDS_APPEARANCE_SHOW_MOVES</comment>
        <translation>Mogelijke zetten tonen</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>IDS_APPEARANCE_ANIMATION</comment>
        <translation>Animatie</translation>
    </message>
    <message>
        <source>Precision:</source>
        <comment>IDS_APPEARANCE_PRECISION</comment>
        <extracomment>How many steps a turning disc is drawn in.</extracomment>
        <translation>Precisie:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <comment>IDS_APPEARANCE_SPEED</comment>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>max.</source>
        <comment>IDS_APPEARANCE_MAX</comment>
        <extracomment>Beside the slider&apos;s end: the highest setting.</extracomment>
        <translation>max.</translation>
    </message>
    <message>
        <source>OpenGL Mode</source>
        <comment>IDS_APPEARANCE_OPENGL</comment>
        <translation>OpenGL-modus</translation>
    </message>
    <message>
        <source>Shadow (3D - GDI)</source>
        <comment>IDS_COLOR_SHADOW</comment>
        <translation>Schaduw (3D - GDI)</translation>
    </message>
    <message>
        <source>Illumination (3D - GDI)</source>
        <comment>IDS_COLOR_ILLUMINATION</comment>
        <translation>Belichting (3D - GDI)</translation>
    </message>
    <message>
        <source>Lines</source>
        <comment>IDS_COLOR_LINES</comment>
        <translation>Lijnen</translation>
    </message>
    <message>
        <source>Board background</source>
        <comment>IDS_COLOR_BOARD</comment>
        <translation>Bordachtergrond</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>IDS_COLOR_FRAME</comment>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>IDS_COLOR_DESCRIPTION</comment>
        <extracomment>The letters and digits around the board.</extracomment>
        <translation>Coördinaten</translation>
    </message>
    <message>
        <source>Black disks</source>
        <comment>IDS_COLOR_BLACK_DISKS</comment>
        <translation>Zwarte schijven</translation>
    </message>
    <message>
        <source>White disks</source>
        <comment>IDS_COLOR_WHITE_DISKS</comment>
        <translation>Witte schijven</translation>
    </message>
    <message>
        <source>Move dot</source>
        <comment>IDS_COLOR_MOVE_DOT</comment>
        <extracomment>The dot that marks an available move.</extracomment>
        <translation>Stip voor mogelijke zetten</translation>
    </message>
    <message>
        <source>Window background (Open GL)</source>
        <comment>IDS_COLOR_WINDOW_GL</comment>
        <translation>Vensterachtergrond (Open GL)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <comment>IDS_COLORS_DEFAULTS</comment>
        <translation>Stan&amp;daard</translation>
    </message>
    <message>
        <source>Select graphic mode:</source>
        <comment>IDS_GRAPHIC_MODE_PROMPT</comment>
        <translation>Kies de grafische modus:</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <comment>IDS_GRAPHIC_MODE_OPENGL</comment>
        <translation>OpenGL</translation>
    </message>
    <message>
        <source>GDI</source>
        <comment>IDS_GRAPHIC_MODE_GDI</comment>
        <extracomment>The flat drawing mode (not OpenGL).</extracomment>
        <translation>GDI</translation>
    </message>
    <message>
        <source>OpenGL initializing, please wait...</source>
        <comment>IDS_GL_WAIT</comment>
        <translation>OpenGL wordt geïnitialiseerd, even geduld...</translation>
    </message>
    <message>
        <source>Exit Layout Project</source>
        <comment>IDS_EXIT_LAYOUT_TITLE</comment>
        <translation>Stellingbewerking beëindigen</translation>
    </message>
    <message>
        <source>Save...</source>
        <comment>IDS_EXIT_LAYOUT_SAVE</comment>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>IDS_EXIT_LAYOUT_DONT_SAVE</comment>
        <translation>Niet opslaan</translation>
    </message>
    <message>
        <source>&amp;Play This</source>
        <comment>IDS_EXIT_LAYOUT_PLAY_THIS</comment>
        <translation>&amp;Deze spelen</translation>
    </message>
    <message>
        <source>About Tessaro</source>
        <comment>IDS_ABOUT_TITLE</comment>
        <translation>Over Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Version 1.1</source>
        <comment>IDS_ABOUT_VERSION</comment>
        <translation>Tessaro versie 1.1</translation>
    </message>
    <message>
        <source>Copyright (C) Kestrin Software</source>
        <comment>IDS_ABOUT_COPYRIGHT</comment>
        <translation>Copyright (C) Kestrin Software</translation>
    </message>
    <message>
        <source>Visit Web Page</source>
        <comment>IDS_ABOUT_WEB</comment>
        <translation>Website bezoeken</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <comment>IDS_ABOUT_MAIL</comment>
        <translation>E-mail sturen</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>IDS_FILE_NOT_REGULAR</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <comment>IDS_FILE_TOO_LARGE</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>groter dan %1 bytes</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>IDS_FILE_CANNOT_BE_WRITTEN</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>het bestand kan niet worden geschreven</translation>
    </message>
    <message>
        <source>the registry key cannot be written</source>
        <comment>IDS_REGISTRY_CANNOT_BE_WRITTEN</comment>
        <extracomment>A reason after a name and a colon.</extracomment>
        <translation>de registersleutel kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>IDS_A11Y_BOARD</comment>
        <translation>Bord</translation>
    </message>
    <message>
        <source>%s, %s</source>
        <comment>IDS_A11Y_SQUARE</comment>
        <translation>%s, %s</translation>
    </message>
    <message>
        <source>black</source>
        <comment>IDS_A11Y_BLACK</comment>
        <translation>zwarte schijf</translation>
    </message>
    <message>
        <source>white</source>
        <comment>IDS_A11Y_WHITE</comment>
        <translation>witte schijf</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>IDS_A11Y_EMPTY</comment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>empty, legal move</source>
        <comment>IDS_A11Y_LEGAL_MOVE</comment>
        <translation>leeg, mogelijke zet</translation>
    </message>
    <message>
        <source>%s played %s, discs turned: %d</source>
        <comment>IDS_A11Y_MOVE</comment>
        <translation>%s zet op %s, omgedraaide schijven: %d</translation>
    </message>
    <message>
        <source>Game log</source>
        <comment>IDS_A11Y_LOG</comment>
        <extracomment>The list of the game&apos;s events under the board.</extracomment>
        <translation>Spelverslag</translation>
    </message>
    <message>
        <source>Size grip</source>
        <comment>IDS_A11Y_SIZE_GRIP</comment>
        <extracomment>The corner handle that resizes the main window.</extracomment>
        <translation>Grootte wijzigen</translation>
    </message>
</context>
</TS>
