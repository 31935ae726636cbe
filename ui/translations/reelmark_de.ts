<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>%1: %2</source>
        <extracomment>How screen readers name a grid cell or a payline indicator: %1 the cell or payline (&quot;Cell 7, top left&quot;, &quot;Payline 1, middle row&quot;), %2 what it holds (a symbol, or a stake such as &quot;4 credits&quot;).</extracomment>
        <translatorcomment>Begriffe: credit = Credit (Plural Credits); stake, bet = Einsatz, setzen; spin (Zähler, Runde) = Runde; Spin (Knopf) = Drehen; payline = Gewinnlinie; win = Gewinn, gewinnen; cell = Feld; row = Reihe; column = Spalte; pay table = Gewinntabelle; symbols = Flagge, Zielscheibe, Glocke, Böller, Globus, Kirschen; any = beliebig („bel.“); sound file = Sounddatei; sound card = Soundkarte; sound output = Tonausgabe. Anrede: Sie. Nach einem Doppelpunkt groß, wenn ein ganzer Satz folgt. Anführungszeichen: „…“. Zahlen bleiben Ziffern.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Won %1. Credits %2.</source>
        <extracomment>Spoken by screen readers when a spin has paid: %1 the winnings, %2 the credits now held.</extracomment>
        <translation>%1 gewonnen. Credits %2.</translation>
    </message>
    <message>
        <source>No win. Credits %1.</source>
        <extracomment>Spoken by screen readers when a spin has paid nothing: %1 the credits now held.</extracomment>
        <translation>Kein Gewinn. Credits %1.</translation>
    </message>
    <message>
        <source>Stake %1. Credits %2.</source>
        <extracomment>Spoken by screen readers after a bet: %1 the stake, %2 the credits left.</extracomment>
        <translation>Einsatz %1. Credits %2.</translation>
    </message>
    <message>
        <source>New game. Credits %1.</source>
        <extracomment>Spoken by screen readers after File &gt; New Game: %1 the credits to start with.</extracomment>
        <translation>Neues Spiel. Credits %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a grid cell holds before its first symbol.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>no stake</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: none placed.</extracomment>
        <translation>kein Einsatz</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: %n credits, 1 to 4.</extracomment>
        <translation>
            <numerusform>%n Credit</numerusform>
            <numerusform>%n Credits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>File</source>
        <extracomment>Menu title</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Menu item: starts again with 200 credits.</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Menu item: ends the program.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Reelmark</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Über Reelmark</translation>
    </message>
    <message>
        <source>ANY</source>
        <extracomment>Pay table: a cell where any symbol may stand. The box is 25 px wide and fits 3 capitals at most (&quot;ANY&quot;): where no word fits, use an abbreviation players know or a sign a player reads as &quot;any&quot;, and say so here. A sign must stand as tall as a letter in the middle of the line: the heavy asterisk ✱ does, the plain * is drawn small and high, like a footnote mark. Screen readers read the cell&apos;s full name instead (&quot;Any symbol&quot;).</extracomment>
        <translatorcomment>„bel.“ ist die übliche Abkürzung von „beliebig“; „jede“ steht nicht allein, und kein ganzes Wort passt in 25 px. Der Bildschirmleser liest „Beliebiges Symbol“.</translatorcomment>
        <translation>bel.</translation>
    </message>
    <message>
        <source>Reelmark logo</source>
        <extracomment>How screen readers name the picture of a waving flag at the top left, with the game&apos;s name over it.</extracomment>
        <translation>Reelmark-Logo</translation>
    </message>
    <message>
        <source>Payline 4 starts here</source>
        <extracomment>How screen readers name the small arrow at the grid&apos;s top left corner, where diagonal payline 4 begins.</extracomment>
        <translation>Hier beginnt Gewinnlinie 4</translation>
    </message>
    <message>
        <source>Payline 5 starts here</source>
        <extracomment>How screen readers name the small arrow at the grid&apos;s bottom left corner, where diagonal payline 5 begins.</extracomment>
        <translation>Hier beginnt Gewinnlinie 5</translation>
    </message>
    <message>
        <source>Payline 1, middle row</source>
        <extracomment>Payline indicators as screen readers name them; the stake on the payline follows (&quot;Payline 1, middle row: 4 credits&quot;). Paylines 1 to 3 are the rows, 4 and 5 the diagonals, 6 to 8 the columns.</extracomment>
        <translation>Gewinnlinie 1, mittlere Reihe</translation>
    </message>
    <message>
        <source>Payline 2, bottom row</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Gewinnlinie 2, untere Reihe</translation>
    </message>
    <message>
        <source>Payline 3, top row</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Gewinnlinie 3, obere Reihe</translation>
    </message>
    <message>
        <source>Payline 4, top left to bottom right</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Gewinnlinie 4, von oben links nach unten rechts</translation>
    </message>
    <message>
        <source>Payline 5, bottom left to top right</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Gewinnlinie 5, von unten links nach oben rechts</translation>
    </message>
    <message>
        <source>Payline 6, left column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Gewinnlinie 6, linke Spalte</translation>
    </message>
    <message>
        <source>Payline 7, centre column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Gewinnlinie 7, mittlere Spalte</translation>
    </message>
    <message>
        <source>Payline 8, right column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Gewinnlinie 8, rechte Spalte</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the logo; %1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Total Credits:</source>
        <extracomment>Caption of the counter of the credits the player holds, centred in its 89-px box; the number stands just after the box, so keep to about 80 px, which leaves a space&apos;s width between them.</extracomment>
        <translatorcomment>„Credits gesamt:“ endet zu dicht vor der Zahl daneben; „Credits:“ sagt neben dem Zähler dasselbe. Der Bildschirmleser liest „Credits gesamt“.</translatorcomment>
        <translation>Credits:</translation>
    </message>
    <message>
        <source>Total credits</source>
        <extracomment>Read by screen readers before the credits counter&apos;s value: &quot;Total credits 184&quot;.</extracomment>
        <translation>Credits gesamt</translation>
    </message>
    <message>
        <source>Credits Bet:</source>
        <extracomment>Caption of the counter of the credits staked on the next spin.</extracomment>
        <translation>Einsatz:</translation>
    </message>
    <message>
        <source>Credits bet</source>
        <extracomment>Read by screen readers before the stake&apos;s value: &quot;Credits bet 32&quot;.</extracomment>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Spins:</source>
        <extracomment>Caption of the counter of spins played, not the button that spins.</extracomment>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>Read by screen readers before the number of spins played: &quot;Spins 3&quot;.</extracomment>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Winnings This Hand:</source>
        <extracomment>Caption of what the last spin paid.</extracomment>
        <translation>Gewinn der Runde:</translation>
    </message>
    <message>
        <source>Winnings this hand</source>
        <extracomment>Read by screen readers before what the last spin paid: &quot;Winnings this hand 16&quot;.</extracomment>
        <translation>Gewinn der Runde</translation>
    </message>
    <message>
        <source>Flag</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a flag with stars and red and white stripes, waving on a pole.</extracomment>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a bull&apos;s-eye target of red and yellow rings.</extracomment>
        <translation>Zielscheibe</translation>
    </message>
    <message>
        <source>Bell</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a grey bell with a ring on top.</extracomment>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Firecracker</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a red firecracker with a burning fuse, as let off at New Year.</extracomment>
        <translatorcomment>Böller: so sagen Spieler zum Knallkörper mit Zündschnur.</translatorcomment>
        <translation>Böller</translation>
    </message>
    <message>
        <source>Globe</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: the earth, green land on a blue sea.</extracomment>
        <translation>Globus</translation>
    </message>
    <message>
        <source>Cherries</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a bunch of red cherries on green stalks.</extracomment>
        <translation>Kirschen</translation>
    </message>
    <message>
        <source>Cell 7, top left</source>
        <extracomment>Grid cells as screen readers name them; their symbol follows.</extracomment>
        <translation>Feld 7, oben links</translation>
    </message>
    <message>
        <source>Cell 8, top centre</source>
        <translation>Feld 8, oben Mitte</translation>
    </message>
    <message>
        <source>Cell 9, top right</source>
        <translation>Feld 9, oben rechts</translation>
    </message>
    <message>
        <source>Cell 1, middle left</source>
        <translation>Feld 1, Mitte links</translation>
    </message>
    <message>
        <source>Cell 2, middle centre</source>
        <translation>Feld 2, Mitte</translation>
    </message>
    <message>
        <source>Cell 3, middle right</source>
        <translation>Feld 3, Mitte rechts</translation>
    </message>
    <message>
        <source>Cell 4, bottom left</source>
        <translation>Feld 4, unten links</translation>
    </message>
    <message>
        <source>Cell 5, bottom centre</source>
        <translation>Feld 5, unten Mitte</translation>
    </message>
    <message>
        <source>Cell 6, bottom right</source>
        <translation>Feld 6, unten rechts</translation>
    </message>
    <message>
        <source>Bet 1</source>
        <extracomment>Button: stakes one more credit.</extracomment>
        <translation>1 setzen</translation>
    </message>
    <message>
        <source>Bet Max</source>
        <extracomment>Button: stakes the highest stake, 32 credits, at once.</extracomment>
        <translation>Max. setzen</translation>
    </message>
    <message>
        <source>Spin</source>
        <extracomment>Button (a verb): plays the stake, spinning the grid.</extracomment>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Any symbol</source>
        <extracomment>Pay table: how screen readers name a cell where any symbol may stand.</extracomment>
        <translation>Beliebiges Symbol</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Usage: reelmark [OPTION...]</source>
        <translation>Aufruf: reelmark [OPTION...]</translation>
    </message>
    <message>
        <source>A slot-machine game: stake 1 to 32 credits and spin a 3 x 3 grid.</source>
        <extracomment>The game&apos;s description in its --help text, which the game wraps to the terminal&apos;s 80 columns. &quot;3 x 3&quot; has the letter x only because this English text is also what the C locale shows, in ASCII: write the multiplication sign, &quot;3 × 3&quot;.</extracomment>
        <translation>Ein Spielautomat: Setzen Sie 1 bis 32 Credits und drehen Sie ein Raster aus 3&#xa0;×&#xa0;3 Feldern.</translation>
    </message>
    <message>
        <source>play without sound: the win sound is never played</source>
        <extracomment>What --mute does, in the --help text&apos;s column of descriptions (60 columns, wrapped beyond).</extracomment>
        <translation>ohne Ton spielen: Der Gewinnklang wird nie abgespielt</translation>
    </message>
    <message>
        <source>use the high-contrast look, whatever the desktop&apos;s setting</source>
        <translation>die kontrastreiche Darstellung verwenden, unabhängig von der Einstellung des Desktops</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version anzeigen</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen, work as in every Qt program.</source>
        <translation>Die Optionen von Qt, etwa -platform offscreen, wirken wie in jedem Qt-Programm.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 for an unknown option.</source>
        <translation>Rückgabewert: 0 bei Erfolg, 2 bei einer unbekannten Option.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>You Are Out Of Money</source>
        <extracomment>Message box: the player pressed &quot;Bet 1&quot; with no credits left.</extracomment>
        <translation>Sie haben kein Geld mehr</translation>
    </message>
    <message>
        <source>RIFF File Error</source>
        <extracomment>Title of the message boxes about a sound file that could not be read.</extracomment>
        <translation>Fehler in der Sounddatei</translation>
    </message>
    <message>
        <source>Wave Data Error</source>
        <extracomment>Title of the message box about a sound format the sound card cannot play.</extracomment>
        <translatorcomment>Die Meldungen zum Ton sagen dem Spieler, was fehlt und was er tun kann, ohne Gerätebegriffe.</translatorcomment>
        <translation>Ton nicht abspielbar</translation>
    </message>
    <message>
        <source>Wave Error</source>
        <extracomment>Title of the message boxes about the sound card.</extracomment>
        <translation>Fehler bei der Tonausgabe</translation>
    </message>
    <message>
        <source>Couldn&apos;t open file.</source>
        <translation>Die Sounddatei des Spiels lässt sich nicht öffnen. Installieren Sie das Spiel neu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WAVE parent chunk.</source>
        <extracomment>&quot;WAVE&quot; is the sound file&apos;s form type; keep it as it is.</extracomment>
        <translation>Die Sounddatei des Spiels ist keine WAVE-Datei. Installieren Sie das Spiel neu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>In der Sounddatei des Spiels fehlt die Angabe ihres Formats. Installieren Sie das Spiel neu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read wave format record.</source>
        <translation>Das Format der Sounddatei des Spiels ist nicht lesbar. Installieren Sie das Spiel neu.</translation>
    </message>
    <message>
        <source>Format not supported by Wave device.</source>
        <translation>Die Soundkarte kann den Ton des Spiels nicht abspielen. Prüfen Sie, ob eine Soundkarte vorhanden ist und kein anderes Programm sie belegt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t ascend from fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>Die Sounddatei des Spiels ist beschädigt. Installieren Sie das Spiel neu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find data chunk.</source>
        <extracomment>&quot;data&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>In der Sounddatei des Spiels fehlt der Ton. Installieren Sie das Spiel neu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read wave data.</source>
        <translation>Die Sounddatei des Spiels ist leer oder unvollständig. Installieren Sie das Spiel neu.</translation>
    </message>
    <message>
        <source>Unable to Open Wave Device</source>
        <translation>Die Tonausgabe lässt sich nicht öffnen. Vielleicht belegt ein anderes Programm die Soundkarte; schließen Sie es und drehen Sie erneut.</translation>
    </message>
    <message>
        <source>Unable to Prepare Wave Header</source>
        <translation>Der Ton lässt sich nicht an die Soundkarte übergeben. Starten Sie das Spiel neu.</translation>
    </message>
    <message>
        <source>Unable to Unprepare Wave Header</source>
        <translation>Die Soundkarte gibt den Ton nicht wieder frei. Starten Sie das Spiel neu.</translation>
    </message>
    <message>
        <source>Unable to Close Wave Device</source>
        <translation>Die Tonausgabe lässt sich nicht schließen. Starten Sie das Spiel neu, wenn der Ton ausbleibt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About REELMARK Version %1</source>
        <extracomment>Title bar of the About window; %1 is the version number.</extracomment>
        <translation>Über REELMARK Version %1</translation>
    </message>
    <message>
        <source>Flag</source>
        <extracomment>How screen readers name the picture of a flag with stars and stripes at the About window&apos;s left.</extracomment>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>Bell</source>
        <extracomment>How screen readers name the picture of a grey bell at the About window&apos;s right.</extracomment>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Reelmark Version %1</source>
        <extracomment>The About window&apos;s heading; %1 is the version number.</extracomment>
        <translation>Reelmark Version %1</translation>
    </message>
    <message>
        <source>Made by the Reelmark team for Linux</source>
        <extracomment>The About window&apos;s credit line, under its heading; one line of at most 289 px.</extracomment>
        <translation>Ein Linux-Spiel des Reelmark-Teams</translation>
    </message>
    <message>
        <source>Goto Reelmark</source>
        <extracomment>Button: closes the About window and goes back to the game.</extracomment>
        <translation>Zurück zu Reelmark</translation>
    </message>
</context>
</TS>
