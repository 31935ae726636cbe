<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>%1: %2</source>
        <extracomment>How screen readers name a grid cell or a payline indicator: %1 the cell or payline (&quot;Cell 7, top left&quot;, &quot;Payline 1, middle row&quot;), %2 what it holds (a symbol, or a stake such as &quot;4 credits&quot;).</extracomment>
        <translatorcomment>Terminología: credit = crédito; stake, bet = apuesta, apostar; spin (contador, jugada) = tirada; Spin (botón) = Girar; payline = línea de pago; win = premio; cell = casilla; row = fila; column = columna; pay table = tabla de premios; símbolos = bandera, diana, campana, petardo, globo terráqueo, cerezas; any = cualquiera (en la tabla de premios, el asterisco grueso «✱»); sound file = archivo de sonido; sound card = tarjeta de sonido; sound output = salida de audio. Tratamiento: usted. Comillas: «…». Los números quedan en cifras.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Won %1. Credits %2.</source>
        <extracomment>Spoken by screen readers when a spin has paid: %1 the winnings, %2 the credits now held.</extracomment>
        <translation>Premio %1. Créditos %2.</translation>
    </message>
    <message>
        <source>No win. Credits %1.</source>
        <extracomment>Spoken by screen readers when a spin has paid nothing: %1 the credits now held.</extracomment>
        <translation>Sin premio. Créditos %1.</translation>
    </message>
    <message>
        <source>Stake %1. Credits %2.</source>
        <extracomment>Spoken by screen readers after a bet: %1 the stake, %2 the credits left.</extracomment>
        <translation>Apuesta %1. Créditos %2.</translation>
    </message>
    <message>
        <source>New game. Credits %1.</source>
        <extracomment>Spoken by screen readers after File &gt; New Game: %1 the credits to start with.</extracomment>
        <translation>Nueva partida. Créditos %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a grid cell holds before its first symbol.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>no stake</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: none placed.</extracomment>
        <translation>sin apuesta</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: %n credits, 1 to 4.</extracomment>
        <translation>
            <numerusform>%n crédito</numerusform>
            <numerusform>%n créditos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>File</source>
        <extracomment>Menu title</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Menu item: starts again with 200 credits.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Menu item: ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Reelmark</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Acerca de Reelmark</translation>
    </message>
    <message>
        <source>ANY</source>
        <extracomment>Pay table: a cell where any symbol may stand. The box is 25 px wide and fits 3 capitals at most (&quot;ANY&quot;): where no word fits, use an abbreviation players know or a sign a player reads as &quot;any&quot;, and say so here. A sign must stand as tall as a letter in the middle of the line: the heavy asterisk ✱ does, the plain * is drawn small and high, like a footnote mark. Screen readers read the cell&apos;s full name instead (&quot;Any symbol&quot;).</extracomment>
        <translatorcomment>El asterisco grueso ✱, el comodín que el jugador lee como «cualquiera», centrado y del alto de una letra (el «*» se dibuja pequeño y arriba, como una llamada de nota): «todo» significa otra cosa y ninguna palabra cabe en 25 px. El lector de pantalla lee «Cualquier símbolo».</translatorcomment>
        <translation>✱</translation>
    </message>
    <message>
        <source>Reelmark logo</source>
        <extracomment>How screen readers name the picture of a waving flag at the top left, with the game&apos;s name over it.</extracomment>
        <translation>Logotipo de Reelmark</translation>
    </message>
    <message>
        <source>Payline 4 starts here</source>
        <extracomment>How screen readers name the small arrow at the grid&apos;s top left corner, where diagonal payline 4 begins.</extracomment>
        <translation>Aquí empieza la línea de pago 4</translation>
    </message>
    <message>
        <source>Payline 5 starts here</source>
        <extracomment>How screen readers name the small arrow at the grid&apos;s bottom left corner, where diagonal payline 5 begins.</extracomment>
        <translation>Aquí empieza la línea de pago 5</translation>
    </message>
    <message>
        <source>Payline 1, middle row</source>
        <extracomment>Payline indicators as screen readers name them; the stake on the payline follows (&quot;Payline 1, middle row: 4 credits&quot;). Paylines 1 to 3 are the rows, 4 and 5 the diagonals, 6 to 8 the columns.</extracomment>
        <translation>Línea de pago 1, fila central</translation>
    </message>
    <message>
        <source>Payline 2, bottom row</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Línea de pago 2, fila inferior</translation>
    </message>
    <message>
        <source>Payline 3, top row</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Línea de pago 3, fila superior</translation>
    </message>
    <message>
        <source>Payline 4, top left to bottom right</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Línea de pago 4, de arriba a la izquierda a abajo a la derecha</translation>
    </message>
    <message>
        <source>Payline 5, bottom left to top right</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Línea de pago 5, de abajo a la izquierda a arriba a la derecha</translation>
    </message>
    <message>
        <source>Payline 6, left column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Línea de pago 6, columna izquierda</translation>
    </message>
    <message>
        <source>Payline 7, centre column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Línea de pago 7, columna central</translation>
    </message>
    <message>
        <source>Payline 8, right column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Línea de pago 8, columna derecha</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the logo; %1 is the version number.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Total Credits:</source>
        <extracomment>Caption of the counter of the credits the player holds, centred in its 89-px box; the number stands just after the box, so keep to about 80 px, which leaves a space&apos;s width between them.</extracomment>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Total credits</source>
        <extracomment>Read by screen readers before the credits counter&apos;s value: &quot;Total credits 184&quot;.</extracomment>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Credits Bet:</source>
        <extracomment>Caption of the counter of the credits staked on the next spin.</extracomment>
        <translation>Apuesta:</translation>
    </message>
    <message>
        <source>Credits bet</source>
        <extracomment>Read by screen readers before the stake&apos;s value: &quot;Credits bet 32&quot;.</extracomment>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Spins:</source>
        <extracomment>Caption of the counter of spins played, not the button that spins.</extracomment>
        <translation>Tiradas:</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>Read by screen readers before the number of spins played: &quot;Spins 3&quot;.</extracomment>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Winnings This Hand:</source>
        <extracomment>Caption of what the last spin paid.</extracomment>
        <translation>Premio de la tirada:</translation>
    </message>
    <message>
        <source>Winnings this hand</source>
        <extracomment>Read by screen readers before what the last spin paid: &quot;Winnings this hand 16&quot;.</extracomment>
        <translation>Premio de la tirada</translation>
    </message>
    <message>
        <source>Flag</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a flag with stars and red and white stripes, waving on a pole.</extracomment>
        <translation>Bandera</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a bull&apos;s-eye target of red and yellow rings.</extracomment>
        <translation>Diana</translation>
    </message>
    <message>
        <source>Bell</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a grey bell with a ring on top.</extracomment>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Firecracker</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a red firecracker with a burning fuse, as let off at New Year.</extracomment>
        <translation>Petardo</translation>
    </message>
    <message>
        <source>Globe</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: the earth, green land on a blue sea.</extracomment>
        <translation>Globo terráqueo</translation>
    </message>
    <message>
        <source>Cherries</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a bunch of red cherries on green stalks.</extracomment>
        <translation>Cerezas</translation>
    </message>
    <message>
        <source>Cell 7, top left</source>
        <extracomment>Grid cells as screen readers name them; their symbol follows.</extracomment>
        <translation>Casilla 7, arriba a la izquierda</translation>
    </message>
    <message>
        <source>Cell 8, top centre</source>
        <translation>Casilla 8, arriba en el centro</translation>
    </message>
    <message>
        <source>Cell 9, top right</source>
        <translation>Casilla 9, arriba a la derecha</translation>
    </message>
    <message>
        <source>Cell 1, middle left</source>
        <translation>Casilla 1, en medio a la izquierda</translation>
    </message>
    <message>
        <source>Cell 2, middle centre</source>
        <translation>Casilla 2, en el centro</translation>
    </message>
    <message>
        <source>Cell 3, middle right</source>
        <translation>Casilla 3, en medio a la derecha</translation>
    </message>
    <message>
        <source>Cell 4, bottom left</source>
        <translation>Casilla 4, abajo a la izquierda</translation>
    </message>
    <message>
        <source>Cell 5, bottom centre</source>
        <translation>Casilla 5, abajo en el centro</translation>
    </message>
    <message>
        <source>Cell 6, bottom right</source>
        <translation>Casilla 6, abajo a la derecha</translation>
    </message>
    <message>
        <source>Bet 1</source>
        <extracomment>Button: stakes one more credit.</extracomment>
        <translation>Apostar 1</translation>
    </message>
    <message>
        <source>Bet Max</source>
        <extracomment>Button: stakes the highest stake, 32 credits, at once.</extracomment>
        <translation>Apostar máx.</translation>
    </message>
    <message>
        <source>Spin</source>
        <extracomment>Button (a verb): plays the stake, spinning the grid.</extracomment>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Any symbol</source>
        <extracomment>Pay table: how screen readers name a cell where any symbol may stand.</extracomment>
        <translation>Cualquier símbolo</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Usage: reelmark [OPTION...]</source>
        <translation>Uso: reelmark [OPCIÓN...]</translation>
    </message>
    <message>
        <source>A slot-machine game: stake 1 to 32 credits and spin a 3 x 3 grid.</source>
        <extracomment>The game&apos;s description in its --help text, which the game wraps to the terminal&apos;s 80 columns. &quot;3 x 3&quot; has the letter x only because this English text is also what the C locale shows, in ASCII: write the multiplication sign, &quot;3 × 3&quot;.</extracomment>
        <translation>Una máquina tragaperras: apueste de 1 a 32 créditos y haga girar una cuadrícula de 3&#xa0;×&#xa0;3.</translation>
    </message>
    <message>
        <source>play without sound: the win sound is never played</source>
        <extracomment>What --mute does, in the --help text&apos;s column of descriptions (60 columns, wrapped beyond).</extracomment>
        <translation>jugar sin sonido: el carillón de premio no suena nunca</translation>
    </message>
    <message>
        <source>use the high-contrast look, whatever the desktop&apos;s setting</source>
        <translation>usar el alto contraste, sea cual sea el ajuste del escritorio</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen, work as in every Qt program.</source>
        <translation>Las opciones propias de Qt, como -platform offscreen, funcionan como en todo programa Qt.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 for an unknown option.</source>
        <translation>Estado de salida: 0 si todo va bien, 2 ante una opción desconocida.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>You Are Out Of Money</source>
        <extracomment>Message box: the player pressed &quot;Bet 1&quot; with no credits left.</extracomment>
        <translation>Se ha quedado sin dinero</translation>
    </message>
    <message>
        <source>RIFF File Error</source>
        <extracomment>Title of the message boxes about a sound file that could not be read.</extracomment>
        <translation>Error en el archivo de sonido</translation>
    </message>
    <message>
        <source>Wave Data Error</source>
        <extracomment>Title of the message box about a sound format the sound card cannot play.</extracomment>
        <translatorcomment>Los mensajes sobre el sonido dicen al jugador qué falla y qué hacer, sin jerga de dispositivos.</translatorcomment>
        <translation>No se puede reproducir el sonido</translation>
    </message>
    <message>
        <source>Wave Error</source>
        <extracomment>Title of the message boxes about the sound card.</extracomment>
        <translation>Error en la salida de audio</translation>
    </message>
    <message>
        <source>Couldn&apos;t open file.</source>
        <translation>No se puede abrir el archivo de sonido del juego. Vuelva a instalar el juego.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WAVE parent chunk.</source>
        <extracomment>&quot;WAVE&quot; is the sound file&apos;s form type; keep it as it is.</extracomment>
        <translation>El archivo de sonido del juego no es un archivo WAVE. Vuelva a instalar el juego.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>El archivo de sonido del juego no indica su formato. Vuelva a instalar el juego.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read wave format record.</source>
        <translation>El formato del archivo de sonido del juego no se puede leer. Vuelva a instalar el juego.</translation>
    </message>
    <message>
        <source>Format not supported by Wave device.</source>
        <translation>La tarjeta de sonido no puede reproducir el sonido del juego. Compruebe que hay una tarjeta de sonido y que ningún otro programa la está usando.</translation>
    </message>
    <message>
        <source>Couldn&apos;t ascend from fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>El archivo de sonido del juego está dañado. Vuelva a instalar el juego.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find data chunk.</source>
        <extracomment>&quot;data&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>El archivo de sonido del juego no contiene sonido. Vuelva a instalar el juego.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read wave data.</source>
        <translation>El archivo de sonido del juego está vacío o incompleto. Vuelva a instalar el juego.</translation>
    </message>
    <message>
        <source>Unable to Open Wave Device</source>
        <translation>No se puede abrir la salida de audio. Puede que otro programa esté usando la tarjeta de sonido; ciérrelo y vuelva a pulsar «Girar».</translation>
    </message>
    <message>
        <source>Unable to Prepare Wave Header</source>
        <translation>No se puede enviar el sonido a la tarjeta de sonido. Reinicie el juego.</translation>
    </message>
    <message>
        <source>Unable to Unprepare Wave Header</source>
        <translation>La tarjeta de sonido no libera el sonido. Reinicie el juego.</translation>
    </message>
    <message>
        <source>Unable to Close Wave Device</source>
        <translation>No se puede cerrar la salida de audio. Reinicie el juego si el sonido no vuelve.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About REELMARK Version %1</source>
        <extracomment>Title bar of the About window; %1 is the version number.</extracomment>
        <translation>Acerca de REELMARK versión %1</translation>
    </message>
    <message>
        <source>Flag</source>
        <extracomment>How screen readers name the picture of a flag with stars and stripes at the About window&apos;s left.</extracomment>
        <translation>Bandera</translation>
    </message>
    <message>
        <source>Bell</source>
        <extracomment>How screen readers name the picture of a grey bell at the About window&apos;s right.</extracomment>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Reelmark Version %1</source>
        <extracomment>The About window&apos;s heading; %1 is the version number.</extracomment>
        <translation>Reelmark versión %1</translation>
    </message>
    <message>
        <source>Made by the Reelmark team for Linux</source>
        <extracomment>The About window&apos;s credit line, under its heading; one line of at most 289 px.</extracomment>
        <translation>Un juego del equipo Reelmark para Linux</translation>
    </message>
    <message>
        <source>Goto Reelmark</source>
        <extracomment>Button: closes the About window and goes back to the game.</extracomment>
        <translation>Volver a Reelmark</translation>
    </message>
</context>
</TS>
