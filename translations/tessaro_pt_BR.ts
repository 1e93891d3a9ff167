<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaro...</source>
        <comment>IDS_ABOUTBOX</comment>
        <translation>&amp;Sobre o Tessaro...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>IDS_SOCKETS_INIT_FAILED</comment>
        <translation>Falha ao inicializar os sockets do Windows.</translation>
    </message>
    <message>
        <source>You cannot set two net players at the same time.</source>
        <comment>IDS_TWO_NET_PLAYERS</comment>
        <translation>Não é possível ter dois jogadores em rede ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <comment>IDS_EXIT_PROGRAM</comment>
        <translation>Sair do programa?</translation>
    </message>
    <message>
        <source>The game has started.</source>
        <comment>IDS_GAME_STARTED</comment>
        <translation>A partida começou.</translation>
    </message>
    <message>
        <source>%s has withdrawn the move.</source>
        <comment>IDS_MOVE_WITHDRAWN</comment>
        <translation>%s desfez a jogada.</translation>
    </message>
    <message>
        <source>%d. %s at %c%d.</source>
        <comment>IDS_MOVE_LINE</comment>
        <translation>%d. %s em %c%d.</translation>
    </message>
    <message>
        <source>%s: no move available - pass.</source>
        <comment>IDS_PASS_LINE</comment>
        <translation>%s: nenhuma jogada possível; passa a vez.</translation>
    </message>
    <message>
        <source>No one can move.</source>
        <comment>IDS_NO_ONE_CAN_MOVE</comment>
        <translation>Nenhum jogador pode jogar.</translation>
    </message>
    <message>
        <source>The end of the game. %s won ( Black: %d, White: %d).</source>
        <comment>IDS_RESULT</comment>
        <translation>Fim da partida. %s venceu (Preto: %d, Branco: %d).</translation>
    </message>
    <message>
        <source>The game ended in a draw.</source>
        <comment>IDS_DRAW</comment>
        <translation>A partida terminou empatada.</translation>
    </message>
    <message>
        <source>The game has been interrupted.</source>
        <comment>IDS_INTERRUPTED</comment>
        <translation>A partida foi interrompida.</translation>
    </message>
    <message>
        <source>You have no move available. You have to pass.</source>
        <comment>IDS_HUMAN_MUST_PASS</comment>
        <translation>Você não tem nenhuma jogada possível. Precisa passar a vez.</translation>
    </message>
    <message>
        <source>%s is thinking...</source>
        <comment>IDS_THINKING</comment>
        <translation>%s está pensando...</translation>
    </message>
    <message>
        <source>Socket creation failed.</source>
        <comment>IDS_SOCKET_CREATION_FAILED</comment>
        <translation>Falha ao criar o socket.</translation>
    </message>
    <message>
        <source>Failed to connect to the server. Retry?</source>
        <comment>IDS_CONNECT_RETRY</comment>
        <translation>Falha ao conectar ao servidor. Tentar novamente?</translation>
    </message>
    <message>
        <source>Waiting for the connection...</source>
        <comment>IDS_WAITING_FOR_CONNECTION</comment>
        <translation>Aguardando a conexão...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <comment>IDS_CONNECTED</comment>
        <translation>Conectado.</translation>
    </message>
    <message>
        <source>Too many connections. Try to change the port number.</source>
        <comment>IDS_TOO_MANY_CONNECTIONS</comment>
        <translation>Conexões demais. Tente mudar o número da porta.</translation>
    </message>
    <message>
        <source>Transimission error encountered. Connection breaken.</source>
        <comment>IDS_TRANSMISSION_ERROR</comment>
        <translation>Erro de transmissão. A conexão foi interrompida.</translation>
    </message>
    <message>
        <source>Connection broken.</source>
        <comment>IDS_CONNECTION_BROKEN</comment>
        <translation>Conexão interrompida.</translation>
    </message>
    <message>
        <source>The players has been switched according to the order on the server.</source>
        <comment>IDS_PLAYERS_SWITCHED</comment>
        <translation>Os jogadores foram trocados de acordo com a ordem do servidor.</translation>
    </message>
    <message>
        <source>Connection creation or synchronization failed.</source>
        <comment>IDS_CONNECTION_FAILED</comment>
        <translation>Falha ao estabelecer ou sincronizar a conexão.</translation>
    </message>
    <message>
        <source>Tessaro</source>
        <comment>IDS_APP_NAME</comment>
        <translation>Tessaro</translation>
    </message>
    <message>
        <source>To change the mode, the program must be restarted. Continue?</source>
        <comment>IDS_RESTART_FOR_MODE</comment>
        <translation>Para mudar o modo, é preciso reiniciar o programa. Continuar?</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>IDS_NEW_GAME</comment>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <comment>IDS_STOP_PLAYING</comment>
        <translation>Parar partida</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_BLACK</comment>
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <comment>IDS_WHITE</comment>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>IDS_PAGE_COLORS</comment>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>IDS_PAGE_APPEARANCE</comment>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Network</source>
        <comment>IDS_PAGE_NETWORK</comment>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Players</source>
        <comment>IDS_PAGE_PLAYERS</comment>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Failed to save the layout.</source>
        <comment>IDS_SAVE_LAYOUT_FAILED</comment>
        <translation>Falha ao salvar a posição.</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <comment>IDS_MENU_PROJECT</comment>
        <translation>&amp;Projeto</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>IDS_MENU_GAME</comment>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>IDS_LAYOUT_UNTITLED</comment>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>IDS_MENU_SETTINGS</comment>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <comment>IDS_MENU_UNDO_MOVE</comment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>IDS_MENU_ABOUT</comment>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>IDS_MENU_NEW_GAME</comment>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>Play &amp;Layout...</source>
        <comment>IDS_MENU_PLAY_LAYOUT</comment>
        <translation>&amp;Jogar posição...</translation>
    </message>
    <message>
        <source>&amp;Edit Layout</source>
        <comment>IDS_MENU_EDIT_LAYOUT</comment>
        <translation>&amp;Editar posição</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>IDS_MENU_EDIT_LAYOUT_NEW</comment>
        <translation>&amp;Nova</translation>
    </message>
    <message>
        <source>&amp;Current</source>
        <comment>IDS_MENU_EDIT_LAYOUT_CURRENT</comment>
        <translation>&amp;Atual</translation>
    </message>
    <message>
        <source>&amp;Saved...</source>
        <comment>IDS_MENU_EDIT_LAYOUT_SAVED</comment>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>&amp;Save Layout...</source>
        <comment>IDS_MENU_SAVE_LAYOUT</comment>
        <translation>&amp;Salvar posição...</translation>
    </message>
    <message>
        <source>Who Begins</source>
        <comment>IDS_MENU_WHO_BEGINS</comment>
        <translation>Quem começa</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>IDS_MENU_WHO_BLACK</comment>
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <comment>IDS_MENU_WHO_WHITE</comment>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Layout</source>
        <comment>IDS_MENU_LAYOUT</comment>
        <translation>Posição</translation>
    </message>
    <message>
        <source>&amp;Erase All</source>
        <comment>IDS_MENU_ERASE_ALL</comment>
        <translation>&amp;Limpar tudo</translation>
    </message>
    <message>
        <source>&amp;Initial Position</source>
        <comment>IDS_MENU_INITIAL_POSITION</comment>
        <translation>&amp;Posição inicial</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <comment>IDS_MENU_LAYOUT_SAVE</comment>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>E&amp;xit Editing...</source>
        <comment>IDS_MENU_EXIT_EDITING</comment>
        <translation>&amp;Sair da edição...</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <comment>IDS_PARSE_INT</comment>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <comment>IDS_PARSE_INT_RANGE</comment>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
    <message>
        <source>&amp;Copy Game</source>
        <comment>IDS_MENU_COPY_GAME</comment>
        <translation>&amp;Copiar partida</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <comment>IDS_MENU_PASTE_GAME</comment>
        <translation>Co&amp;lar partida</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>IDS_MENU_HINT</comment>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>&amp;Mark Last Move</source>
        <comment>IDS_MENU_MARK_LAST_MOVE</comment>
        <translation>&amp;Marcar última jogada</translation>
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
        <translation>%s joga</translation>
    </message>
    <message>
        <source>%s won</source>
        <comment>IDS_STRIP_WON</comment>
        <translation>%s venceu</translation>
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
        <translation>A área de transferência não contém nenhuma partida para colar.</translation>
    </message>
    <message>
        <source>The clipboard holds neither a game (the moves from the start, such as f5d6c3) nor a position (64 squares of -, X and O, row 1 first, then X or O for the side to move).</source>
        <comment>IDS_PASTE_UNRECOGNISED</comment>
        <translation>A área de transferência não contém nem uma partida (as jogadas desde o início, como f5d6c3) nem uma posição (64 casas com -, X e O, a linha 1 primeiro, depois X ou O para o lado que tem a vez).</translation>
    </message>
    <message>
        <source>Move %d, %c%d, is not a legal move there.</source>
        <comment>IDS_PASTE_ILLEGAL_MOVE</comment>
        <translation>A jogada %d, %c%d, não é válida nessa posição.</translation>
    </message>
    <message>
        <source>A position to play needs at least four discs.</source>
        <comment>IDS_PASTE_TOO_FEW_DISCS</comment>
        <translation>Uma posição para jogar precisa de pelo menos quatro peças.</translation>
    </message>
    <message>
        <source>The layout file %s was not opened: %s.</source>
        <comment>IDS_LAYOUT_REFUSED</comment>
        <translation>O arquivo de posição %s não foi aberto: %s.</translation>
    </message>
    <message>
        <source>The file %s is not a layout file and was not played.</source>
        <comment>IDS_STARTUP_FILE_NOT_LAYOUT</comment>
        <translation>O arquivo %s não é um arquivo de posição e não foi usado para jogar.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %s: %s. The next start uses the settings that were there before.</source>
        <comment>IDS_SETTINGS_NOT_STORED</comment>
        <translation>Não foi possível salvar as configurações em %s: %s. Na próxima inicialização serão usadas as configurações que havia antes.</translation>
    </message>
    <message>
        <source>The settings in %s could not be read (%s). The program starts with its defaults and leaves that file as it is.</source>
        <comment>IDS_SETTINGS_NOT_READ</comment>
        <translation>Não foi possível ler as configurações em %s (%s). O programa inicia com os valores padrão e deixa esse arquivo como está.</translation>
    </message>
    <message>
        <source>The layout file type was not registered: %s: %s.</source>
        <comment>IDS_FILE_TYPE_NOT_REGISTERED</comment>
        <translation>O tipo de arquivo de posição não foi registrado: %s: %s.</translation>
    </message>
    <message>
        <source>The layout file type was not removed: %s: %s.</source>
        <comment>IDS_FILE_TYPE_NOT_REMOVED</comment>
        <translation>O registro do tipo de arquivo de posição não foi removido: %s: %s.</translation>
    </message>
    <message>
        <source>the path holds a control character</source>
        <comment>IDS_PATH_HAS_CONTROL_CHARACTER</comment>
        <translation>o caminho contém um caractere de controle</translation>
    </message>
    <message>
        <source>%s cannot play: the stored player kind %d is unknown. Choose a player in the Settings.</source>
        <comment>IDS_UNKNOWN_PLAYER_KIND</comment>
        <translation>%s não pode jogar: o tipo de jogador salvo %d é desconhecido. Escolha um jogador nas Configurações.</translation>
    </message>
    <message>
        <source>Tessaro Layout Files(*.lts)</source>
        <comment>IDS_LAYOUT_FILTER_TEXT</comment>
        <extracomment>The layout files&apos; line in a file dialog&apos;s type list; keep (*.lts).</extracomment>
        <translation>Arquivos de posição do Tessaro (*.lts)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <comment>IDS_ALL_FILES_FILTER_TEXT</comment>
        <extracomment>The every-file line in a file dialog&apos;s type list; keep (*.*).</extracomment>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>IDS_SETTINGS_TITLE</comment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>IDS_BUTTON_OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_BUTTON_CANCEL</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Black:</source>
        <comment>IDS_PLAYERS_BLACK_LABEL</comment>
        <translation>Preto:</translation>
    </message>
    <message>
        <source>White:</source>
        <comment>IDS_PLAYERS_WHITE_LABEL</comment>
        <translation>Branco:</translation>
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
        <translation>Computador</translation>
    </message>
    <message>
        <source>Network</source>
        <comment>IDS_PLAYER_KIND_NETWORK</comment>
        <extracomment>A kind of player: the opponent plays on another computer.</extracomment>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Level:</source>
        <comment>IDS_PLAYERS_LEVEL_LABEL</comment>
        <extracomment>The computer player&apos;s strength, 0 to 9.</extracomment>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Inverse initial position</source>
        <comment>IDS_PLAYERS_INVERSE</comment>
        <extracomment>Swaps the colours of the four starting discs.</extracomment>
        <translation>Inverter a posição inicial</translation>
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
        <translation>Conexão</translation>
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
        <translation>Mostrar jogadas possíveis</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>IDS_APPEARANCE_ANIMATION</comment>
        <translation>Animação</translation>
    </message>
    <message>
        <source>Precision:</source>
        <comment>IDS_APPEARANCE_PRECISION</comment>
        <extracomment>How many steps a turning disc is drawn in.</extracomment>
        <translation>Precisão:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <comment>IDS_APPEARANCE_SPEED</comment>
        <translation>Velocidade:</translation>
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
        <translation>Iluminação (3D - GDI)</translation>
    </message>
    <message>
        <source>Lines</source>
        <comment>IDS_COLOR_LINES</comment>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Board background</source>
        <comment>IDS_COLOR_BOARD</comment>
        <translation>Fundo do tabuleiro</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>IDS_COLOR_FRAME</comment>
        <translation>Moldura</translation>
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
        <translation>Peças pretas</translation>
    </message>
    <message>
        <source>White disks</source>
        <comment>IDS_COLOR_WHITE_DISKS</comment>
        <translation>Peças brancas</translation>
    </message>
    <message>
        <source>Move dot</source>
        <comment>IDS_COLOR_MOVE_DOT</comment>
        <extracomment>The dot that marks an available move.</extracomment>
        <translation>Ponto de jogada</translation>
    </message>
    <message>
        <source>Window background (Open GL)</source>
        <comment>IDS_COLOR_WINDOW_GL</comment>
        <translation>Fundo da janela (Open GL)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <comment>IDS_COLORS_DEFAULTS</comment>
        <translation>&amp;Padrões</translation>
    </message>
    <message>
        <source>Select graphic mode:</source>
        <comment>IDS_GRAPHIC_MODE_PROMPT</comment>
        <translation>Selecione o modo gráfico:</translation>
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
        <translation>Inicializando o OpenGL, aguarde...</translation>
    </message>
    <message>
        <source>Exit Layout Project</source>
        <comment>IDS_EXIT_LAYOUT_TITLE</comment>
        <translation>Sair do projeto de posição</translation>
    </message>
    <message>
        <source>Save...</source>
        <comment>IDS_EXIT_LAYOUT_SAVE</comment>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>IDS_EXIT_LAYOUT_DONT_SAVE</comment>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>&amp;Play This</source>
        <comment>IDS_EXIT_LAYOUT_PLAY_THIS</comment>
        <translation>&amp;Jogar esta</translation>
    </message>
    <message>
        <source>About Tessaro</source>
        <comment>IDS_ABOUT_TITLE</comment>
        <translation>Sobre o Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Version 1.1</source>
        <comment>IDS_ABOUT_VERSION</comment>
        <translation>Tessaro versão 1.1</translation>
    </message>
    <message>
        <source>Copyright (C) Kestrin Software</source>
        <comment>IDS_ABOUT_COPYRIGHT</comment>
        <translation>Copyright (C) Kestrin Software</translation>
    </message>
    <message>
        <source>Visit Web Page</source>
        <comment>IDS_ABOUT_WEB</comment>
        <translation>Visitar a página web</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <comment>IDS_ABOUT_MAIL</comment>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>IDS_FILE_NOT_REGULAR</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <comment>IDS_FILE_TOO_LARGE</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <comment>IDS_FILE_CANNOT_BE_WRITTEN</comment>
        <extracomment>A reason after a file name and a colon.</extracomment>
        <translation>não é possível gravar o arquivo</translation>
    </message>
    <message>
        <source>the registry key cannot be written</source>
        <comment>IDS_REGISTRY_CANNOT_BE_WRITTEN</comment>
        <extracomment>A reason after a name and a colon.</extracomment>
        <translation>não é possível gravar a chave do registro</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>IDS_A11Y_BOARD</comment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>%s, %s</source>
        <comment>IDS_A11Y_SQUARE</comment>
        <translation>%s, %s</translation>
    </message>
    <message>
        <source>black</source>
        <comment>IDS_A11Y_BLACK</comment>
        <translation>peça preta</translation>
    </message>
    <message>
        <source>white</source>
        <comment>IDS_A11Y_WHITE</comment>
        <translation>peça branca</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>IDS_A11Y_EMPTY</comment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>empty, legal move</source>
        <comment>IDS_A11Y_LEGAL_MOVE</comment>
        <translation>vazia, jogada possível</translation>
    </message>
    <message>
        <source>%s played %s, discs turned: %d</source>
        <comment>IDS_A11Y_MOVE</comment>
        <translation>%s joga em %s, peças viradas: %d</translation>
    </message>
    <message>
        <source>Game log</source>
        <comment>IDS_A11Y_LOG</comment>
        <extracomment>The list of the game&apos;s events under the board.</extracomment>
        <translation>Registro da partida</translation>
    </message>
    <message>
        <source>Size grip</source>
        <comment>IDS_A11Y_SIZE_GRIP</comment>
        <extracomment>The corner handle that resizes the main window.</extracomment>
        <translation>Redimensionar</translation>
    </message>
</context>
</TS>
