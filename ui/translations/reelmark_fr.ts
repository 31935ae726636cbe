<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleTexts</name>
    <message>
        <location filename="../mainwindow/AccessibleTexts.cpp" line="+17"/>
        <source>%1: %2</source>
        <extracomment>How screen readers name a grid cell or a payline indicator: %1 the cell or payline (&quot;Cell 7, top left&quot;, &quot;Payline 1, middle row&quot;), %2 what it holds (a symbol, or a stake such as &quot;4 credits&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Won %1. Credits %2.</source>
        <extracomment>Spoken by screen readers when a spin has paid: %1 the winnings, %2 the credits now held.</extracomment>
        <translation>Gain %1. Crédits %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No win. Credits %1.</source>
        <extracomment>Spoken by screen readers when a spin has paid nothing: %1 the credits now held.</extracomment>
        <translation>Pas de gain. Crédits %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stake %1. Credits %2.</source>
        <extracomment>Spoken by screen readers after a bet: %1 the stake, %2 the credits left.</extracomment>
        <translation>Mise %1. Crédits %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New game. Credits %1.</source>
        <extracomment>Spoken by screen readers after File &gt; New Game: %1 the credits to start with.</extracomment>
        <translation>Nouvelle partie. Crédits %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>empty</source>
        <extracomment>What a grid cell holds before its first symbol.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no stake</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: none placed.</extracomment>
        <translation>aucune mise</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 credit</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: one credit.</extracomment>
        <translation>1 crédit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 credits</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: %1 credits, 2 to 4.</extracomment>
        <translation>%1 crédits</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <location filename="../mainwindow/FrmMain.cpp" line="+149"/>
        <location line="+3"/>
        <source>File</source>
        <extracomment>Menu title</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>New Game</source>
        <extracomment>Menu item: starts again with 200 credits.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <extracomment>Menu item: ends the program.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <extracomment>Menu title</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Reelmark</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>À propos de Reelmark</translation>
    </message>
    <message>
        <location filename="../mainwindow/MainWindowLayout.h" line="+147"/>
        <source>ANY</source>
        <extracomment>Pay table: a cell where any symbol may stand. The box is narrow: 3 or 4 capitals.</extracomment>
        <translation>tout</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Reelmark logo</source>
        <translation>Logo de Reelmark</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Payline 4 starts here</source>
        <translation>Début de la ligne de paiement 4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Payline 5 starts here</source>
        <translation>Début de la ligne de paiement 5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Payline 1, middle row</source>
        <translation>Ligne de paiement 1, rangée du milieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 2, bottom row</source>
        <translation>Ligne de paiement 2, rangée du bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 3, top row</source>
        <translation>Ligne de paiement 3, rangée du haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 4, top left to bottom right</source>
        <translation>Ligne de paiement 4, du coin haut gauche au coin bas droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 5, bottom left to top right</source>
        <translation>Ligne de paiement 5, du coin bas gauche au coin haut droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 6, left column</source>
        <translation>Ligne de paiement 6, colonne de gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 7, centre column</source>
        <translation>Ligne de paiement 7, colonne du centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payline 8, right column</source>
        <translation>Ligne de paiement 8, colonne de droite</translation>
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
        <translation>Total crédits&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total credits</source>
        <extracomment>Read by screen readers before the credits counter&apos;s value: &quot;Total credits 184&quot;.</extracomment>
        <translation>Total crédits</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credits Bet:</source>
        <extracomment>Caption of the counter of the credits staked on the next spin.</extracomment>
        <translation>Mise&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Credits bet</source>
        <extracomment>Read by screen readers before the stake&apos;s value: &quot;Credits bet 32&quot;.</extracomment>
        <translation>Mise</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spins:</source>
        <extracomment>Caption of the counter of spins played, not the button that spins.</extracomment>
        <translation>Tours&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spins</source>
        <extracomment>Read by screen readers before the number of spins played: &quot;Spins 3&quot;.</extracomment>
        <translation>Tours</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Winnings This Hand:</source>
        <extracomment>Caption of what the last spin paid.</extracomment>
        <translation>Gain de ce tour&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Winnings this hand</source>
        <extracomment>Read by screen readers before what the last spin paid: &quot;Winnings this hand 16&quot;.</extracomment>
        <translation>Gain de ce tour</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Firecracker</source>
        <translation>Pétard</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Globe</source>
        <translation>Globe</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Cherries</source>
        <translation>Cerises</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cell 7, top left</source>
        <extracomment>Grid cells as screen readers name them; their symbol follows.</extracomment>
        <translation>Case 7, en haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 8, top centre</source>
        <translation>Case 8, en haut au centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 9, top right</source>
        <translation>Case 9, en haut à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 1, middle left</source>
        <translation>Case 1, au milieu à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 2, middle centre</source>
        <translation>Case 2, au centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 3, middle right</source>
        <translation>Case 3, au milieu à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 4, bottom left</source>
        <translation>Case 4, en bas à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 5, bottom centre</source>
        <translation>Case 5, en bas au centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell 6, bottom right</source>
        <translation>Case 6, en bas à droite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bet 1</source>
        <extracomment>Button: stakes one more credit.</extracomment>
        <translation>Miser 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bet Max</source>
        <extracomment>Button: stakes the highest stake, 32 credits, at once.</extracomment>
        <translation>Miser max</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spin</source>
        <extracomment>Button (a verb): plays the stake, spinning the grid.</extracomment>
        <translation>Lancer</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <location filename="../platform/GameCommandLine.cpp" line="+37"/>
        <source>Usage: reelmark [OPTION...]</source>
        <translation>Utilisation : reelmark [OPTION...]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A slot-machine game: stake 1 to 32 credits and spin a 3 x 3 grid.</source>
        <extracomment>The game&apos;s description in its --help text.</extracomment>
        <translation>Une machine à sous : misez de 1 à 32 crédits et faites tourner une grille de 3 x 3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>play without sound: the win sound is never played</source>
        <translation>jouer sans son : le son du gain n&apos;est jamais joué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use the high-contrast look, whatever the desktop&apos;s setting</source>
        <translation>utiliser le contraste élevé, quel que soit le réglage du bureau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt&apos;s own options, such as -platform offscreen, work as in every Qt program.</source>
        <translation>Les options propres à Qt, comme -platform offscreen, marchent comme dans tout programme Qt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit status: 0 on success, 2 for an unknown option.</source>
        <translation>Code de sortie : 0 en cas de succès, 2 pour une option inconnue.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../../services/MessageTexts.h" line="+28"/>
        <source>You Are Out Of Money</source>
        <extracomment>Message box: the player pressed &quot;Bet 1&quot; with no credits left.</extracomment>
        <translation>Vous n&apos;avez plus d&apos;argent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RIFF File Error</source>
        <extracomment>Title of the message boxes about a sound file that could not be read.</extracomment>
        <translation>Erreur de fichier RIFF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wave Data Error</source>
        <extracomment>Title of the message box about a sound format the sound card cannot play.</extracomment>
        <translation>Erreur de données Wave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wave Error</source>
        <extracomment>Title of the message boxes about the sound card.</extracomment>
        <translation>Erreur Wave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t open file.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t find WAVE parent chunk.</source>
        <extracomment>&quot;WAVE&quot; is the sound file&apos;s form type; keep it as it is.</extracomment>
        <translation>Bloc parent WAVE introuvable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t find fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>Bloc fmt introuvable.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t read wave format record.</source>
        <translation>Impossible de lire la description du format wave.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format not supported by Wave device.</source>
        <translation>Format non pris en charge par le périphérique Wave.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t ascend from fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>Impossible de sortir du bloc fmt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t find data chunk.</source>
        <extracomment>&quot;data&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>Bloc data introuvable.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t read wave data.</source>
        <translation>Impossible de lire les données wave.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to Open Wave Device</source>
        <translation>Impossible d&apos;ouvrir le périphérique Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to Prepare Wave Header</source>
        <translation>Impossible de préparer l&apos;en-tête Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to Unprepare Wave Header</source>
        <translation>Impossible de libérer l&apos;en-tête Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to Close Wave Device</source>
        <translation>Impossible de fermer le périphérique Wave</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../about/AboutWindowLayout.h" line="+24"/>
        <source>About REELMARK Version %1</source>
        <extracomment>Title bar of the About window; %1 is the version number.</extracomment>
        <translation>À propos de REELMARK version %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reelmark Version %1</source>
        <extracomment>The About window&apos;s heading; %1 is the version number.</extracomment>
        <translation>Reelmark version %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Made by the Reelmark team for Linux</source>
        <translation>Créé par l&apos;équipe Reelmark pour Linux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Goto Reelmark</source>
        <extracomment>Button: closes the About window and goes back to the game.</extracomment>
        <translation>Retour à Reelmark</translation>
    </message>
</context>
</TS>
