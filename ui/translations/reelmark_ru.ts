<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>%1: %2</source>
        <extracomment>How screen readers name a grid cell or a payline indicator: %1 the cell or payline (&quot;Cell 7, top left&quot;, &quot;Payline 1, middle row&quot;), %2 what it holds (a symbol, or a stake such as &quot;4 credits&quot;).</extracomment>
        <translatorcomment>Термины: credit = кредит (кредита, кредитов); stake, bet = ставка, ставить; spin (счётчик, сыгранное вращение) = вращение (в подписи счётчика «Вращ.»); Spin (кнопка) = Крутить; payline = линия выплат; win = выигрыш, выиграть; cell = клетка; row = ряд; column = столбец; pay table = таблица выплат; символы = флаг, мишень, колокольчик, петарда, глобус, вишни; any = любой (в таблице выплат жирная звёздочка «✱»); sound file = звуковой файл; sound card = звуковая карта; sound output = вывод звука. Обращение на «вы» (со строчной буквы); кнопки и команды в неопределённой форме или существительным, как на игровых автоматах. Кавычки: «…», внутри „…“. Буква ё пишется. Числа остаются цифрами.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Won %1. Credits %2.</source>
        <extracomment>Spoken by screen readers when a spin has paid: %1 the winnings, %2 the credits now held.</extracomment>
        <translation>Выигрыш %1. Кредиты %2.</translation>
    </message>
    <message>
        <source>No win. Credits %1.</source>
        <extracomment>Spoken by screen readers when a spin has paid nothing: %1 the credits now held.</extracomment>
        <translation>Без выигрыша. Кредиты %1.</translation>
    </message>
    <message>
        <source>Stake %1. Credits %2.</source>
        <extracomment>Spoken by screen readers after a bet: %1 the stake, %2 the credits left.</extracomment>
        <translation>Ставка %1. Кредиты %2.</translation>
    </message>
    <message>
        <source>New game. Credits %1.</source>
        <extracomment>Spoken by screen readers after File &gt; New Game: %1 the credits to start with.</extracomment>
        <translation>Новая игра. Кредиты %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a grid cell holds before its first symbol.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>no stake</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: none placed.</extracomment>
        <translation>нет ставки</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <extracomment>A payline indicator&apos;s stake as screen readers read it: %n credits, 1 to 4.</extracomment>
        <translation>
            <numerusform>%n кредит</numerusform>
            <numerusform>%n кредита</numerusform>
            <numerusform>%n кредитов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>File</source>
        <extracomment>Menu title</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Menu item: starts again with 200 credits.</extracomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Menu item: ends the program.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About Reelmark</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Об игре Reelmark</translation>
    </message>
    <message>
        <source>ANY</source>
        <extracomment>Pay table: a cell where any symbol may stand. The box is 25 px wide and fits 3 capitals at most (&quot;ANY&quot;): where no word fits, use an abbreviation players know or a sign a player reads as &quot;any&quot;, and say so here. A sign must stand as tall as a letter in the middle of the line: the heavy asterisk ✱ does, the plain * is drawn small and high, like a footnote mark. Screen readers read the cell&apos;s full name instead (&quot;Any symbol&quot;).</extracomment>
        <translatorcomment>Жирная звёздочка ✱, знак «любой», известный по картам и поиску, по центру строки и высотой с букву (обычная «*» рисуется мелко и высоко, как сноска): ни слово, ни сокращение («люб.») не помещается в 25 px. Экранный диктор читает «Любой символ».</translatorcomment>
        <translation>✱</translation>
    </message>
    <message>
        <source>Any symbol</source>
        <extracomment>Pay table: how screen readers name a cell where any symbol may stand.</extracomment>
        <translation>Любой символ</translation>
    </message>
    <message>
        <source>Reelmark logo</source>
        <extracomment>How screen readers name the picture of a waving flag at the top left, with the game&apos;s name over it.</extracomment>
        <translation>Логотип Reelmark</translation>
    </message>
    <message>
        <source>Payline 4 starts here</source>
        <extracomment>How screen readers name the small arrow at the grid&apos;s top left corner, where diagonal payline 4 begins.</extracomment>
        <translation>Здесь начинается линия выплат 4</translation>
    </message>
    <message>
        <source>Payline 5 starts here</source>
        <extracomment>How screen readers name the small arrow at the grid&apos;s bottom left corner, where diagonal payline 5 begins.</extracomment>
        <translation>Здесь начинается линия выплат 5</translation>
    </message>
    <message>
        <source>Payline 1, middle row</source>
        <extracomment>Payline indicators as screen readers name them; the stake on the payline follows (&quot;Payline 1, middle row: 4 credits&quot;). Paylines 1 to 3 are the rows, 4 and 5 the diagonals, 6 to 8 the columns.</extracomment>
        <translation>Линия выплат 1, средний ряд</translation>
    </message>
    <message>
        <source>Payline 2, bottom row</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Линия выплат 2, нижний ряд</translation>
    </message>
    <message>
        <source>Payline 3, top row</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Линия выплат 3, верхний ряд</translation>
    </message>
    <message>
        <source>Payline 4, top left to bottom right</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Линия выплат 4, из левого верхнего угла в правый нижний</translation>
    </message>
    <message>
        <source>Payline 5, bottom left to top right</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Линия выплат 5, из левого нижнего угла в правый верхний</translation>
    </message>
    <message>
        <source>Payline 6, left column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Линия выплат 6, левый столбец</translation>
    </message>
    <message>
        <source>Payline 7, centre column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Линия выплат 7, средний столбец</translation>
    </message>
    <message>
        <source>Payline 8, right column</source>
        <extracomment>Payline indicator as screen readers name it; the stake on the payline follows.</extracomment>
        <translation>Линия выплат 8, правый столбец</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the logo; %1 is the version number.</extracomment>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Total Credits:</source>
        <extracomment>Caption of the counter of the credits the player holds, centred in its 89-px box; the number stands just after the box, so keep to about 80 px, which leaves a space&apos;s width between them.</extracomment>
        <translation>Кредиты:</translation>
    </message>
    <message>
        <source>Total credits</source>
        <extracomment>Read by screen readers before the credits counter&apos;s value: &quot;Total credits 184&quot;.</extracomment>
        <translation>Кредиты</translation>
    </message>
    <message>
        <source>Credits Bet:</source>
        <extracomment>Caption of the counter of the credits staked on the next spin.</extracomment>
        <translation>Ставка:</translation>
    </message>
    <message>
        <source>Credits bet</source>
        <extracomment>Read by screen readers before the stake&apos;s value: &quot;Credits bet 32&quot;.</extracomment>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Spins:</source>
        <extracomment>Caption of the counter of spins played, not the button that spins.</extracomment>
        <translatorcomment>«Вращения:» не помещается в 57 px рядом с числом; сокращение «Вращ.» читается так же, как «Макс.» на кнопке ставки. Экранный диктор читает «Вращения».</translatorcomment>
        <translation>Вращ.:</translation>
    </message>
    <message>
        <source>Spins</source>
        <extracomment>Read by screen readers before the number of spins played: &quot;Spins 3&quot;.</extracomment>
        <translation>Вращения</translation>
    </message>
    <message>
        <source>Winnings This Hand:</source>
        <extracomment>Caption of what the last spin paid.</extracomment>
        <translatorcomment>«Выигрыш за вращение:» не помещается в 177 px; подпись появляется только после вращения, рядом с его выигрышем, так что «Выигрыш:» читается однозначно. Экранный диктор читает «Выигрыш за вращение».</translatorcomment>
        <translation>Выигрыш:</translation>
    </message>
    <message>
        <source>Winnings this hand</source>
        <extracomment>Read by screen readers before what the last spin paid: &quot;Winnings this hand 16&quot;.</extracomment>
        <translation>Выигрыш за вращение</translation>
    </message>
    <message>
        <source>Flag</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a flag with stars and red and white stripes, waving on a pole.</extracomment>
        <translation>Флаг</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a bull&apos;s-eye target of red and yellow rings.</extracomment>
        <translation>Мишень</translation>
    </message>
    <message>
        <source>Bell</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a grey bell with a ring on top.</extracomment>
        <translatorcomment>Колокольчик: так игроки называют этот символ на игровых автоматах.</translatorcomment>
        <translation>Колокольчик</translation>
    </message>
    <message>
        <source>Firecracker</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a red firecracker with a burning fuse, as let off at New Year.</extracomment>
        <translation>Петарда</translation>
    </message>
    <message>
        <source>Globe</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: the earth, green land on a blue sea.</extracomment>
        <translation>Глобус</translation>
    </message>
    <message>
        <source>Cherries</source>
        <extracomment>A symbol, as screen readers name it on the reels and in the pay table: a bunch of red cherries on green stalks.</extracomment>
        <translation>Вишни</translation>
    </message>
    <message>
        <source>Cell 7, top left</source>
        <extracomment>Grid cells as screen readers name them; their symbol follows.</extracomment>
        <translation>Клетка 7, вверху слева</translation>
    </message>
    <message>
        <source>Cell 8, top centre</source>
        <translation>Клетка 8, вверху посередине</translation>
    </message>
    <message>
        <source>Cell 9, top right</source>
        <translation>Клетка 9, вверху справа</translation>
    </message>
    <message>
        <source>Cell 1, middle left</source>
        <translation>Клетка 1, посередине слева</translation>
    </message>
    <message>
        <source>Cell 2, middle centre</source>
        <translation>Клетка 2, в центре</translation>
    </message>
    <message>
        <source>Cell 3, middle right</source>
        <translation>Клетка 3, посередине справа</translation>
    </message>
    <message>
        <source>Cell 4, bottom left</source>
        <translation>Клетка 4, внизу слева</translation>
    </message>
    <message>
        <source>Cell 5, bottom centre</source>
        <translation>Клетка 5, внизу посередине</translation>
    </message>
    <message>
        <source>Cell 6, bottom right</source>
        <translation>Клетка 6, внизу справа</translation>
    </message>
    <message>
        <source>Bet 1</source>
        <extracomment>Button: stakes one more credit.</extracomment>
        <translatorcomment>«Ставка 1» читается как показание счётчика, а «Поставить 1» занимает всю кнопку, до самой рамки. «Ставка +1» говорит, что делает кнопка (ещё один кредит к ставке), и стоит в паре с «Макс. ставка».</translatorcomment>
        <translation>Ставка +1</translation>
    </message>
    <message>
        <source>Bet Max</source>
        <extracomment>Button: stakes the highest stake, 32 credits, at once.</extracomment>
        <translation>Макс. ставка</translation>
    </message>
    <message>
        <source>Spin</source>
        <extracomment>Button (a verb): plays the stake, spinning the grid.</extracomment>
        <translation>Крутить</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Usage: reelmark [OPTION...]</source>
        <translation>Использование: reelmark [ПАРАМЕТР...]</translation>
    </message>
    <message>
        <source>A slot-machine game: stake 1 to 32 credits and spin a 3 x 3 grid.</source>
        <extracomment>The game&apos;s description in its --help text, which the game wraps to the terminal&apos;s 80 columns. &quot;3 x 3&quot; has the letter x only because this English text is also what the C locale shows, in ASCII: write the multiplication sign, &quot;3 × 3&quot;.</extracomment>
        <translation>Игровой автомат: ставка от 1 до 32 кредитов и вращение поля 3&#xa0;×&#xa0;3.</translation>
    </message>
    <message>
        <source>play without sound: the win sound is never played</source>
        <extracomment>What --mute does, in the --help text&apos;s column of descriptions (60 columns, wrapped beyond).</extracomment>
        <translation>играть без звука: звук выигрыша не воспроизводится</translation>
    </message>
    <message>
        <source>use the high-contrast look, whatever the desktop&apos;s setting</source>
        <translation>использовать высококонтрастное оформление независимо от настроек рабочего стола</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>показать эту справку</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>показать версию</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen, work as in every Qt program.</source>
        <translation>Собственные параметры Qt, например -platform offscreen, работают как в любой программе Qt.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 2 for an unknown option.</source>
        <translation>Код возврата: 0 при успехе, 2 при неизвестном параметре.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>You Are Out Of Money</source>
        <extracomment>Message box: the player pressed &quot;Bet 1&quot; with no credits left.</extracomment>
        <translation>У вас закончились деньги</translation>
    </message>
    <message>
        <source>RIFF File Error</source>
        <extracomment>Title of the message boxes about a sound file that could not be read.</extracomment>
        <translation>Ошибка звукового файла</translation>
    </message>
    <message>
        <source>Wave Data Error</source>
        <extracomment>Title of the message box about a sound format the sound card cannot play.</extracomment>
        <translatorcomment>Сообщения о звуке говорят игроку, что не так и что сделать, без жаргона устройств.</translatorcomment>
        <translation>Звук не воспроизводится</translation>
    </message>
    <message>
        <source>Wave Error</source>
        <extracomment>Title of the message boxes about the sound card.</extracomment>
        <translation>Ошибка вывода звука</translation>
    </message>
    <message>
        <source>Couldn&apos;t open file.</source>
        <translation>Не удалось открыть звуковой файл игры. Переустановите игру.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WAVE parent chunk.</source>
        <extracomment>&quot;WAVE&quot; is the sound file&apos;s form type; keep it as it is.</extracomment>
        <translation>Звуковой файл игры не является файлом WAVE. Переустановите игру.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>В звуковом файле игры нет сведений о его формате. Переустановите игру.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read wave format record.</source>
        <translation>Не удалось прочитать формат звукового файла игры. Переустановите игру.</translation>
    </message>
    <message>
        <source>Format not supported by Wave device.</source>
        <translation>Звуковая карта не может воспроизвести звук игры. Проверьте, есть ли звуковая карта и не занята ли она другой программой.</translation>
    </message>
    <message>
        <source>Couldn&apos;t ascend from fmt chunk.</source>
        <extracomment>&quot;fmt&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>Звуковой файл игры повреждён. Переустановите игру.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find data chunk.</source>
        <extracomment>&quot;data&quot; is the name of a part of the sound file; keep it as it is.</extracomment>
        <translation>В звуковом файле игры нет звука. Переустановите игру.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read wave data.</source>
        <translation>Звуковой файл игры пустой или неполный. Переустановите игру.</translation>
    </message>
    <message>
        <source>Unable to Open Wave Device</source>
        <translation>Не удалось открыть вывод звука. Возможно, звуковую карту занимает другая программа; закройте её и снова нажмите «Крутить».</translation>
    </message>
    <message>
        <source>Unable to Prepare Wave Header</source>
        <translation>Не удалось передать звук звуковой карте. Перезапустите игру.</translation>
    </message>
    <message>
        <source>Unable to Unprepare Wave Header</source>
        <translation>Звуковая карта не освобождает звук. Перезапустите игру.</translation>
    </message>
    <message>
        <source>Unable to Close Wave Device</source>
        <translation>Не удалось закрыть вывод звука. Если звук не вернётся, перезапустите игру.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About REELMARK Version %1</source>
        <extracomment>Title bar of the About window; %1 is the version number.</extracomment>
        <translation>Об игре REELMARK, версия %1</translation>
    </message>
    <message>
        <source>Flag</source>
        <extracomment>How screen readers name the picture of a flag with stars and stripes at the About window&apos;s left.</extracomment>
        <translation>Флаг</translation>
    </message>
    <message>
        <source>Bell</source>
        <extracomment>How screen readers name the picture of a grey bell at the About window&apos;s right.</extracomment>
        <translation>Колокольчик</translation>
    </message>
    <message>
        <source>Reelmark Version %1</source>
        <extracomment>The About window&apos;s heading; %1 is the version number.</extracomment>
        <translatorcomment>Без слова «версия»: его «р» уходит ниже высоты надписи (25 px) при этом размере шрифта. Число сразу после названия читается как номер версии; заголовок окна говорит «версия» полностью.</translatorcomment>
        <translation>Reelmark %1</translation>
    </message>
    <message>
        <source>Made by the Reelmark team for Linux</source>
        <extracomment>The About window&apos;s credit line, under its heading; one line of at most 289 px.</extracomment>
        <translation>Игра команды Reelmark для Linux</translation>
    </message>
    <message>
        <source>Goto Reelmark</source>
        <extracomment>Button: closes the About window and goes back to the game.</extracomment>
        <translation>Вернуться в Reelmark</translation>
    </message>
</context>
</TS>
