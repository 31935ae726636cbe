<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>%1: %2</source>
        <extracomment>How screen readers name a grid cell or a payline indicator: %1 the cell or payline (&quot;Cell 7, top left&quot;, &quot;Payline 1, middle row&quot;), %2 what it holds (a symbol, or a stake such as &quot;4 credits&quot;).</extracomment>
        <translatorcomment>Terminologia: credit = crédito (plural créditos); stake, bet = aposta, apostar; spin (contador, jogada) = rodada; Spin (botão) = Girar; payline = linha de pagamento; win = prêmio, ganhar; cell = casa; row = fileira; column = coluna; pay table = tabela de prêmios; slot machine = caça-níquel; símbolos = bandeira, alvo, sino, bombinha, globo, cerejas; any = qualquer (na tabela de prêmios, o asterisco grosso “✱”); sound file = arquivo de som; sound card = placa de som; sound output = saída de áudio. Tratamento: você. Aspas: “…”. Os números ficam em algarismos.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Won %1. Credits %2.</source>
        <extracomment>Spoken by screen readers when a spin has paid: %1 the winnings, %2 the credits now held.</extracomment>
        <translation>Você ganhou %1. Créditos: %2.</translation>
    </message>
    <message>
        <source>No win. Credits %1.</source>
        <extracomment>Spoken by screen readers when a spin has paid nothing: %1 the credits now held.</extracomment>
        <translation>Sem prêmio. Créditos: %1.</translation>
    </message>
    <message>
        <source>Stake %1. Credits %2.</source>
        <extracomment>Spoken by screen readers after a bet: %1 the stake, %2 the credits left.</extracomment>
        <translation>Aposta de %1. Créditos: %2.</translation>
    </message>
    <message>
        <source>New game. Credits %1.</source>
        <extracomment>Spoken by screen readers after File &gt; New Game: %1 the credits to start with.</extracomment>
        <translation>Novo jogo. Créditos: %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a grid cell holds before its first symbol.</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>no stake</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: none placed.</extracomment>
        <translation>sem aposta</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Menu item: starts again with 200 credits.</extracomment>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Menu item: ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About Reelmark</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Sobre o Reelmark</translation>
    </message>
    <message>
        <source>ANY</source>
        <extracomment>Pay table: a cell where any symbol may stand. The box is 25 px wide and fits 3 capitals at most (&quot;ANY&quot;): where no word fits, use an abbreviation players know or a sign a player reads as &quot;any&quot;, and say so here. A sign must stand as tall as a letter in the middle of the line: the heavy asterisk ✱ does, the plain * is drawn small and high, like a footnote mark. Screen readers read the cell&apos;s full name instead (&quot;Any symbol&quot;).</extracomment>
        <translatorcomment>O asterisco grosso ✱, o curinga que o jogador lê como “qualquer”, no meio da linha e da altura de uma letra: nenhuma palavra inteira cabe em 25 px, e “qq.” é abreviação de bate-papo. O leitor de tela lê “Qualquer símbolo”.</translatorcomment>
        <translation>✱</translation>
    </message>
    <message>
        <source>Any symbol</source>
        <extracomment>Pay table: how screen readers name a cell where any symbol may stand.</extracomment>
        <translation>Qualquer símbolo</translation>
    </message>
    <message>
        <source>Reelmark logo</source>
        <extracomment>How screen readers name the picture of a waving flag at the top left, with the game&apos;s name over it.</extracomment>
        <translation>Logotipo do Reelmark</translation>
    </message>
    <message>
        <source>Payline 4 starts here</source>
        <extracomment>How screen readers name the small arrow at the grid&apos;s top left corner, where diagonal payline 4 begins.</extracomment>
        <translation>Aqui começa a linha de pagamento 4</translation>
    </message>
    <message>
        <source>Payline 5 starts here</source>
        <extracomment>How screen readers name the small arrow at the grid&apos;s bottom left corner, where diagonal payline 5 begins.</extracomment>
        <translation>Aqui começa a linha de pagamento 5</translation>
    </message>
    <message>
        <source>Payline 1, middle row</source>
        <extracomment>Payline indicators as screen readers name them; the stake on the payline follows (&quot;Payline 1, middle row: 4 credits&quot;). Paylines 1 to 3 are the rows, 4 and 5 the diagonals, 6 to 8 the columns.</extracomment>
        <translation>Linha de pagamento 1, fileira do meio</translation>
    </message>
    <message>
        <source>Payline 2, bottom row</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linha de pagamento 2, fileira de baixo</translation>
    </message>
    <message>
        <source>Payline 3, top row</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linha de pagamento 3, fileira de cima</translation>
    </message>
    <message>
        <source>Payline 4, top left to bottom right</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linha de pagamento 4, diagonal do canto superior esquerdo ao canto inferior direito</translation>
    </message>
    <message>
        <source>Payline 5, bottom left to top right</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linha de pagamento 5, diagonal do canto inferior esquerdo ao canto superior direito</translation>
    </message>
    <message>
        <source>Payline 6, left column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linha de pagamento 6, coluna da esquerda</translation>
    </message>
    <message>
        <source>Payline 7, centre column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linha de pagamento 7, coluna do meio</translation>
    </message>
    <message>
        <source>Payline 8, right column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Linha de pagamento 8, coluna da direita</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the logo; %1 is the version number.</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Total Credits:</source>
        <extracomment>Caption of the counter of the credits the player holds, centred in its 89-px box; the number stands just after the box, so keep to about 80 px, which leaves a space&apos;s width between them.</extracomment>
        <translatorcomment>“Total de créditos:” não cabe em 89 px, e “Créditos totais:” encosta no número ao lado; “Créditos:” diz o mesmo junto do contador. O leitor de tela lê “Total de créditos”.</translatorcomment>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Total credits</source>
        <extracomment>Read by screen readers before the credits counter&apos;s value: &quot;Total credits 184&quot;.</extracomment>
        <translation>Total de créditos</translation>
    </message>
    <message>
        <source>Credits Bet:</source>
        <extracomment>Caption of the counter of the credits staked on the next spin.</extracomment>
        <translation>Aposta:</translation>
    </message>
    <message>
        <source>Credits bet</source>
        <extracomment>Read by screen readers before the stake&apos;s value: &quot;Credits bet 32&quot;.</extracomment>
        <translation>Aposta</translation>
    </message>
    <message>
        <source>Spins:</source>
        <extracomment>Caption of the counter of spins played, not the button that spins.</extracomment>
        <translation>Rodadas:</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>Read by screen readers before the number of spins played: &quot;Spins 3&quot;.</extracomment>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Winnings This Hand:</source>
        <extracomment>Caption of what the last spin paid.</extracomment>
        <translation>Prêmio da rodada:</translation>
    </message>
    <message>
        <source>Winnings this hand</source>
        <extracomment>Read by screen readers before what the last spin paid: &quot;Winnings this hand 16&quot;.</extracomment>
        <translation>Prêmio da rodada</translation>
    </message>
    <message>
        <source>Flag</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a flag with stars and red and white stripes, waving on a pole.</extracomment>
        <translation>Bandeira</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a bull&apos;s-eye target of red and yellow rings.</extracomment>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>Bell</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a grey bell with a ring on top.</extracomment>
        <translation>Sino</translation>
    </message>
    <message>
        <source>Firecracker</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a red firecracker with a burning fuse, as let off at New Year.</extracomment>
        <translation>Bombinha</translation>
    </message>
    <message>
        <source>Globe</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: the earth, green land on a blue sea.</extracomment>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Cherries</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a bunch of red cherries on green stalks.</extracomment>
        <translation>Cerejas</translation>
    </message>
    <message>
        <source>Cell 7, top left</source>
        <extracomment>Grid cells as screen readers name them; their symbol follows.</extracomment>
        <translation>Casa 7, em cima à esquerda</translation>
    </message>
    <message>
        <source>Cell 8, top centre</source>
        <translation>Casa 8, em cima no centro</translation>
    </message>
    <message>
        <source>Cell 9, top right</source>
        <translation>Casa 9, em cima à direita</translation>
    </message>
    <message>
        <source>Cell 1, middle left</source>
        <translation>Casa 1, no meio à esquerda</translation>
    </message>
    <message>
        <source>Cell 2, middle centre</source>
        <translation>Casa 2, no centro</translation>
    </message>
    <message>
        <source>Cell 3, middle right</source>
        <translation>Casa 3, no meio à direita</translation>
    </message>
    <message>
        <source>Cell 4, bottom left</source>
        <translation>Casa 4, embaixo à esquerda</translation>
    </message>
    <message>
        <source>Cell 5, bottom centre</source>
        <translation>Casa 5, embaixo no centro</translation>
    </message>
    <message>
        <source>Cell 6, bottom right</source>
        <translation>Casa 6, embaixo à direita</translation>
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
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Usage: reelmark [OPTION...]</source>
        <translation>Uso: reelmark [OPÇÃO...]</translation>
    </message>
    <message>
        <source>A slot-machine game: stake 1 to 32 credits and spin a 3 x 3 grid.</source>
        <extracomment>The game&apos;s description in its --help text, which the game wraps to the terminal&apos;s 80 columns. &quot;3 x 3&quot; has the letter x only because this English text is also what the C locale shows, in ASCII: write the multiplication sign, &quot;3 × 3&quot;.</extracomment>
        <translation>Um caça-níquel: aposte de 1 a 32 créditos e gire uma grade de 3&#xa0;×&#xa0;3.</translation>
    </message>
    <message>
        <source>play without sound: the win sound is never played</source>
        <extracomment>What --mute does, in the --help text&apos;s column of descriptions (60 columns, wrapped beyond).</extracomment>
        <translation>jogar sem som: o som de prêmio nunca é tocado</translation>
    </message>
    <message>
        <source>use the high-contrast look, whatever the desktop&apos;s setting</source>
        <translation>usar o visual de alto contraste, seja qual for a configuração da área de trabalho</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ajuda</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar a versão</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen, work as in every Qt program.</source>
        <translation>As opções do próprio Qt, como -platform offscreen, funcionam como em qualquer programa Qt.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 for an unknown option.</source>
        <translation>Status de saída: 0 em caso de sucesso, 2 para uma opção desconhecida.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>You Are Out Of Money</source>
        <extracomment>Message box: the player pressed &quot;Bet 1&quot; with no credits left.</extracomment>
        <translation>Seu dinheiro acabou</translation>
    </message>
    <message>
        <source>RIFF File Error</source>
        <extracomment>Title of the message boxes about a sound file that could not be read.</extracomment>
        <translation>Erro no arquivo de som</translation>
    </message>
    <message>
        <source>Wave Data Error</source>
        <extracomment>Title of the message box about a sound format the sound card cannot play.</extracomment>
        <translatorcomment>As mensagens sobre o som dizem ao jogador o que deu errado e o que fazer, sem jargão técnico.</translatorcomment>
        <translation>Não foi possível tocar o som</translation>
    </message>
    <message>
        <source>Wave Error</source>
        <extracomment>Title of the message boxes about the sound card.</extracomment>
        <translation>Erro na saída de áudio</translation>
    </message>
    <message>
        <source>Couldn&apos;t open file.</source>
        <translation>Não foi possível abrir o arquivo de som do jogo. Reinstale o jogo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WAVE parent chunk.</source>
        <extracomment>&quot;WAVE&quot; is the sound file&apos;s form type; keep it as it is.</extracomment>
        <translation>O arquivo de som do jogo não é um arquivo WAVE. Reinstale o jogo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>O arquivo de som do jogo não informa o seu formato. Reinstale o jogo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read wave format record.</source>
        <translation>Não foi possível ler o formato do arquivo de som do jogo. Reinstale o jogo.</translation>
    </message>
    <message>
        <source>Format not supported by Wave device.</source>
        <translation>A placa de som não consegue tocar o som do jogo. Verifique se há uma placa de som e se nenhum outro programa a está usando.</translation>
    </message>
    <message>
        <source>Couldn&apos;t ascend from fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>O arquivo de som do jogo está danificado. Reinstale o jogo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find data chunk.</source>
        <extracomment>&quot;data&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>O arquivo de som do jogo não contém o som. Reinstale o jogo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read wave data.</source>
        <translation>O arquivo de som do jogo está vazio ou incompleto. Reinstale o jogo.</translation>
    </message>
    <message>
        <source>Unable to Open Wave Device</source>
        <translation>Não foi possível abrir a saída de áudio. Talvez outro programa esteja usando a placa de som; feche-o e gire de novo.</translation>
    </message>
    <message>
        <source>Unable to Prepare Wave Header</source>
        <translation>Não foi possível passar o som para a placa de som. Reinicie o jogo.</translation>
    </message>
    <message>
        <source>Unable to Unprepare Wave Header</source>
        <translation>A placa de som não libera o som. Reinicie o jogo.</translation>
    </message>
    <message>
        <source>Unable to Close Wave Device</source>
        <translation>Não foi possível fechar a saída de áudio. Reinicie o jogo se o som não voltar.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About REELMARK Version %1</source>
        <extracomment>Title bar of the About window; %1 is the version number.</extracomment>
        <translation>Sobre o REELMARK versão %1</translation>
    </message>
    <message>
        <source>Flag</source>
        <extracomment>How screen readers name the picture of a flag with stars and stripes at the About window&apos;s left.</extracomment>
        <translation>Bandeira</translation>
    </message>
    <message>
        <source>Bell</source>
        <extracomment>How screen readers name the picture of a grey bell at the About window&apos;s right.</extracomment>
        <translation>Sino</translation>
    </message>
    <message>
        <source>Reelmark Version %1</source>
        <extracomment>The About window&apos;s heading; %1 is the version number.</extracomment>
        <translation>Reelmark versão %1</translation>
    </message>
    <message>
        <source>Made by the Reelmark team for Linux</source>
        <extracomment>The About window&apos;s credit line, under its heading; one line of at most 289 px.</extracomment>
        <translation>Um jogo da equipe Reelmark para Linux</translation>
    </message>
    <message>
        <source>Goto Reelmark</source>
        <extracomment>Button: closes the About window and goes back to the game.</extracomment>
        <translation>Voltar ao Reelmark</translation>
    </message>
</context>
</TS>
