<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>%1 gewonnen. Credits %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No win. Credits %1.</source>
        <extracomment>Spoken by screen readers when a spin has paid nothing: %1 the credits now held.</extracomment>
        <translation>Kein Gewinn. Credits %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stake %1. Credits %2.</source>
        <extracomment>Spoken by screen readers after a bet: %1 the stake, %2 the credits left.</extracomment>
        <translation>Einsatz %1. Credits %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New game. Credits %1.</source>
        <extracomment>Spoken by screen readers after File &gt; New Game: %1 the credits to start with.</extracomment>
        <translation>Neues Spiel. Credits %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>empty</source>
        <extracomment>What a grid cell holds before its first symbol.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no stake</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: none placed.</extracomment>
        <translation>kein Einsatz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 credit</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: one credit.</extracomment>
        <translation>1 Credit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 credits</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: %1 credits, 2 to 4.</extracomment>
        <translation>%1 Credits</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <location filename="../mainwindow/FrmMain.cpp" line="+149"/>
        <location line="+3"/>
        <source>File</source>
        <extracomment>Menu title</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>New Game</source>
        <extracomment>Menu item: starts again with 200 credits.</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <extracomment>Menu item: ends the program.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <extracomment>Menu title</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Reelmark</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Über Reelmark</translation>
    </message>
    <message>
        <location filename="../mainwindow/MainWindowLayout.h" line="+147"/>
        <source>ANY</source>
        <extracomment>Pay table: a cell where any symbol may stand. The box is narrow: 3 or 4 capitals.</extracomment>
        <translation>jede</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Reelmark logo</source>
        <translation>Reelmark-Logo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Payline 4 starts here</source>
        <translation>Hier beginnt Gewinnlinie 4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Payline 5 starts here</source>
        <translation>Hier beginnt Gewinnlinie 5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Payline 1, middle row</source>
        <translation>Gewinnlinie 1, mittlere Reihe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 2, bottom row</source>
        <translation>Gewinnlinie 2, untere Reihe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 3, top row</source>
        <translation>Gewinnlinie 3, obere Reihe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 4, top left to bottom right</source>
        <translation>Gewinnlinie 4, von oben links nach unten rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 5, bottom left to top right</source>
        <translation>Gewinnlinie 5, von unten links nach oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 6, left column</source>
        <translation>Gewinnlinie 6, linke Spalte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 7, centre column</source>
        <translation>Gewinnlinie 7, mittlere Spalte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 8, right column</source>
        <translation>Gewinnlinie 8, rechte Spalte</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version %1</source>
        <extracomment>Under the logo; %1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total Credits:</source>
        <extracomment>Caption of the counter of the credits the player holds.</extracomment>
        <translation>Credits gesamt:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total credits</source>
        <extracomment>Read by screen readers before the credits counter&apos;s value: &quot;Total credits 184&quot;.</extracomment>
        <translation>Credits gesamt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credits Bet:</source>
        <extracomment>Caption of the counter of the credits staked on the next spin.</extracomment>
        <translation>Einsatz:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credits bet</source>
        <extracomment>Read by screen readers before the stake&apos;s value: &quot;Credits bet 32&quot;.</extracomment>
        <translation>Einsatz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spins:</source>
        <extracomment>Caption of the counter of spins played, not the button that spins.</extracomment>
        <translation>Runden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spins</source>
        <extracomment>Read by screen readers before the number of spins played: &quot;Spins 3&quot;.</extracomment>
        <translation>Runden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Winnings This Hand:</source>
        <extracomment>Caption of what the last spin paid.</extracomment>
        <translation>Gewinn der Runde:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Winnings this hand</source>
        <extracomment>Read by screen readers before what the last spin paid: &quot;Winnings this hand 16&quot;.</extracomment>
        <translation>Gewinn der Runde</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Flag</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Target</source>
        <translation>Zielscheibe</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Firecracker</source>
        <translation>Knallkörper</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Globe</source>
        <translation>Globus</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Cherries</source>
        <translation>Kirschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cell 7, top left</source>
        <extracomment>Grid cells as screen readers name them; their symbol follows.</extracomment>
        <translation>Feld 7, oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 8, top centre</source>
        <translation>Feld 8, oben Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 9, top right</source>
        <translation>Feld 9, oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 1, middle left</source>
        <translation>Feld 1, Mitte links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 2, middle centre</source>
        <translation>Feld 2, Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 3, middle right</source>
        <translation>Feld 3, Mitte rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 4, bottom left</source>
        <translation>Feld 4, unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 5, bottom centre</source>
        <translation>Feld 5, unten Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 6, bottom right</source>
        <translation>Feld 6, unten rechts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bet 1</source>
        <extracomment>Button: stakes one more credit.</extracomment>
        <translation>1 setzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bet Max</source>
        <extracomment>Button: stakes the highest stake, 32 credits, at once.</extracomment>
        <translation>Max. setzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spin</source>
        <extracomment>Button (a verb): plays the stake, spinning the grid.</extracomment>
        <translation>Drehen</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <location filename="../platform/GameCommandLine.cpp" line="+37"/>
        <source>Usage: reelmark [OPTION...]</source>
        <translation>Aufruf: reelmark [OPTION...]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A slot-machine game: stake 1 to 32 credits and spin a 3 x 3 grid.</source>
        <extracomment>The game&apos;s description in its --help text.</extracomment>
        <translation>Ein Spielautomat: 1 bis 32 Credits setzen und ein 3 x 3-Feld drehen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>play without sound: the win sound is never played</source>
        <translation>ohne Ton spielen: der Gewinnton wird nie gespielt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use the high-contrast look, whatever the desktop&apos;s setting</source>
        <translation>hohen Kontrast zeigen, gleich was der Desktop einstellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt&apos;s own options, such as -platform offscreen, work as in every Qt program.</source>
        <translation>Die Optionen von Qt, etwa -platform offscreen, wirken wie in jedem Qt-Programm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit status: 0 on success, 2 for an unknown option.</source>
        <translation>Rückgabewert: 0 bei Erfolg, 2 bei einer unbekannten Option.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../../services/MessageTexts.h" line="+28"/>
        <source>You Are Out Of Money</source>
        <extracomment>Message box: the player pressed &quot;Bet 1&quot; with no credits left.</extracomment>
        <translation>Sie haben kein Geld mehr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RIFF File Error</source>
        <extracomment>Title of the message boxes about a sound file that could not be read.</extracomment>
        <translation>RIFF-Dateifehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wave Data Error</source>
        <extracomment>Title of the message box about a sound format the sound card cannot play.</extracomment>
        <translation>Wave-Datenfehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wave Error</source>
        <extracomment>Title of the message boxes about the sound card.</extracomment>
        <translation>Wave-Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t open file.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t find WAVE parent chunk.</source>
        <extracomment>&quot;WAVE&quot; is the sound file&apos;s form type; keep it as it is.</extracomment>
        <translation>Der übergeordnete WAVE-Block wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t find fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>Der fmt-Block wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t read wave format record.</source>
        <translation>Die Wave-Formatangaben konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format not supported by Wave device.</source>
        <translation>Das Format wird vom Wave-Gerät nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t ascend from fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>Der fmt-Block konnte nicht verlassen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t find data chunk.</source>
        <extracomment>&quot;data&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>Der data-Block wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t read wave data.</source>
        <translation>Die Wave-Daten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to Open Wave Device</source>
        <translation>Wave-Gerät kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to Prepare Wave Header</source>
        <translation>Wave-Header kann nicht vorbereitet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to Unprepare Wave Header</source>
        <translation>Wave-Header kann nicht freigegeben werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to Close Wave Device</source>
        <translation>Wave-Gerät kann nicht geschlossen werden</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../about/AboutWindowLayout.h" line="+24"/>
        <source>About REELMARK Version %1</source>
        <extracomment>Title bar of the About window; %1 is the version number.</extracomment>
        <translation>Über REELMARK Version %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flag</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reelmark Version %1</source>
        <extracomment>The About window&apos;s heading; %1 is the version number.</extracomment>
        <translation>Reelmark Version %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Made by the Reelmark team for Linux</source>
        <translation>Vom Reelmark-Team für Linux gemacht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Goto Reelmark</source>
        <extracomment>Button: closes the About window and goes back to the game.</extracomment>
        <translation>Zurück zu Reelmark</translation>
    </message>
</context>
</TS>
