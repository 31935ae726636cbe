<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleTexts</name>
    <message>
        <location filename="../mainwindow/AccessibleTexts.cpp" line="+17"/>
        <source>%1: %2</source>
        <extracomment>How screen readers name a grid cell or a payline indicator: %1 the cell or payline (&quot;Cell 7, top left&quot;, &quot;Payline 1, middle row&quot;), %2 what it holds (a symbol, or a stake such as &quot;4 credits&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Won %1. Credits %2.</source>
        <extracomment>Spoken by screen readers when a spin has paid: %1 the winnings, %2 the credits now held.</extracomment>
        <translation>Premio %1. Créditos %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No win. Credits %1.</source>
        <extracomment>Spoken by screen readers when a spin has paid nothing: %1 the credits now held.</extracomment>
        <translation>Sin premio. Créditos %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stake %1. Credits %2.</source>
        <extracomment>Spoken by screen readers after a bet: %1 the stake, %2 the credits left.</extracomment>
        <translation>Apuesta %1. Créditos %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New game. Credits %1.</source>
        <extracomment>Spoken by screen readers after File &gt; New Game: %1 the credits to start with.</extracomment>
        <translation>Nueva partida. Créditos %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>empty</source>
        <extracomment>What a grid cell holds before its first symbol.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no stake</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: none placed.</extracomment>
        <translation>sin apuesta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 credit</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: one credit.</extracomment>
        <translation>1 crédito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 credits</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: %1 credits, 2 to 4.</extracomment>
        <translation>%1 créditos</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <location filename="../mainwindow/FrmMain.cpp" line="+149"/>
        <location line="+3"/>
        <source>File</source>
        <extracomment>Menu title</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>New Game</source>
        <extracomment>Menu item: starts again with 200 credits.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <extracomment>Menu item: ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <extracomment>Menu title</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Reelmark</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Acerca de Reelmark</translation>
    </message>
    <message>
        <location filename="../mainwindow/MainWindowLayout.h" line="+147"/>
        <source>ANY</source>
        <extracomment>Pay table: a cell where any symbol may stand. The box is narrow: 3 or 4 capitals.</extracomment>
        <translation>todo</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Reelmark logo</source>
        <translation>Logotipo de Reelmark</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Payline 4 starts here</source>
        <translation>Aquí empieza la línea de pago 4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Payline 5 starts here</source>
        <translation>Aquí empieza la línea de pago 5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Payline 1, middle row</source>
        <translation>Línea de pago 1, fila central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 2, bottom row</source>
        <translation>Línea de pago 2, fila inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 3, top row</source>
        <translation>Línea de pago 3, fila superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 4, top left to bottom right</source>
        <translation>Línea de pago 4, de arriba a la izquierda a abajo a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 5, bottom left to top right</source>
        <translation>Línea de pago 5, de abajo a la izquierda a arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 6, left column</source>
        <translation>Línea de pago 6, columna izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 7, centre column</source>
        <translation>Línea de pago 7, columna central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 8, right column</source>
        <translation>Línea de pago 8, columna derecha</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version %1</source>
        <extracomment>Under the logo; %1 is the version number.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total Credits:</source>
        <extracomment>Caption of the counter of the credits the player holds.</extracomment>
        <translation>Total créditos:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total credits</source>
        <extracomment>Read by screen readers before the credits counter&apos;s value: &quot;Total credits 184&quot;.</extracomment>
        <translation>Total créditos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credits Bet:</source>
        <extracomment>Caption of the counter of the credits staked on the next spin.</extracomment>
        <translation>Apuesta:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credits bet</source>
        <extracomment>Read by screen readers before the stake&apos;s value: &quot;Credits bet 32&quot;.</extracomment>
        <translation>Apuesta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spins:</source>
        <extracomment>Caption of the counter of spins played, not the button that spins.</extracomment>
        <translation>Tiradas:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spins</source>
        <extracomment>Read by screen readers before the number of spins played: &quot;Spins 3&quot;.</extracomment>
        <translation>Tiradas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Winnings This Hand:</source>
        <extracomment>Caption of what the last spin paid.</extracomment>
        <translation>Premio de la tirada:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Winnings this hand</source>
        <extracomment>Read by screen readers before what the last spin paid: &quot;Winnings this hand 16&quot;.</extracomment>
        <translation>Premio de la tirada</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Flag</source>
        <translation>Bandera</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Target</source>
        <translation>Diana</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Firecracker</source>
        <translation>Petardo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Globe</source>
        <translation>Globo terráqueo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Cherries</source>
        <translation>Cerezas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cell 7, top left</source>
        <extracomment>Grid cells as screen readers name them; their symbol follows.</extracomment>
        <translation>Casilla 7, arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 8, top centre</source>
        <translation>Casilla 8, arriba en el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 9, top right</source>
        <translation>Casilla 9, arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 1, middle left</source>
        <translation>Casilla 1, en medio a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 2, middle centre</source>
        <translation>Casilla 2, en el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 3, middle right</source>
        <translation>Casilla 3, en medio a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 4, bottom left</source>
        <translation>Casilla 4, abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 5, bottom centre</source>
        <translation>Casilla 5, abajo en el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 6, bottom right</source>
        <translation>Casilla 6, abajo a la derecha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bet 1</source>
        <extracomment>Button: stakes one more credit.</extracomment>
        <translation>Apostar 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bet Max</source>
        <extracomment>Button: stakes the highest stake, 32 credits, at once.</extracomment>
        <translation>Apostar máx.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spin</source>
        <extracomment>Button (a verb): plays the stake, spinning the grid.</extracomment>
        <translation>Girar</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <location filename="../platform/GameCommandLine.cpp" line="+37"/>
        <source>Usage: reelmark [OPTION...]</source>
        <translation>Uso: reelmark [OPCIÓN...]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A slot-machine game: stake 1 to 32 credits and spin a 3 x 3 grid.</source>
        <extracomment>The game&apos;s description in its --help text.</extracomment>
        <translation>Una máquina tragaperras: apueste de 1 a 32 créditos y gire una cuadrícula de 3 x 3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>play without sound: the win sound is never played</source>
        <translation>jugar sin sonido: el sonido de premio nunca suena</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use the high-contrast look, whatever the desktop&apos;s setting</source>
        <translation>usar el alto contraste, sea cual sea el ajuste del escritorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt&apos;s own options, such as -platform offscreen, work as in every Qt program.</source>
        <translation>Las opciones propias de Qt, como -platform offscreen, funcionan como en todo programa Qt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit status: 0 on success, 2 for an unknown option.</source>
        <translation>Estado de salida: 0 si todo va bien, 2 ante una opción desconocida.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../../services/MessageTexts.h" line="+28"/>
        <source>You Are Out Of Money</source>
        <extracomment>Message box: the player pressed &quot;Bet 1&quot; with no credits left.</extracomment>
        <translation>Se ha quedado sin dinero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RIFF File Error</source>
        <extracomment>Title of the message boxes about a sound file that could not be read.</extracomment>
        <translation>Error de archivo RIFF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wave Data Error</source>
        <extracomment>Title of the message box about a sound format the sound card cannot play.</extracomment>
        <translation>Error de datos Wave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wave Error</source>
        <extracomment>Title of the message boxes about the sound card.</extracomment>
        <translation>Error de Wave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t open file.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t find WAVE parent chunk.</source>
        <extracomment>&quot;WAVE&quot; is the sound file&apos;s form type; keep it as it is.</extracomment>
        <translation>No se encontró el bloque padre WAVE.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t find fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>No se encontró el bloque fmt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t read wave format record.</source>
        <translation>No se pudo leer la descripción del formato wave.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format not supported by Wave device.</source>
        <translation>Formato no admitido por el dispositivo Wave.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t ascend from fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>No se pudo salir del bloque fmt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t find data chunk.</source>
        <extracomment>&quot;data&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>No se encontró el bloque data.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t read wave data.</source>
        <translation>No se pudieron leer los datos wave.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to Open Wave Device</source>
        <translation>No se puede abrir el dispositivo Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to Prepare Wave Header</source>
        <translation>No se puede preparar la cabecera Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to Unprepare Wave Header</source>
        <translation>No se puede liberar la cabecera Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to Close Wave Device</source>
        <translation>No se puede cerrar el dispositivo Wave</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../about/AboutWindowLayout.h" line="+24"/>
        <source>About REELMARK Version %1</source>
        <extracomment>Title bar of the About window; %1 is the version number.</extracomment>
        <translation>Acerca de REELMARK versión %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flag</source>
        <translation>Bandera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reelmark Version %1</source>
        <extracomment>The About window&apos;s heading; %1 is the version number.</extracomment>
        <translation>Reelmark versión %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Made by the Reelmark team for Linux</source>
        <translation>Hecho por el equipo de Reelmark para Linux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Goto Reelmark</source>
        <extracomment>Button: closes the About window and goes back to the game.</extracomment>
        <translation>Volver a Reelmark</translation>
    </message>
</context>
</TS>
