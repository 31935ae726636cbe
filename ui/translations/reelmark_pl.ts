<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>%1: %2</source>
        <extracomment>How screen readers name a grid cell or a payline indicator: %1 the cell or payline (&quot;Cell 7, top left&quot;, &quot;Payline 1, middle row&quot;), %2 what it holds (a symbol, or a stake such as &quot;4 credits&quot;).</extracomment>
        <translatorcomment>Terminologia: credit = kredyt (kredyty, kredytów); stake, bet = stawka, postawić; spin (licznik, rozegrana kolejka) = runda; Spin (przycisk) = Zakręć; payline = linia wygrywająca; win = wygrana, wygrać; cell = pole; row = rząd; column = kolumna; pay table = tabela wypłat; slot machine = automat do gier; symbole = flaga, tarcza, dzwonek, petarda, globus, wiśnie; any = dowolny (w tabeli wypłat gruba gwiazdka „✱”); sound file = plik dźwiękowy; sound card = karta dźwiękowa; sound output = wyjście dźwięku. Zwracanie się do gracza: formy bezosobowe i grzecznościowe „Proszę…” z bezokolicznikiem, bez form rodzajowych; przyciski w trybie rozkazującym, jak w całym interfejsie. Cudzysłów: „…”. Liczby zostają cyframi.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Won %1. Credits %2.</source>
        <extracomment>Spoken by screen readers when a spin has paid: %1 the winnings, %2 the credits now held.</extracomment>
        <translation>Wygrana %1. Kredyty %2.</translation>
    </message>
    <message>
        <source>No win. Credits %1.</source>
        <extracomment>Spoken by screen readers when a spin has paid nothing: %1 the credits now held.</extracomment>
        <translation>Bez wygranej. Kredyty %1.</translation>
    </message>
    <message>
        <source>Stake %1. Credits %2.</source>
        <extracomment>Spoken by screen readers after a bet: %1 the stake, %2 the credits left.</extracomment>
        <translation>Stawka %1. Kredyty %2.</translation>
    </message>
    <message>
        <source>New game. Credits %1.</source>
        <extracomment>Spoken by screen readers after File &gt; New Game: %1 the credits to start with.</extracomment>
        <translation>Nowa gra. Kredyty %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a grid cell holds before its first symbol.</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>no stake</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: none placed.</extracomment>
        <translation>brak stawki</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: %n credits, 1 to 4.</extracomment>
        <translation>
            <numerusform>%n kredyt</numerusform>
            <numerusform>%n kredyty</numerusform>
            <numerusform>%n kredytów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>File</source>
        <extracomment>Menu title</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Menu item: starts again with 200 credits.</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Menu item: ends the program.</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About Reelmark</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>O grze Reelmark</translation>
    </message>
    <message>
        <source>ANY</source>
        <extracomment>Pay table: a cell where any symbol may stand. The box is 25 px wide and fits 3 capitals at most (&quot;ANY&quot;): where no word fits, use an abbreviation players know or a sign a player reads as &quot;any&quot;, and say so here. A sign must stand as tall as a letter in the middle of the line: the heavy asterisk ✱ does, the plain * is drawn small and high, like a footnote mark. Screen readers read the cell&apos;s full name instead (&quot;Any symbol&quot;).</extracomment>
        <translatorcomment>Gruba gwiazdka ✱, znak „dowolny” znany graczom z kart i wyszukiwarek, pośrodku wiersza i wysoka jak litera (zwykła „*” rysuje się mała i wysoko, jak odsyłacz przypisu): żadne słowo ani skrót („dow.”) nie mieści się w 25 px. Czytnik ekranu czyta „Dowolny symbol”.</translatorcomment>
        <translation>✱</translation>
    </message>
    <message>
        <source>Any symbol</source>
        <extracomment>Pay table: how screen readers name a cell where any symbol may stand.</extracomment>
        <translation>Dowolny symbol</translation>
    </message>
    <message>
        <source>Reelmark logo</source>
        <extracomment>How screen readers name the picture of a waving flag at the top left, with the game&apos;s name over it.</extracomment>
        <translation>Logo Reelmark</translation>
    </message>
    <message>
        <source>Payline 4 starts here</source>
        <extracomment>How screen readers name the small arrow at the grid&apos;s top left corner, where diagonal payline 4 begins.</extracomment>
        <translation>Tu zaczyna się linia wygrywająca 4</translation>
    </message>
    <message>
        <source>Payline 5 starts here</source>
        <extracomment>How screen readers name the small arrow at the grid&apos;s bottom left corner, where diagonal payline 5 begins.</extracomment>
        <translation>Tu zaczyna się linia wygrywająca 5</translation>
    </message>
    <message>
        <source>Payline 1, middle row</source>
        <extracomment>Payline indicators as screen readers name them; the stake on the payline follows (&quot;Payline 1, middle row: 4 credits&quot;). Paylines 1 to 3 are the rows, 4 and 5 the diagonals, 6 to 8 the columns.</extracomment>
        <translation>Linia wygrywająca 1, środkowy rząd</translation>
    </message>
    <message>
        <source>Payline 2, bottom row</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linia wygrywająca 2, dolny rząd</translation>
    </message>
    <message>
        <source>Payline 3, top row</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linia wygrywająca 3, górny rząd</translation>
    </message>
    <message>
        <source>Payline 4, top left to bottom right</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linia wygrywająca 4, od lewego górnego do prawego dolnego rogu</translation>
    </message>
    <message>
        <source>Payline 5, bottom left to top right</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linia wygrywająca 5, od lewego dolnego do prawego górnego rogu</translation>
    </message>
    <message>
        <source>Payline 6, left column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linia wygrywająca 6, lewa kolumna</translation>
    </message>
    <message>
        <source>Payline 7, centre column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linia wygrywająca 7, środkowa kolumna</translation>
    </message>
    <message>
        <source>Payline 8, right column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linia wygrywająca 8, prawa kolumna</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the logo; %1 is the version number.</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Total Credits:</source>
        <extracomment>Caption of the counter of the credits the player holds, centred in its 89-px box; the number stands just after the box, so keep to about 80 px, which leaves a space&apos;s width between them.</extracomment>
        <translation>Kredyty:</translation>
    </message>
    <message>
        <source>Total credits</source>
        <extracomment>Read by screen readers before the credits counter&apos;s value: &quot;Total credits 184&quot;.</extracomment>
        <translation>Kredyty</translation>
    </message>
    <message>
        <source>Credits Bet:</source>
        <extracomment>Caption of the counter of the credits staked on the next spin.</extracomment>
        <translation>Stawka:</translation>
    </message>
    <message>
        <source>Credits bet</source>
        <extracomment>Read by screen readers before the stake&apos;s value: &quot;Credits bet 32&quot;.</extracomment>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Spins:</source>
        <extracomment>Caption of the counter of spins played, not the button that spins.</extracomment>
        <translation>Rundy:</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>Read by screen readers before the number of spins played: &quot;Spins 3&quot;.</extracomment>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Winnings This Hand:</source>
        <extracomment>Caption of what the last spin paid.</extracomment>
        <translation>Wygrana w rundzie:</translation>
    </message>
    <message>
        <source>Winnings this hand</source>
        <extracomment>Read by screen readers before what the last spin paid: &quot;Winnings this hand 16&quot;.</extracomment>
        <translation>Wygrana w rundzie</translation>
    </message>
    <message>
        <source>Flag</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a flag with stars and red and white stripes, waving on a pole.</extracomment>
        <translation>Flaga</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a bull&apos;s-eye target of red and yellow rings.</extracomment>
        <translation>Tarcza</translation>
    </message>
    <message>
        <source>Bell</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a grey bell with a ring on top.</extracomment>
        <translation>Dzwonek</translation>
    </message>
    <message>
        <source>Firecracker</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a red firecracker with a burning fuse, as let off at New Year.</extracomment>
        <translation>Petarda</translation>
    </message>
    <message>
        <source>Globe</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: the earth, green land on a blue sea.</extracomment>
        <translation>Globus</translation>
    </message>
    <message>
        <source>Cherries</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a bunch of red cherries on green stalks.</extracomment>
        <translatorcomment>Wiśnie: tak gracze nazywają ten owoc na automatach.</translatorcomment>
        <translation>Wiśnie</translation>
    </message>
    <message>
        <source>Cell 7, top left</source>
        <extracomment>Grid cells as screen readers name them; their symbol follows.</extracomment>
        <translation>Pole 7, u góry po lewej</translation>
    </message>
    <message>
        <source>Cell 8, top centre</source>
        <translation>Pole 8, u góry pośrodku</translation>
    </message>
    <message>
        <source>Cell 9, top right</source>
        <translation>Pole 9, u góry po prawej</translation>
    </message>
    <message>
        <source>Cell 1, middle left</source>
        <translation>Pole 1, pośrodku po lewej</translation>
    </message>
    <message>
        <source>Cell 2, middle centre</source>
        <translation>Pole 2, pośrodku</translation>
    </message>
    <message>
        <source>Cell 3, middle right</source>
        <translation>Pole 3, pośrodku po prawej</translation>
    </message>
    <message>
        <source>Cell 4, bottom left</source>
        <translation>Pole 4, na dole po lewej</translation>
    </message>
    <message>
        <source>Cell 5, bottom centre</source>
        <translation>Pole 5, na dole pośrodku</translation>
    </message>
    <message>
        <source>Cell 6, bottom right</source>
        <translation>Pole 6, na dole po prawej</translation>
    </message>
    <message>
        <source>Bet 1</source>
        <extracomment>Button: stakes one more credit.</extracomment>
        <translation>Postaw 1</translation>
    </message>
    <message>
        <source>Bet Max</source>
        <extracomment>Button: stakes the highest stake, 32 credits, at once.</extracomment>
        <translation>Postaw maks.</translation>
    </message>
    <message>
        <source>Spin</source>
        <extracomment>Button (a verb): plays the stake, spinning the grid.</extracomment>
        <translation>Zakręć</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Usage: reelmark [OPTION...]</source>
        <translation>Użycie: reelmark [OPCJA...]</translation>
    </message>
    <message>
        <source>A slot-machine game: stake 1 to 32 credits and spin a 3 x 3 grid.</source>
        <extracomment>The game&apos;s description in its --help text, which the game wraps to the terminal&apos;s 80 columns. &quot;3 x 3&quot; has the letter x only because this English text is also what the C locale shows, in ASCII: write the multiplication sign, &quot;3 × 3&quot;.</extracomment>
        <translation>Automat do gier: stawianie od 1 do 32 kredytów i kręcenie siatką 3&#xa0;×&#xa0;3.</translation>
    </message>
    <message>
        <source>play without sound: the win sound is never played</source>
        <extracomment>What --mute does, in the --help text&apos;s column of descriptions (60 columns, wrapped beyond).</extracomment>
        <translation>gra bez dźwięku: dźwięk wygranej nigdy nie jest odtwarzany</translation>
    </message>
    <message>
        <source>use the high-contrast look, whatever the desktop&apos;s setting</source>
        <translation>używa wyglądu o wysokim kontraście, niezależnie od ustawień pulpitu</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>wyświetla tę pomoc</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>wyświetla wersję</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen, work as in every Qt program.</source>
        <translation>Opcje samego Qt, takie jak -platform offscreen, działają jak w każdym programie Qt.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 for an unknown option.</source>
        <translation>Kod wyjścia: 0 przy powodzeniu, 2 przy nieznanej opcji.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>You Are Out Of Money</source>
        <extracomment>Message box: the player pressed &quot;Bet 1&quot; with no credits left.</extracomment>
        <translation>Skończyły się pieniądze</translation>
    </message>
    <message>
        <source>RIFF File Error</source>
        <extracomment>Title of the message boxes about a sound file that could not be read.</extracomment>
        <translation>Błąd pliku dźwiękowego</translation>
    </message>
    <message>
        <source>Wave Data Error</source>
        <extracomment>Title of the message box about a sound format the sound card cannot play.</extracomment>
        <translatorcomment>Komunikaty o dźwięku mówią graczowi, co nie działa i co zrobić, bez żargonu urządzeń.</translatorcomment>
        <translation>Nie można odtworzyć dźwięku</translation>
    </message>
    <message>
        <source>Wave Error</source>
        <extracomment>Title of the message boxes about the sound card.</extracomment>
        <translation>Błąd wyjścia dźwięku</translation>
    </message>
    <message>
        <source>Couldn&apos;t open file.</source>
        <translation>Nie można otworzyć pliku dźwiękowego gry. Proszę ponownie zainstalować grę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WAVE parent chunk.</source>
        <extracomment>&quot;WAVE&quot; is the sound file&apos;s form type; keep it as it is.</extracomment>
        <translation>Plik dźwiękowy gry nie jest plikiem WAVE. Proszę ponownie zainstalować grę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>W pliku dźwiękowym gry brakuje informacji o jego formacie. Proszę ponownie zainstalować grę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read wave format record.</source>
        <translation>Nie można odczytać formatu pliku dźwiękowego gry. Proszę ponownie zainstalować grę.</translation>
    </message>
    <message>
        <source>Format not supported by Wave device.</source>
        <translation>Karta dźwiękowa nie może odtworzyć dźwięku gry. Proszę sprawdzić, czy karta dźwiękowa jest w komputerze i czy nie zajmuje jej inny program.</translation>
    </message>
    <message>
        <source>Couldn&apos;t ascend from fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>Plik dźwiękowy gry jest uszkodzony. Proszę ponownie zainstalować grę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find data chunk.</source>
        <extracomment>&quot;data&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>W pliku dźwiękowym gry brakuje dźwięku. Proszę ponownie zainstalować grę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read wave data.</source>
        <translation>Plik dźwiękowy gry jest pusty lub niekompletny. Proszę ponownie zainstalować grę.</translation>
    </message>
    <message>
        <source>Unable to Open Wave Device</source>
        <translation>Nie można otworzyć wyjścia dźwięku. Być może kartę dźwiękową zajmuje inny program; proszę go zamknąć i zakręcić ponownie.</translation>
    </message>
    <message>
        <source>Unable to Prepare Wave Header</source>
        <translation>Nie można przekazać dźwięku do karty dźwiękowej. Proszę ponownie uruchomić grę.</translation>
    </message>
    <message>
        <source>Unable to Unprepare Wave Header</source>
        <translation>Karta dźwiękowa nie zwalnia dźwięku. Proszę ponownie uruchomić grę.</translation>
    </message>
    <message>
        <source>Unable to Close Wave Device</source>
        <translation>Nie można zamknąć wyjścia dźwięku. Jeśli dźwięk nie powróci, proszę ponownie uruchomić grę.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About REELMARK Version %1</source>
        <extracomment>Title bar of the About window; %1 is the version number.</extracomment>
        <translation>O grze REELMARK, wersja %1</translation>
    </message>
    <message>
        <source>Flag</source>
        <extracomment>How screen readers name the picture of a flag with stars and stripes at the About window&apos;s left.</extracomment>
        <translation>Flaga</translation>
    </message>
    <message>
        <source>Bell</source>
        <extracomment>How screen readers name the picture of a grey bell at the About window&apos;s right.</extracomment>
        <translation>Dzwonek</translation>
    </message>
    <message>
        <source>Reelmark Version %1</source>
        <extracomment>The About window&apos;s heading; %1 is the version number.</extracomment>
        <translatorcomment>Bez słowa „wersja”: jego „j” schodzi poniżej wysokości napisu (25 px) przy tej wielkości czcionki. Liczbę tuż po nazwie czyta się jako numer wersji; tytuł okna mówi „wersja” w pełni.</translatorcomment>
        <translation>Reelmark %1</translation>
    </message>
    <message>
        <source>Made by the Reelmark team for Linux</source>
        <extracomment>The About window&apos;s credit line, under its heading; one line of at most 289 px.</extracomment>
        <translation>Gra zespołu Reelmark dla Linuksa</translation>
    </message>
    <message>
        <source>Goto Reelmark</source>
        <extracomment>Button: closes the About window and goes back to the game.</extracomment>
        <translation>Powrót do gry Reelmark</translation>
    </message>
</context>
</TS>
