<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaro...</source>
        <comment>IDS_ABOUTBOX</comment>
        <translation>&amp;O programie Tessaro...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>IDS_SOCKETS_INIT_FAILED</comment>
        <translation>Nie udało się zainicjować gniazd Windows.</translation>
    </message>
    <message>
        <source>You cannot set two net players at the same time.</source>
        <comment>IDS_TWO_NET_PLAYERS</comment>
        <translation>Nie można jednocześnie ustawić dwóch graczy sieciowych.</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <comment>IDS_EXIT_PROGRAM</comment>
        <translation>Zakończyć program?</translation>
    </message>
    <message>
        <source>The game has started.</source>
        <comment>IDS_GAME_STARTED</comment>
        <translation>Gra się rozpoczęła.</translation>
    </message>
    <message>
        <source>%s has withdrawn the move.</source>
        <comment>IDS_MOVE_WITHDRAWN</comment>
        <translation>%s cofnęły ruch.</translation>
    </message>
    <message>
        <source>%d. %s at %c%d.</source>
        <comment>IDS_MOVE_LINE</comment>
        <translation>%d. %s – %c%d.</translation>
    </message>
    <message>
        <source>%s: no move available - pass.</source>
        <comment>IDS_PASS_LINE</comment>
        <translation>%s: brak możliwego ruchu – pas.</translation>
    </message>
    <message>
        <source>No one can move.</source>
        <comment>IDS_NO_ONE_CAN_MOVE</comment>
        <translation>Żadna ze stron nie może wykonać ruchu.</translation>
    </message>
    <message>
        <source>The end of the game. %s won ( Black: %d, White: %d).</source>
        <comment>IDS_RESULT</comment>
        <translation>Koniec gry. Wygrały %s (czarne: %d, białe: %d).</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <comment>IDS_DRAW</comment>
        <translation>Gra zakończyła się remisem.</translation>
    </message>
    <message>
        <source>The game has been interrupted.</source>
        <comment>IDS_INTERRUPTED</comment>
        <translation>Gra została przerwana.</translation>
    </message>
    <message>
        <source>You have no move available. You have to pass.</source>
        <comment>IDS_HUMAN_MUST_PASS</comment>
        <translation>Nie masz możliwego ruchu. Musisz spasować.</translation>
    </message>
    <message>
        <source>%s is thinking...</source>
        <comment>IDS_THINKING</comment>
        <translation>%s myślą...</translation>
    </message>
    <message>
        <source>Socket creation failed.</source>
        <comment>IDS_SOCKET_CREATION_FAILED</comment>
        <translation>Nie udało się utworzyć gniazda.</translation>
    </message>
    <message>
        <source>Failed to connect to the server. Retry?</source>
        <comment>IDS_CONNECT_RETRY</comment>
        <translation>Nie udało się połączyć z serwerem. Spróbować ponownie?</translation>
    </message>
    <message>
        <source>Waiting for the connection...</source>
        <comment>IDS_WAITING_FOR_CONNECTION</comment>
        <translation>Oczekiwanie na połączenie...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <comment>IDS_CONNECTED</comment>
        <translation>Połączono.</translation>
    </message>
    <message>
        <source>Too many connections. Try to change the port number.</source>
        <comment>IDS_TOO_MANY_CONNECTIONS</comment>
        <translation>Zbyt wiele połączeń. Spróbuj zmienić numer portu.</translation>
    </message>
    <message>
        <source>Transimission error encountered. Connection breaken.</source>
        <comment>IDS_TRANSMISSION_ERROR</comment>
        <translation>Wystąpił błąd transmisji. Połączenie zostało zerwane.</translation>
    </message>
    <message>
        <source>Connection broken.</source>
        <comment>IDS_CONNECTION_BROKEN</comment>
        <translation>Połączenie zostało zerwane.</translation>
    </message>
    <message>
        <source>The players has been switched according to the order on the server.</source>
        <comment>IDS_PLAYERS_SWITCHED</comment>
        <translation>Gracze zostali zamienieni zgodnie z kolejnością na serwerze.</translation>
    </message>
    <message>
        <source>Connection creation or synchronization failed.</source>
        <comment>IDS_CONNECTION_FAILED</comment>
        <translation>Nie udało się nawiązać lub zsynchronizować połączenia.</translation>
    </message>
    <message>
        <source>Tessaro</source>
        <comment>IDS_APP_NAME</comment>
        <translation>Tessaro</translation>
    </message>
    <message>
        <source>To change the mode, the program must be restarted. Continue?</source>
        <comment>IDS_RESTART_FOR_MODE</comment>
        <translation>Aby zmienić tryb, trzeba ponownie uruchomić program. Kontynuować?</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>IDS_NEW_GAME</comment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <comment>IDS_STOP_PLAYING</comment>
        <translation>Przerwij grę</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_BLACK</comment>
        <translation>Czarne</translation>
    </message>
    <message>
        <source>White</source>
        <comment>IDS_WHITE</comment>
        <translation>Białe</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>IDS_PAGE_COLORS</comment>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>IDS_PAGE_APPEARANCE</comment>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Network</source>
        <comment>IDS_PAGE_NETWORK</comment>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Players</source>
        <comment>IDS_PAGE_PLAYERS</comment>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Failed to save the layout.</source>
        <comment>IDS_SAVE_LAYOUT_FAILED</comment>
        <translation>Nie udało się zapisać pozycji.</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <comment>IDS_MENU_PROJECT</comment>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>IDS_MENU_GAME</comment>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>IDS_LAYOUT_UNTITLED</comment>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>IDS_MENU_SETTINGS</comment>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <comment>IDS_MENU_UNDO_MOVE</comment>
        <translation>&amp;Cofnij ruch</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>IDS_MENU_ABOUT</comment>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>IDS_MENU_NEW_GAME</comment>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Play &amp;Layout...</source>
        <comment>IDS_MENU_PLAY_LAYOUT</comment>
        <translation>Za&amp;graj z pozycji...</translation>
    </message>
    <message>
        <source>&amp;Edit Layout</source>
        <comment>IDS_MENU_EDIT_LAYOUT</comment>
        <translation>&amp;Edytuj pozycję</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>IDS_MENU_EDIT_LAYOUT_NEW</comment>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <comment>IDS_MENU_EDIT_LAYOUT_CURRENT</comment>
        <translation>&amp;Bieżąca</translation>
    </message>
    <message>
        <source>&amp;Saved...</source>
        <comment>IDS_MENU_EDIT_LAYOUT_SAVED</comment>
        <translation>&amp;Zapisana...</translation>
    </message>
    <message>
        <source>&amp;Save Layout...</source>
        <comment>IDS_MENU_SAVE_LAYOUT</comment>
        <translation>&amp;Zapisz pozycję...</translation>
    </message>
    <message>
        <source>Who Begins</source>
        <comment>IDS_MENU_WHO_BEGINS</comment>
        <translation>Kto zaczyna</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_MENU_WHO_BLACK</comment>
        <translation>Czarne</translation>
    </message>
    <message>
        <source>White</source>
        <comment>IDS_MENU_WHO_WHITE</comment>
        <translation>Białe</translation>
    </message>
    <message>
        <source>Layout</source>
        <comment>IDS_MENU_LAYOUT</comment>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>&amp;Erase All</source>
        <comment>IDS_MENU_ERASE_ALL</comment>
        <translation>&amp;Wyczyść wszystko</translation>
    </message>
    <message>
        <source>&amp;Initial Position</source>
        <comment>IDS_MENU_INITIAL_POSITION</comment>
        <translation>&amp;Pozycja początkowa</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <comment>IDS_MENU_LAYOUT_SAVE</comment>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>E&amp;xit Editing...</source>
        <comment>IDS_MENU_EXIT_EDITING</comment>
        <translation>&amp;Zakończ edycję...</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <comment>IDS_PARSE_INT</comment>
        <translation>Wprowadź liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <comment>IDS_PARSE_INT_RANGE</comment>
        <translation>Wprowadź liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <comment>IDS_MENU_COPY_GAME</comment>
        <translation>&amp;Kopiuj partię</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <comment>IDS_MENU_PASTE_GAME</comment>
        <translation>&amp;Wklej partię</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>IDS_MENU_HINT</comment>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <comment>IDS_MENU_MARK_LAST_MOVE</comment>
        <translation>&amp;Oznaczaj ostatni ruch</translation>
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
        <translation>Ruch: %s</translation>
    </message>
    <message>
        <source>%s won</source>
        <comment>IDS_STRIP_WON</comment>
        <translation>Wygrały %s</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>IDS_STRIP_DRAW</comment>
        <translation>Remis</translation>
    </message>
    <message>
        <source>%s   %s</source>
        <comment>IDS_STRIP_LINE</comment>
        <translation>%s   %s</translation>
    </message>
    <message>
        <source>The clipboard holds no game to paste.</source>
        <comment>IDS_PASTE_EMPTY</comment>
        <translation>Schowek nie zawiera partii do wklejenia.</translation>
    </message>
    <message>
        <source>The clipboard holds neither a game (the moves from the start, such as f5d6c3) nor a position (64 squares of -, X and O, row 1 first, then X or O for the side to move).</source>
        <comment>IDS_PASTE_UNRECOGNISED</comment>
        <translation>Schowek nie zawiera ani partii (ruchy od początku gry, np. f5d6c3), ani pozycji (64 pola ze znaków -, X i O, od rzędu 1, a po nich X lub O – strona, która ma ruch).</translation>
    </message>
    <message>
        <source>Move %d, %c%d, is not a legal move there.</source>
        <comment>IDS_PASTE_ILLEGAL_MOVE</comment>
        <translation>Ruch %d, %c%d, jest w tej pozycji niedozwolony.</translation>
    </message>
    <message>
        <source>A position to play needs at least four discs.</source>
        <comment>IDS_PASTE_TOO_FEW_DISCS</comment>
        <translation>Pozycja do gry musi zawierać co najmniej cztery pionki.</translation>
    </message>
    <message>
        <source>The layout file %s was not opened: %s.</source>
        <comment>IDS_LAYOUT_REFUSED</comment>
        <translation>Nie otwarto pliku pozycji %s: %s.</translation>
    </message>
    <message>
        <source>The file %s is not a layout file and was not played.</source>
        <comment>IDS_STARTUP_FILE_NOT_LAYOUT</comment>
        <translation>Plik %s nie jest plikiem pozycji, więc nie rozpoczęto z niego gry.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %s: %s. The next start uses the settings that were there before.</source>
        <comment>IDS_SETTINGS_NOT_STORED</comment>
        <translation>Nie udało się zapisać ustawień w %s: %s. Przy następnym uruchomieniu zostaną użyte poprzednie ustawienia.</translation>
    </message>
    <message>
        <source>The settings in %s could not be read (%s). The program starts with its defaults and leaves that file as it is.</source>
        <comment>IDS_SETTINGS_NOT_READ</comment>
        <translation>Nie udało się odczytać ustawień z %s (%s). Program uruchamia się z ustawieniami domyślnymi i pozostawia ten plik bez zmian.</translation>
    </message>
    <message>
        <source>The layout file type was not registered: %s: %s.</source>
        <comment>IDS_FILE_TYPE_NOT_REGISTERED</comment>
        <translation>Nie zarejestrowano typu plików pozycji: %s: %s.</translation>
    </message>
    <message>
        <source>The layout file type was not removed: %s: %s.</source>
        <comment>IDS_FILE_TYPE_NOT_REMOVED</comment>
        <translation>Nie wyrejestrowano typu plików pozycji: %s: %s.</translation>
    </message>
    <message>
        <source>the path holds a control character</source>
        <comment>IDS_PATH_HAS_CONTROL_CHARACTER</comment>
        <translation>ścieżka zawiera znak sterujący</translation>
    </message>
    <message>
        <source>%s cannot play: the stored player kind %d is unknown. Choose a player in the Settings.</source>
        <comment>IDS_UNKNOWN_PLAYER_KIND</comment>
        <translation>%s nie mogą grać: zapisany rodzaj gracza %d jest nieznany. Wybierz gracza w ustawieniach.</translation>
    </message>
    <message>
        <source>Tessaro Layout Files(*.lts)</source>
        <comment>IDS_LAYOUT_FILTER_TEXT</comment>
        <extracomment>The layout files&apos; line in a file dialog&apos;s type list; keep (*.lts).</extracomment>
        <translation>Pliki pozycji Tessaro (*.lts)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <comment>IDS_ALL_FILES_FILTER_TEXT</comment>
        <extracomment>The every-file line in a file dialog&apos;s type list; keep (*.*).</extracomment>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>IDS_SETTINGS_TITLE</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>IDS_BUTTON_OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_BUTTON_CANCEL</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Black:</source>
        <comment>IDS_PLAYERS_BLACK_LABEL</comment>
        <translation>Czarne:</translation>
    </message>
    <message>
        <source>White:</source>
        <comment>IDS_PLAYERS_WHITE_LABEL</comment>
        <translation>Białe:</translation>
    </message>
    <message>
        <source>Human</source>
        <comment>IDS_PLAYER_KIND_HUMAN</comment>
        <extracomment>A kind of player.</extracomment>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_PLAYER_KIND_COMPUTER</comment>
        <extracomment>A kind of player.</extracomment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Network</source>
        <comment>IDS_PLAYER_KIND_NETWORK</comment>
        <extracomment>A kind of player: the opponent plays on another computer.</extracomment>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Level:</source>
        <comment>IDS_PLAYERS_LEVEL_LABEL</comment>
        <extracomment>The computer player&apos;s strength, 0 to 9.</extracomment>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Inverse initial position</source>
        <comment>IDS_PLAYERS_INVERSE</comment>
        <extracomment>Swaps the colours of the four starting discs.</extracomment>
        <translation>Odwrócona pozycja początkowa</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>IDS_NETWORK_SERVER_GROUP</comment>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Socket</source>
        <comment>IDS_NETWORK_SOCKET_GROUP</comment>
        <extracomment>The group that chooses the role: server or client.</extracomment>
        <translation>Rola</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>IDS_NETWORK_PORT_LABEL</comment>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>IDS_NETWORK_NAME_LABEL</comment>
        <extracomment>The server&apos;s host name or address.</extracomment>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <comment>IDS_NETWORK_SERVER</comment>
        <translation>&amp;Serwer</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <comment>IDS_NETWORK_CLIENT</comment>
        <translation>&amp;Klient</translation>
    </message>
    <message>
        <source>Show available moves</source>
        <comment>IDS_APPEARANCE_SHOW_MOVES</comment>
        <translation>Pokazuj możliwe ruchy</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>IDS_APPEARANCE_ANIMATION</comment>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Precision:</source>
        <comment>IDS_APPEARANCE_PRECISION</comment>
        <extracomment>How many steps a turning disc is drawn in.</extracomment>
        <translation>Płynność:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <comment>IDS_APPEARANCE_SPEED</comment>
        <translation>Szybkość:</translation>
    </message>
    <message>
        <source>max.</source>
        <comment>IDS_APPEARANCE_MAX</comment>
        <extracomment>Beside the slider&apos;s end: the highest setting.</extracomment>
        <translation>maks.</translation>
    </message>
    <message>
        <source>OpenGL Mode</source>
        <comment>IDS_APPEARANCE_OPENGL</comment>
        <translation>Tryb OpenGL</translation>
    </message>
    <message>
        <source>Shadow (3D - GDI)</source>
        <comment>IDS_COLOR_SHADOW</comment>
        <translation>Cień (3D - GDI)</translation>
    </message>
    <message>
        <source>Illumination (3D - GDI)</source>
        <comment>IDS_COLOR_ILLUMINATION</comment>
        <translation>Oświetlenie (3D - GDI)</translation>
    </message>
    <message>
        <source>Lines</source>
        <comment>IDS_COLOR_LINES</comment>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Board background</source>
        <comment>IDS_COLOR_BOARD</comment>
        <translation>Tło planszy</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>IDS_COLOR_FRAME</comment>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>IDS_COLOR_DESCRIPTION</comment>
        <extracomment>The letters and digits around the board.</extracomment>
        <translation>Współrzędne</translation>
    </message>
    <message>
        <source>Black disks</source>
        <comment>IDS_COLOR_BLACK_DISKS</comment>
        <translation>Czarne pionki</translation>
    </message>
    <message>
        <source>White disks</source>
        <comment>IDS_COLOR_WHITE_DISKS</comment>
        <translation>Białe pionki</translation>
    </message>
    <message>
        <source>Move dot</source>
        <comment>IDS_COLOR_MOVE_DOT</comment>
        <extracomment>The dot that marks an available move.</extracomment>
        <translation>Kropka ruchu</translation>
    </message>
    <message>
        <source>Window background (Open GL)</source>
        <comment>IDS_COLOR_WINDOW_GL</comment>
        <translation>Tło okna (Open GL)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <comment>IDS_COLORS_DEFAULTS</comment>
        <translation>&amp;Domyślne</translation>
    </message>
    <message>
        <source>Select graphic mode:</source>
        <comment>IDS_GRAPHIC_MODE_PROMPT</comment>
        <translation>Wybierz tryb graficzny:</translation>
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
        <translation>Inicjowanie OpenGL, proszę czekać...</translation>
    </message>
    <message>
        <source>Exit Layout Project</source>
        <comment>IDS_EXIT_LAYOUT_TITLE</comment>
        <translation>Zakończenie edycji pozycji</translation>
    </message>
    <message>
        <source>Save...</source>
        <comment>IDS_EXIT_LAYOUT_SAVE</comment>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>IDS_EXIT_LAYOUT_DONT_SAVE</comment>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>&amp;Play This</source>
        <comment>IDS_EXIT_LAYOUT_PLAY_THIS</comment>
        <translation>&amp;Zagraj</translation>
    </message>
    <message>
        <source>About Tessaro</source>
        <comment>IDS_ABOUT_TITLE</comment>
        <translation>O programie Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Version 1.1</source>
        <comment>IDS_ABOUT_VERSION</comment>
        <translation>Tessaro, wersja 1.1</translation>
    </message>
    <message>
        <source>Copyright (C) Kestrin Software</source>
        <comment>IDS_ABOUT_COPYRIGHT</comment>
        <translation>Copyright (C) Kestrin Software</translation>
    </message>
    <message>
        <source>Visit Web Page</source>
        <comment>IDS_ABOUT_WEB</comment>
        <translation>Odwiedź stronę WWW</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <comment>IDS_ABOUT_MAIL</comment>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>IDS_FILE_NOT_REGULAR</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <comment>IDS_FILE_TOO_LARGE</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>ma więcej niż %1 bajtów</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>IDS_FILE_CANNOT_BE_WRITTEN</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>nie można zapisać pliku</translation>
    </message>
    <message>
        <source>the registry key cannot be written</source>
        <comment>IDS_REGISTRY_CANNOT_BE_WRITTEN</comment>
        <extracomment>A reason after a name and a colon.</extracomment>
        <translation>nie można zapisać klucza rejestru</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>IDS_A11Y_BOARD</comment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>%s, %s</source>
        <comment>IDS_A11Y_SQUARE</comment>
        <translation>%s, %s</translation>
    </message>
    <message>
        <source>black</source>
        <comment>IDS_A11Y_BLACK</comment>
        <translation>czarny pionek</translation>
    </message>
    <message>
        <source>white</source>
        <comment>IDS_A11Y_WHITE</comment>
        <translation>biały pionek</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>IDS_A11Y_EMPTY</comment>
        <translation>puste</translation>
    </message>
    <message>
        <source>empty, legal move</source>
        <comment>IDS_A11Y_LEGAL_MOVE</comment>
        <translation>puste, możliwy ruch</translation>
    </message>
    <message>
        <source>%s played %s, discs turned: %d</source>
        <comment>IDS_A11Y_MOVE</comment>
        <translation>%s – ruch na %s, odwrócone pionki: %d</translation>
    </message>
    <message>
        <source>Game log</source>
        <comment>IDS_A11Y_LOG</comment>
        <extracomment>The list of the game&apos;s events under the board.</extracomment>
        <translation>Dziennik partii</translation>
    </message>
    <message>
        <source>Size grip</source>
        <comment>IDS_A11Y_SIZE_GRIP</comment>
        <extracomment>The corner handle that resizes the main window.</extracomment>
        <translation>Zmiana rozmiaru</translation>
    </message>
</context>
</TS>
