<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaro...</source>
        <comment>IDS_ABOUTBOX</comment>
        <translation>&amp;Acerca de Tessaro...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>IDS_SOCKETS_INIT_FAILED</comment>
        <translation>No se pudieron inicializar los sockets de Windows.</translation>
    </message>
    <message>
        <source>You cannot set two net players at the same time.</source>
        <comment>IDS_TWO_NET_PLAYERS</comment>
        <translation>No puede haber dos jugadores en red a la vez.</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <comment>IDS_EXIT_PROGRAM</comment>
        <translation>¿Salir del programa?</translation>
    </message>
    <message>
        <source>The game has started.</source>
        <comment>IDS_GAME_STARTED</comment>
        <translation>La partida ha comenzado.</translation>
    </message>
    <message>
        <source>%s has withdrawn the move.</source>
        <comment>IDS_MOVE_WITHDRAWN</comment>
        <translation>%s ha deshecho la jugada.</translation>
    </message>
    <message>
        <source>%d. %s at %c%d.</source>
        <comment>IDS_MOVE_LINE</comment>
        <translation>%d. %s en %c%d.</translation>
    </message>
    <message>
        <source>%s: no move available - pass.</source>
        <comment>IDS_PASS_LINE</comment>
        <translation>%s: no tiene jugada posible; pasa.</translation>
    </message>
    <message>
        <source>No one can move.</source>
        <comment>IDS_NO_ONE_CAN_MOVE</comment>
        <translation>Ningún jugador puede jugar.</translation>
    </message>
    <message>
        <source>The end of the game. %s won ( Black: %d, White: %d).</source>
        <comment>IDS_RESULT</comment>
        <translation>Fin de la partida. Ha ganado %s (Negro: %d, Blanco: %d).</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <comment>IDS_DRAW</comment>
        <translation>La partida ha terminado en empate.</translation>
    </message>
    <message>
        <source>The game has been interrupted.</source>
        <comment>IDS_INTERRUPTED</comment>
        <translation>La partida se ha interrumpido.</translation>
    </message>
    <message>
        <source>You have no move available. You have to pass.</source>
        <comment>IDS_HUMAN_MUST_PASS</comment>
        <translation>No tienes ninguna jugada posible. Tienes que pasar.</translation>
    </message>
    <message>
        <source>%s is thinking...</source>
        <comment>IDS_THINKING</comment>
        <translation>%s está pensando...</translation>
    </message>
    <message>
        <source>Socket creation failed.</source>
        <comment>IDS_SOCKET_CREATION_FAILED</comment>
        <translation>No se pudo crear el socket.</translation>
    </message>
    <message>
        <source>Failed to connect to the server. Retry?</source>
        <comment>IDS_CONNECT_RETRY</comment>
        <translation>No se pudo conectar con el servidor. ¿Reintentar?</translation>
    </message>
    <message>
        <source>Waiting for the connection...</source>
        <comment>IDS_WAITING_FOR_CONNECTION</comment>
        <translation>Esperando la conexión...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <comment>IDS_CONNECTED</comment>
        <translation>Conectado.</translation>
    </message>
    <message>
        <source>Too many connections. Try to change the port number.</source>
        <comment>IDS_TOO_MANY_CONNECTIONS</comment>
        <translation>Demasiadas conexiones. Prueba a cambiar el número de puerto.</translation>
    </message>
    <message>
        <source>Transimission error encountered. Connection breaken.</source>
        <comment>IDS_TRANSMISSION_ERROR</comment>
        <translation>Error de transmisión. Se ha interrumpido la conexión.</translation>
    </message>
    <message>
        <source>Connection broken.</source>
        <comment>IDS_CONNECTION_BROKEN</comment>
        <translation>Conexión interrumpida.</translation>
    </message>
    <message>
        <source>The players has been switched according to the order on the server.</source>
        <comment>IDS_PLAYERS_SWITCHED</comment>
        <translation>Se han intercambiado los jugadores según el orden del servidor.</translation>
    </message>
    <message>
        <source>Connection creation or synchronization failed.</source>
        <comment>IDS_CONNECTION_FAILED</comment>
        <translation>No se pudo establecer o sincronizar la conexión.</translation>
    </message>
    <message>
        <source>Tessaro</source>
        <comment>IDS_APP_NAME</comment>
        <translation>Tessaro</translation>
    </message>
    <message>
        <source>To change the mode, the program must be restarted. Continue?</source>
        <comment>IDS_RESTART_FOR_MODE</comment>
        <translation>Para cambiar el modo, hay que reiniciar el programa. ¿Continuar?</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>IDS_NEW_GAME</comment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <comment>IDS_STOP_PLAYING</comment>
        <translation>Detener partida</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_BLACK</comment>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <comment>IDS_WHITE</comment>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>IDS_PAGE_COLORS</comment>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>IDS_PAGE_APPEARANCE</comment>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Network</source>
        <comment>IDS_PAGE_NETWORK</comment>
        <translation>Red</translation>
    </message>
    <message>
        <source>Players</source>
        <comment>IDS_PAGE_PLAYERS</comment>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Failed to save the layout.</source>
        <comment>IDS_SAVE_LAYOUT_FAILED</comment>
        <translation>No se pudo guardar la posición.</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <comment>IDS_MENU_PROJECT</comment>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>IDS_MENU_GAME</comment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>IDS_LAYOUT_UNTITLED</comment>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>IDS_MENU_SETTINGS</comment>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <comment>IDS_MENU_UNDO_MOVE</comment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>IDS_MENU_ABOUT</comment>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>IDS_MENU_NEW_GAME</comment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Play &amp;Layout...</source>
        <comment>IDS_MENU_PLAY_LAYOUT</comment>
        <translation>&amp;Jugar posición...</translation>
    </message>
    <message>
        <source>&amp;Edit Layout</source>
        <comment>IDS_MENU_EDIT_LAYOUT</comment>
        <translation>&amp;Editar posición</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>IDS_MENU_EDIT_LAYOUT_NEW</comment>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <comment>IDS_MENU_EDIT_LAYOUT_CURRENT</comment>
        <translation>&amp;Actual</translation>
    </message>
    <message>
        <source>&amp;Saved...</source>
        <comment>IDS_MENU_EDIT_LAYOUT_SAVED</comment>
        <translation>&amp;Guardada...</translation>
    </message>
    <message>
        <source>&amp;Save Layout...</source>
        <comment>IDS_MENU_SAVE_LAYOUT</comment>
        <translation>&amp;Guardar posición...</translation>
    </message>
    <message>
        <source>Who Begins</source>
        <comment>IDS_MENU_WHO_BEGINS</comment>
        <translation>Quién empieza</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_MENU_WHO_BLACK</comment>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <comment>IDS_MENU_WHO_WHITE</comment>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Layout</source>
        <comment>IDS_MENU_LAYOUT</comment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>&amp;Erase All</source>
        <comment>IDS_MENU_ERASE_ALL</comment>
        <translation>&amp;Borrar todo</translation>
    </message>
    <message>
        <source>&amp;Initial Position</source>
        <comment>IDS_MENU_INITIAL_POSITION</comment>
        <translation>&amp;Posición inicial</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <comment>IDS_MENU_LAYOUT_SAVE</comment>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>E&amp;xit Editing...</source>
        <comment>IDS_MENU_EXIT_EDITING</comment>
        <translation>&amp;Salir de la edición...</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <comment>IDS_PARSE_INT</comment>
        <translation>Introduce un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <comment>IDS_PARSE_INT_RANGE</comment>
        <translation>Introduce un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <comment>IDS_MENU_COPY_GAME</comment>
        <translation>&amp;Copiar partida</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <comment>IDS_MENU_PASTE_GAME</comment>
        <translation>&amp;Pegar partida</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>IDS_MENU_HINT</comment>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <comment>IDS_MENU_MARK_LAST_MOVE</comment>
        <translation>&amp;Marcar última jugada</translation>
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
        <translation>Juega %s</translation>
    </message>
    <message>
        <source>%s won</source>
        <comment>IDS_STRIP_WON</comment>
        <translation>Ha ganado %s</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>IDS_STRIP_DRAW</comment>
        <translation>Empate</translation>
    </message>
    <message>
        <source>%s   %s</source>
        <comment>IDS_STRIP_LINE</comment>
        <translation>%s   %s</translation>
    </message>
    <message>
        <source>The clipboard holds no game to paste.</source>
        <comment>IDS_PASTE_EMPTY</comment>
        <translation>El portapapeles no contiene ninguna partida que pegar.</translation>
    </message>
    <message>
        <source>The clipboard holds neither a game (the moves from the start, such as f5d6c3) nor a position (64 squares of -, X and O, row 1 first, then X or O for the side to move).</source>
        <comment>IDS_PASTE_UNRECOGNISED</comment>
        <translation>El portapapeles no contiene ni una partida (las jugadas desde el principio, como f5d6c3) ni una posición (64 casillas con -, X y O, primero la fila 1, y después X u O para el bando al que le toca jugar).</translation>
    </message>
    <message>
        <source>Move %d, %c%d, is not a legal move there.</source>
        <comment>IDS_PASTE_ILLEGAL_MOVE</comment>
        <translation>La jugada %d, %c%d, no es legal en esa posición.</translation>
    </message>
    <message>
        <source>A position to play needs at least four discs.</source>
        <comment>IDS_PASTE_TOO_FEW_DISCS</comment>
        <translation>Para jugar una posición hacen falta al menos cuatro fichas.</translation>
    </message>
    <message>
        <source>The layout file %s was not opened: %s.</source>
        <comment>IDS_LAYOUT_REFUSED</comment>
        <translation>No se abrió el archivo de posición %s: %s.</translation>
    </message>
    <message>
        <source>The file %s is not a layout file and was not played.</source>
        <comment>IDS_STARTUP_FILE_NOT_LAYOUT</comment>
        <translation>El archivo %s no es un archivo de posición y no se ha usado para jugar.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %s: %s. The next start uses the settings that were there before.</source>
        <comment>IDS_SETTINGS_NOT_STORED</comment>
        <translation>No se pudo guardar la configuración en %s: %s. En el próximo inicio se usará la configuración que había antes.</translation>
    </message>
    <message>
        <source>The settings in %s could not be read (%s). The program starts with its defaults and leaves that file as it is.</source>
        <comment>IDS_SETTINGS_NOT_READ</comment>
        <translation>No se pudo leer la configuración de %s (%s). El programa se inicia con los valores predeterminados y deja ese archivo como está.</translation>
    </message>
    <message>
        <source>The layout file type was not registered: %s: %s.</source>
        <comment>IDS_FILE_TYPE_NOT_REGISTERED</comment>
        <translation>No se registró el tipo de archivo de posición: %s: %s.</translation>
    </message>
    <message>
        <source>The layout file type was not removed: %s: %s.</source>
        <comment>IDS_FILE_TYPE_NOT_REMOVED</comment>
        <translation>No se eliminó el registro del tipo de archivo de posición: %s: %s.</translation>
    </message>
    <message>
        <source>the path holds a control character</source>
        <comment>IDS_PATH_HAS_CONTROL_CHARACTER</comment>
        <translation>la ruta contiene un carácter de control</translation>
    </message>
    <message>
        <source>%s cannot play: the stored player kind %d is unknown. Choose a player in the Settings.</source>
        <comment>IDS_UNKNOWN_PLAYER_KIND</comment>
        <translation>%s no puede jugar: el tipo de jugador guardado %d es desconocido. Elige un jugador en Configuración.</translation>
    </message>
    <message>
        <source>Tessaro Layout Files(*.lts)</source>
        <comment>IDS_LAYOUT_FILTER_TEXT</comment>
        <extracomment>The layout files&apos; line in a file dialog&apos;s type list; keep (*.lts).</extracomment>
        <translation>Archivos de posición de Tessaro (*.lts)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <comment>IDS_ALL_FILES_FILTER_TEXT</comment>
        <extracomment>The every-file line in a file dialog&apos;s type list; keep (*.*).</extracomment>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>IDS_SETTINGS_TITLE</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>IDS_BUTTON_OK</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_BUTTON_CANCEL</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Black:</source>
        <comment>IDS_PLAYERS_BLACK_LABEL</comment>
        <translation>Negro:</translation>
    </message>
    <message>
        <source>White:</source>
        <comment>IDS_PLAYERS_WHITE_LABEL</comment>
        <translation>Blanco:</translation>
    </message>
    <message>
        <source>Human</source>
        <comment>IDS_PLAYER_KIND_HUMAN</comment>
        <extracomment>A kind of player.</extracomment>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_PLAYER_KIND_COMPUTER</comment>
        <extracomment>A kind of player.</extracomment>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Network</source>
        <comment>IDS_PLAYER_KIND_NETWORK</comment>
        <extracomment>A kind of player: the opponent plays on another computer.</extracomment>
        <translation>Red</translation>
    </message>
    <message>
        <source>Level:</source>
        <comment>IDS_PLAYERS_LEVEL_LABEL</comment>
        <extracomment>The computer player&apos;s strength, 0 to 9.</extracomment>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Inverse initial position</source>
        <comment>IDS_PLAYERS_INVERSE</comment>
        <extracomment>Swaps the colours of the four starting discs.</extracomment>
        <translation>Invertir la posición inicial</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>IDS_NETWORK_SERVER_GROUP</comment>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Socket</source>
        <comment>IDS_NETWORK_SOCKET_GROUP</comment>
        <extracomment>The group that chooses the role: server or client.</extracomment>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>IDS_NETWORK_PORT_LABEL</comment>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>IDS_NETWORK_NAME_LABEL</comment>
        <extracomment>The server&apos;s host name or address.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <comment>IDS_NETWORK_SERVER</comment>
        <translation>&amp;Servidor</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <comment>IDS_NETWORK_CLIENT</comment>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>Show available moves</source>
        <comment>IDS_APPEARANCE_SHOW_MOVES</comment>
        <translation>Mostrar jugadas posibles</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>IDS_APPEARANCE_ANIMATION</comment>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Precision:</source>
        <comment>IDS_APPEARANCE_PRECISION</comment>
        <extracomment>How many steps a turning disc is drawn in.</extracomment>
        <translation>Precisión:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <comment>IDS_APPEARANCE_SPEED</comment>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>max.</source>
        <comment>IDS_APPEARANCE_MAX</comment>
        <extracomment>Beside the slider&apos;s end: the highest setting.</extracomment>
        <translation>máx.</translation>
    </message>
    <message>
        <source>OpenGL Mode</source>
        <comment>IDS_APPEARANCE_OPENGL</comment>
        <translation>Modo OpenGL</translation>
    </message>
    <message>
        <source>Shadow (3D - GDI)</source>
        <comment>IDS_COLOR_SHADOW</comment>
        <translation>Sombra (3D - GDI)</translation>
    </message>
    <message>
        <source>Illumination (3D - GDI)</source>
        <comment>IDS_COLOR_ILLUMINATION</comment>
        <translation>Iluminación (3D - GDI)</translation>
    </message>
    <message>
        <source>Lines</source>
        <comment>IDS_COLOR_LINES</comment>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Board background</source>
        <comment>IDS_COLOR_BOARD</comment>
        <translation>Fondo del tablero</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>IDS_COLOR_FRAME</comment>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>IDS_COLOR_DESCRIPTION</comment>
        <extracomment>The letters and digits around the board.</extracomment>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Black disks</source>
        <comment>IDS_COLOR_BLACK_DISKS</comment>
        <translation>Fichas negras</translation>
    </message>
    <message>
        <source>White disks</source>
        <comment>IDS_COLOR_WHITE_DISKS</comment>
        <translation>Fichas blancas</translation>
    </message>
    <message>
        <source>Move dot</source>
        <comment>IDS_COLOR_MOVE_DOT</comment>
        <extracomment>The dot that marks an available move.</extracomment>
        <translation>Punto de jugada</translation>
    </message>
    <message>
        <source>Window background (Open GL)</source>
        <comment>IDS_COLOR_WINDOW_GL</comment>
        <translation>Fondo de la ventana (Open GL)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <comment>IDS_COLORS_DEFAULTS</comment>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Select graphic mode:</source>
        <comment>IDS_GRAPHIC_MODE_PROMPT</comment>
        <translation>Selecciona el modo gráfico:</translation>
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
        <translation>Inicializando OpenGL, espera un momento...</translation>
    </message>
    <message>
        <source>Exit Layout Project</source>
        <comment>IDS_EXIT_LAYOUT_TITLE</comment>
        <translation>Salir del proyecto de posición</translation>
    </message>
    <message>
        <source>Save...</source>
        <comment>IDS_EXIT_LAYOUT_SAVE</comment>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>IDS_EXIT_LAYOUT_DONT_SAVE</comment>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>&amp;Play This</source>
        <comment>IDS_EXIT_LAYOUT_PLAY_THIS</comment>
        <translation>&amp;Jugar esta</translation>
    </message>
    <message>
        <source>About Tessaro</source>
        <comment>IDS_ABOUT_TITLE</comment>
        <translation>Acerca de Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Version 1.1</source>
        <comment>IDS_ABOUT_VERSION</comment>
        <translation>Tessaro versión 1.1</translation>
    </message>
    <message>
        <source>Copyright (C) Kestrin Software</source>
        <comment>IDS_ABOUT_COPYRIGHT</comment>
        <translation>Copyright (C) Kestrin Software</translation>
    </message>
    <message>
        <source>Visit Web Page</source>
        <comment>IDS_ABOUT_WEB</comment>
        <translation>Visitar la página web</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <comment>IDS_ABOUT_MAIL</comment>
        <translation>Enviar correo electrónico</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>IDS_FILE_NOT_REGULAR</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <comment>IDS_FILE_TOO_LARGE</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>IDS_FILE_CANNOT_BE_WRITTEN</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>the registry key cannot be written</source>
        <comment>IDS_REGISTRY_CANNOT_BE_WRITTEN</comment>
        <extracomment>A reason after a name and a colon.</extracomment>
        <translation>no se puede escribir la clave del registro</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>IDS_A11Y_BOARD</comment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%s, %s</source>
        <comment>IDS_A11Y_SQUARE</comment>
        <translation>%s, %s</translation>
    </message>
    <message>
        <source>black</source>
        <comment>IDS_A11Y_BLACK</comment>
        <translation>ficha negra</translation>
    </message>
    <message>
        <source>white</source>
        <comment>IDS_A11Y_WHITE</comment>
        <translation>ficha blanca</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>IDS_A11Y_EMPTY</comment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>empty, legal move</source>
        <comment>IDS_A11Y_LEGAL_MOVE</comment>
        <translation>vacía, jugada posible</translation>
    </message>
    <message>
        <source>%s played %s, discs turned: %d</source>
        <comment>IDS_A11Y_MOVE</comment>
        <translation>%s juega en %s, fichas volteadas: %d</translation>
    </message>
    <message>
        <source>Game log</source>
        <comment>IDS_A11Y_LOG</comment>
        <extracomment>The list of the game&apos;s events under the board.</extracomment>
        <translation>Registro de la partida</translation>
    </message>
    <message>
        <source>Size grip</source>
        <comment>IDS_A11Y_SIZE_GRIP</comment>
        <extracomment>The corner handle that resizes the main window.</extracomment>
        <translation>Cambiar tamaño</translation>
    </message>
</context>
</TS>
