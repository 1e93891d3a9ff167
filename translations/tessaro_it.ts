<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaro...</source>
        <comment>IDS_ABOUTBOX</comment>
        <translation>&amp;Informazioni su Tessaro...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>IDS_SOCKETS_INIT_FAILED</comment>
        <translation>Inizializzazione di Windows Sockets non riuscita.</translation>
    </message>
    <message>
        <source>You cannot set two net players at the same time.</source>
        <comment>IDS_TWO_NET_PLAYERS</comment>
        <translation>Non è possibile impostare due giocatori di rete contemporaneamente.</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <comment>IDS_EXIT_PROGRAM</comment>
        <translation>Uscire dal programma?</translation>
    </message>
    <message>
        <source>The game has started.</source>
        <comment>IDS_GAME_STARTED</comment>
        <translation>La partita è iniziata.</translation>
    </message>
    <message>
        <source>%s has withdrawn the move.</source>
        <comment>IDS_MOVE_WITHDRAWN</comment>
        <translation>%s ha annullato la mossa.</translation>
    </message>
    <message>
        <source>%d. %s at %c%d.</source>
        <comment>IDS_MOVE_LINE</comment>
        <translation>%d. %s in %c%d.</translation>
    </message>
    <message>
        <source>%s: no move available - pass.</source>
        <comment>IDS_PASS_LINE</comment>
        <translation>%s: nessuna mossa disponibile – passa.</translation>
    </message>
    <message>
        <source>No one can move.</source>
        <comment>IDS_NO_ONE_CAN_MOVE</comment>
        <translation>Nessun giocatore può muovere.</translation>
    </message>
    <message>
        <source>The end of the game. %s won ( Black: %d, White: %d).</source>
        <comment>IDS_RESULT</comment>
        <translation>Fine della partita. Ha vinto %s (Nero: %d, Bianco: %d).</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <comment>IDS_DRAW</comment>
        <translation>La partita è terminata in parità.</translation>
    </message>
    <message>
        <source>The game has been interrupted.</source>
        <comment>IDS_INTERRUPTED</comment>
        <translation>La partita è stata interrotta.</translation>
    </message>
    <message>
        <source>You have no move available. You have to pass.</source>
        <comment>IDS_HUMAN_MUST_PASS</comment>
        <translation>Nessuna mossa disponibile. È necessario passare.</translation>
    </message>
    <message>
        <source>%s is thinking...</source>
        <comment>IDS_THINKING</comment>
        <translation>%s sta pensando...</translation>
    </message>
    <message>
        <source>Socket creation failed.</source>
        <comment>IDS_SOCKET_CREATION_FAILED</comment>
        <translation>Creazione del socket non riuscita.</translation>
    </message>
    <message>
        <source>Failed to connect to the server. Retry?</source>
        <comment>IDS_CONNECT_RETRY</comment>
        <translation>Impossibile connettersi al server. Riprovare?</translation>
    </message>
    <message>
        <source>Waiting for the connection...</source>
        <comment>IDS_WAITING_FOR_CONNECTION</comment>
        <translation>In attesa della connessione...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <comment>IDS_CONNECTED</comment>
        <translation>Connesso.</translation>
    </message>
    <message>
        <source>Too many connections. Try to change the port number.</source>
        <comment>IDS_TOO_MANY_CONNECTIONS</comment>
        <translation>Troppe connessioni. Provare a cambiare il numero di porta.</translation>
    </message>
    <message>
        <source>Transimission error encountered. Connection breaken.</source>
        <comment>IDS_TRANSMISSION_ERROR</comment>
        <translation>Errore di trasmissione. La connessione è interrotta.</translation>
    </message>
    <message>
        <source>Connection broken.</source>
        <comment>IDS_CONNECTION_BROKEN</comment>
        <translation>Connessione interrotta.</translation>
    </message>
    <message>
        <source>The players has been switched according to the order on the server.</source>
        <comment>IDS_PLAYERS_SWITCHED</comment>
        <translation>I giocatori sono stati scambiati per seguire l&apos;ordine impostato sul server.</translation>
    </message>
    <message>
        <source>Connection creation or synchronization failed.</source>
        <comment>IDS_CONNECTION_FAILED</comment>
        <translation>Creazione o sincronizzazione della connessione non riuscita.</translation>
    </message>
    <message>
        <source>Tessaro</source>
        <comment>IDS_APP_NAME</comment>
        <translation>Tessaro</translation>
    </message>
    <message>
        <source>To change the mode, the program must be restarted. Continue?</source>
        <comment>IDS_RESTART_FOR_MODE</comment>
        <translation>Per cambiare modalità è necessario riavviare il programma. Continuare?</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>IDS_NEW_GAME</comment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <comment>IDS_STOP_PLAYING</comment>
        <translation>Interrompi partita</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_BLACK</comment>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <comment>IDS_WHITE</comment>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>IDS_PAGE_COLORS</comment>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>IDS_PAGE_APPEARANCE</comment>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Network</source>
        <comment>IDS_PAGE_NETWORK</comment>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Players</source>
        <comment>IDS_PAGE_PLAYERS</comment>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Failed to save the layout.</source>
        <comment>IDS_SAVE_LAYOUT_FAILED</comment>
        <translation>Impossibile salvare la posizione.</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <comment>IDS_MENU_PROJECT</comment>
        <translation>&amp;Progetto</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>IDS_MENU_GAME</comment>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>IDS_LAYOUT_UNTITLED</comment>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>IDS_MENU_SETTINGS</comment>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <comment>IDS_MENU_UNDO_MOVE</comment>
        <translation>&amp;Annulla mossa</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>IDS_MENU_ABOUT</comment>
        <translation>I&amp;nformazioni...</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>IDS_MENU_NEW_GAME</comment>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Play &amp;Layout...</source>
        <comment>IDS_MENU_PLAY_LAYOUT</comment>
        <translation>&amp;Gioca una posizione...</translation>
    </message>
    <message>
        <source>&amp;Edit Layout</source>
        <comment>IDS_MENU_EDIT_LAYOUT</comment>
        <translation>&amp;Modifica posizione</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>IDS_MENU_EDIT_LAYOUT_NEW</comment>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <comment>IDS_MENU_EDIT_LAYOUT_CURRENT</comment>
        <translation>&amp;Attuale</translation>
    </message>
    <message>
        <source>&amp;Saved...</source>
        <comment>IDS_MENU_EDIT_LAYOUT_SAVED</comment>
        <translation>&amp;Salvata...</translation>
    </message>
    <message>
        <source>&amp;Save Layout...</source>
        <comment>IDS_MENU_SAVE_LAYOUT</comment>
        <translation>&amp;Salva posizione...</translation>
    </message>
    <message>
        <source>Who Begins</source>
        <comment>IDS_MENU_WHO_BEGINS</comment>
        <translation>Chi inizia</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_MENU_WHO_BLACK</comment>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <comment>IDS_MENU_WHO_WHITE</comment>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Layout</source>
        <comment>IDS_MENU_LAYOUT</comment>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>&amp;Erase All</source>
        <comment>IDS_MENU_ERASE_ALL</comment>
        <translation>&amp;Cancella tutto</translation>
    </message>
    <message>
        <source>&amp;Initial Position</source>
        <comment>IDS_MENU_INITIAL_POSITION</comment>
        <translation>Posizione &amp;iniziale</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <comment>IDS_MENU_LAYOUT_SAVE</comment>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>E&amp;xit Editing...</source>
        <comment>IDS_MENU_EXIT_EDITING</comment>
        <translation>&amp;Esci dalla modifica...</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <comment>IDS_PARSE_INT</comment>
        <translation>Inserire un numero intero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <comment>IDS_PARSE_INT_RANGE</comment>
        <translation>Inserire un numero intero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <comment>IDS_MENU_COPY_GAME</comment>
        <translation>&amp;Copia partita</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <comment>IDS_MENU_PASTE_GAME</comment>
        <translation>&amp;Incolla partita</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>IDS_MENU_HINT</comment>
        <translation>S&amp;uggerimento</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <comment>IDS_MENU_MARK_LAST_MOVE</comment>
        <translation>&amp;Evidenzia ultima mossa</translation>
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
        <translation>Tocca a %s</translation>
    </message>
    <message>
        <source>%s won</source>
        <comment>IDS_STRIP_WON</comment>
        <translation>Ha vinto %s</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>IDS_STRIP_DRAW</comment>
        <translation>Parità</translation>
    </message>
    <message>
        <source>%s   %s</source>
        <comment>IDS_STRIP_LINE</comment>
        <translation>%s   %s</translation>
    </message>
    <message>
        <source>The clipboard holds no game to paste.</source>
        <comment>IDS_PASTE_EMPTY</comment>
        <translation>Gli appunti non contengono una partita da incollare.</translation>
    </message>
    <message>
        <source>The clipboard holds neither a game (the moves from the start, such as f5d6c3) nor a position (64 squares of -, X and O, row 1 first, then X or O for the side to move).</source>
        <comment>IDS_PASTE_UNRECOGNISED</comment>
        <translation>Gli appunti non contengono né una partita (le mosse dall&apos;inizio, ad esempio f5d6c3) né una posizione (64 caselle di -, X e O, prima la riga 1, poi X o O per il colore che deve muovere).</translation>
    </message>
    <message>
        <source>Move %d, %c%d, is not a legal move there.</source>
        <comment>IDS_PASTE_ILLEGAL_MOVE</comment>
        <translation>La mossa %d, %c%d, non è valida in quella posizione.</translation>
    </message>
    <message>
        <source>A position to play needs at least four discs.</source>
        <comment>IDS_PASTE_TOO_FEW_DISCS</comment>
        <translation>Una posizione da giocare deve avere almeno quattro pedine.</translation>
    </message>
    <message>
        <source>The layout file %s was not opened: %s.</source>
        <comment>IDS_LAYOUT_REFUSED</comment>
        <translation>Il file di posizione %s non è stato aperto: %s.</translation>
    </message>
    <message>
        <source>The file %s is not a layout file and was not played.</source>
        <comment>IDS_STARTUP_FILE_NOT_LAYOUT</comment>
        <translation>Il file %s non è un file di posizione; la partita non è stata avviata.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %s: %s. The next start uses the settings that were there before.</source>
        <comment>IDS_SETTINGS_NOT_STORED</comment>
        <translation>Impossibile salvare le impostazioni in %s: %s. Al prossimo avvio verranno usate le impostazioni precedenti.</translation>
    </message>
    <message>
        <source>The settings in %s could not be read (%s). The program starts with its defaults and leaves that file as it is.</source>
        <comment>IDS_SETTINGS_NOT_READ</comment>
        <translation>Impossibile leggere le impostazioni contenute in %s (%s). Il programma si avvia con i valori predefiniti e lascia il file invariato.</translation>
    </message>
    <message>
        <source>The layout file type was not registered: %s: %s.</source>
        <comment>IDS_FILE_TYPE_NOT_REGISTERED</comment>
        <translation>Il tipo dei file di posizione non è stato registrato: %s: %s.</translation>
    </message>
    <message>
        <source>The layout file type was not removed: %s: %s.</source>
        <comment>IDS_FILE_TYPE_NOT_REMOVED</comment>
        <translation>Il tipo dei file di posizione non è stato rimosso: %s: %s.</translation>
    </message>
    <message>
        <source>the path holds a control character</source>
        <comment>IDS_PATH_HAS_CONTROL_CHARACTER</comment>
        <translation>il percorso contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>%s cannot play: the stored player kind %d is unknown. Choose a player in the Settings.</source>
        <comment>IDS_UNKNOWN_PLAYER_KIND</comment>
        <translation>%s non può giocare: il tipo di giocatore salvato (%d) è sconosciuto. Scegliere un giocatore nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Tessaro Layout Files(*.lts)</source>
        <comment>IDS_LAYOUT_FILTER_TEXT</comment>
        <extracomment>The layout files&apos; line in a file dialog&apos;s type list; keep (*.lts).</extracomment>
        <translation>File di posizione Tessaro (*.lts)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <comment>IDS_ALL_FILES_FILTER_TEXT</comment>
        <extracomment>The every-file line in a file dialog&apos;s type list; keep (*.*).</extracomment>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>IDS_SETTINGS_TITLE</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>IDS_BUTTON_OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_BUTTON_CANCEL</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Black:</source>
        <comment>IDS_PLAYERS_BLACK_LABEL</comment>
        <translation>Nero:</translation>
    </message>
    <message>
        <source>White:</source>
        <comment>IDS_PLAYERS_WHITE_LABEL</comment>
        <translation>Bianco:</translation>
    </message>
    <message>
        <source>Human</source>
        <comment>IDS_PLAYER_KIND_HUMAN</comment>
        <extracomment>A kind of player.</extracomment>
        <translation>Umano</translation>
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
        <translation>Rete</translation>
    </message>
    <message>
        <source>Level:</source>
        <comment>IDS_PLAYERS_LEVEL_LABEL</comment>
        <extracomment>The computer player&apos;s strength, 0 to 9.</extracomment>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Inverse initial position</source>
        <comment>IDS_PLAYERS_INVERSE</comment>
        <extracomment>Swaps the colours of the four starting discs.</extracomment>
        <translation>Inverti posizione iniziale</translation>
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
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>IDS_NETWORK_PORT_LABEL</comment>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>IDS_NETWORK_NAME_LABEL</comment>
        <extracomment>The server&apos;s host name or address.</extracomment>
        <translation>Nome:</translation>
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
        <translation>Mostra mosse disponibili</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>IDS_APPEARANCE_ANIMATION</comment>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Precision:</source>
        <comment>IDS_APPEARANCE_PRECISION</comment>
        <extracomment>How many steps a turning disc is drawn in.</extracomment>
        <translation>Precisione:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <comment>IDS_APPEARANCE_SPEED</comment>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>max.</source>
        <comment>IDS_APPEARANCE_MAX</comment>
        <extracomment>Beside the slider&apos;s end: the highest setting.</extracomment>
        <translation>max</translation>
    </message>
    <message>
        <source>OpenGL Mode</source>
        <comment>IDS_APPEARANCE_OPENGL</comment>
        <translation>Modalità OpenGL</translation>
    </message>
    <message>
        <source>Shadow (3D - GDI)</source>
        <comment>IDS_COLOR_SHADOW</comment>
        <translation>Ombra (3D - GDI)</translation>
    </message>
    <message>
        <source>Illumination (3D - GDI)</source>
        <comment>IDS_COLOR_ILLUMINATION</comment>
        <translation>Illuminazione (3D - GDI)</translation>
    </message>
    <message>
        <source>Lines</source>
        <comment>IDS_COLOR_LINES</comment>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Board background</source>
        <comment>IDS_COLOR_BOARD</comment>
        <translation>Sfondo della scacchiera</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>IDS_COLOR_FRAME</comment>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>IDS_COLOR_DESCRIPTION</comment>
        <extracomment>The letters and digits around the board.</extracomment>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>Black disks</source>
        <comment>IDS_COLOR_BLACK_DISKS</comment>
        <translation>Pedine nere</translation>
    </message>
    <message>
        <source>White disks</source>
        <comment>IDS_COLOR_WHITE_DISKS</comment>
        <translation>Pedine bianche</translation>
    </message>
    <message>
        <source>Move dot</source>
        <comment>IDS_COLOR_MOVE_DOT</comment>
        <extracomment>The dot that marks an available move.</extracomment>
        <translation>Punto delle mosse possibili</translation>
    </message>
    <message>
        <source>Window background (Open GL)</source>
        <comment>IDS_COLOR_WINDOW_GL</comment>
        <translation>Sfondo della finestra (Open GL)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <comment>IDS_COLORS_DEFAULTS</comment>
        <translation>&amp;Predefiniti</translation>
    </message>
    <message>
        <source>Select graphic mode:</source>
        <comment>IDS_GRAPHIC_MODE_PROMPT</comment>
        <translation>Seleziona la modalità grafica:</translation>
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
        <translation>Inizializzazione di OpenGL in corso, attendere...</translation>
    </message>
    <message>
        <source>Exit Layout Project</source>
        <comment>IDS_EXIT_LAYOUT_TITLE</comment>
        <translation>Esci dalla modifica della posizione</translation>
    </message>
    <message>
        <source>Save...</source>
        <comment>IDS_EXIT_LAYOUT_SAVE</comment>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>IDS_EXIT_LAYOUT_DONT_SAVE</comment>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>&amp;Play This</source>
        <comment>IDS_EXIT_LAYOUT_PLAY_THIS</comment>
        <translation>&amp;Gioca questa posizione</translation>
    </message>
    <message>
        <source>About Tessaro</source>
        <comment>IDS_ABOUT_TITLE</comment>
        <translation>Informazioni su Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Version 1.1</source>
        <comment>IDS_ABOUT_VERSION</comment>
        <translation>Tessaro versione 1.1</translation>
    </message>
    <message>
        <source>Copyright (C) Kestrin Software</source>
        <comment>IDS_ABOUT_COPYRIGHT</comment>
        <translation>Copyright (C) Kestrin Software</translation>
    </message>
    <message>
        <source>Visit Web Page</source>
        <comment>IDS_ABOUT_WEB</comment>
        <translation>Visita il sito web</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <comment>IDS_ABOUT_MAIL</comment>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>IDS_FILE_NOT_REGULAR</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <comment>IDS_FILE_TOO_LARGE</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>più grande di %1 byte</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>IDS_FILE_CANNOT_BE_WRITTEN</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>the registry key cannot be written</source>
        <comment>IDS_REGISTRY_CANNOT_BE_WRITTEN</comment>
        <extracomment>A reason after a name and a colon.</extracomment>
        <translation>impossibile scrivere la chiave di registro</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>IDS_A11Y_BOARD</comment>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>%s, %s</source>
        <comment>IDS_A11Y_SQUARE</comment>
        <translation>%s, %s</translation>
    </message>
    <message>
        <source>black</source>
        <comment>IDS_A11Y_BLACK</comment>
        <translation>pedina nera</translation>
    </message>
    <message>
        <source>white</source>
        <comment>IDS_A11Y_WHITE</comment>
        <translation>pedina bianca</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>IDS_A11Y_EMPTY</comment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>empty, legal move</source>
        <comment>IDS_A11Y_LEGAL_MOVE</comment>
        <translation>vuota, mossa disponibile</translation>
    </message>
    <message>
        <source>%s played %s, discs turned: %d</source>
        <comment>IDS_A11Y_MOVE</comment>
        <translation>%s gioca in %s, pedine girate: %d</translation>
    </message>
    <message>
        <source>Game log</source>
        <comment>IDS_A11Y_LOG</comment>
        <extracomment>The list of the game&apos;s events under the board.</extracomment>
        <translation>Registro della partita</translation>
    </message>
    <message>
        <source>Size grip</source>
        <comment>IDS_A11Y_SIZE_GRIP</comment>
        <extracomment>The corner handle that resizes the main window.</extracomment>
        <translation>Maniglia di ridimensionamento</translation>
    </message>
</context>
</TS>
