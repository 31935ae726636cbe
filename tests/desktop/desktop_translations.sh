#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The built desktop entry and metainfo carry their translations the
# freedesktop way, the game's name in none of them, and the validators accept
# them as they are.
# Usage: desktop_translations.sh <the built .desktop> <the built .metainfo.xml>
set -euo pipefail
source "$(dirname "$0")/../kit/rigs/script.sh"

desktop=$1
metainfo=$2

has_line() {
  grep -qxF "$2" "$1" || fail "$(basename "$1") lacks the line: $2"
}
for line in \
  "Name=Reelmark" \
  "GenericName=Slot Machine" "GenericName[de]=Spielautomat" "GenericName[fr]=Machine à sous" \
  "GenericName[es]=Máquina tragaperras" \
  "Comment[de]=Symbole drehen und Credits auf acht Gewinnlinien gewinnen" \
  "Comment[fr]=Faites tourner une grille de symboles et gagnez des crédits sur huit lignes de paiement" \
  "Comment[es]=Haga girar una cuadrícula de símbolos y gane créditos en ocho líneas de pago" \
  "Keywords[de]=Spielautomat;Slots;Früchteautomat;Walzen;Kasino;" \
  "Keywords[fr]=machine à sous;bandit manchot;fruits;rouleaux;casino;" \
  "Keywords[es]=tragaperras;tragamonedas;frutas;rodillos;casino;" \
  "GenericName[it]=Slot machine" \
  "Comment[it]=Fai girare una griglia di simboli e vinci crediti su otto linee di vincita" \
  "Keywords[it]=slot machine;slot;mangiasoldi;rulli;casinò;" \
  "GenericName[nl]=Gokkast" \
  "Comment[nl]=Laat een raster van symbolen draaien en win credits op acht winlijnen" \
  "Keywords[nl]=gokkast;fruitautomaat;slots;rollen;casino;" \
  "GenericName[pt_BR]=Caça-níquel" \
  "Comment[pt_BR]=Gire uma grade de símbolos e ganhe créditos em oito linhas de pagamento" \
  "Keywords[pt_BR]=caça-níquel;caça-níqueis;slot;rolos;cassino;" \
  "GenericName[pl]=Automat do gier" \
  "Comment[pl]=Kręcenie siatką symboli i zdobywanie kredytów na ośmiu liniach wygrywających" \
  "Keywords[pl]=automat;sloty;jednoręki bandyta;owocówki;bębny;kasyno;" \
  "GenericName[ru]=Игровой автомат" \
  "Comment[ru]=Вращайте поле символов и выигрывайте кредиты на восьми линиях выплат" \
  "Keywords[ru]=игровой автомат;слоты;однорукий бандит;барабаны;казино;"; do
  has_line "$desktop" "$line"
done
for line in "GenericName[zh_CN]=老虎机" "Comment[zh_CN]=转动图案格子，在八条中奖线上赢取积分" \
  "Keywords[zh_CN]=老虎机;水果机;角子机;转轴;赌场;" "Name[zh_CN]=静音游戏"; do
  has_line "$desktop" "$line"
done

# The game's name is the same in every language: no translation of it at all.
# (The entry's own group comes first; its actions' names are translated.)
entry_names=$(sed -n '/^\[Desktop Action /q; /^Name\[/p' "$desktop")
[[ -z $entry_names ]] || fail "$(basename "$desktop") translates the game's name: $entry_names"
for line in "Name[de]=Ohne Ton spielen" "Name[fr]=Jouer sans son" "Name[es]=Jugar sin sonido" \
  "Name[it]=Gioca senza audio" \
  "Name[nl]=Spelen zonder geluid" \
  "Name[pt_BR]=Jogar sem som" \
  "Name[pl]=Graj bez dźwięku" \
  "Name[ru]=Играть без звука"; do
  has_line "$desktop" "$line"
done
! grep -q '<name xml:lang=' "$metainfo" || fail "$(basename "$metainfo") translates a name"

# A language with a country is tagged as its catalogue is named (pt_BR,
# zh_CN) by Debian 12's msgfmt, and in BCP 47's form, with the script where the
# language has more than one (pt-BR, zh-Hans-CN), by Debian 13's: both are read
# here as the catalogue's name.
has_element() {
  local tagged
  tagged=$(sed -E 's/xml:lang="([a-z]+)(-[A-Z][a-z]{3})?-([A-Z]+)"/xml:lang="\1_\3"/g' "$1")
  grep -qF "$2" <<<"$tagged" || fail "$(basename "$1") lacks: $2"
}
for element in \
  '<summary xml:lang="de">Spielautomat mit acht Gewinnlinien</summary>' \
  '<summary xml:lang="fr">Machine à sous à huit lignes de paiement</summary>' \
  '<summary xml:lang="es">Tragaperras con ocho líneas de pago</summary>' \
  '<p xml:lang="de">Die Credits sind nur Spielmarken:' \
  '<p xml:lang="fr">Les crédits ne sont que des jetons de jeu : le jeu' \
  '<p xml:lang="es">Reelmark es un pequeño juego de máquina tragaperras. Empieza con 200' \
  'et rien n’est enregistré d’un lancement à l’autre.</p>' \
  '<p xml:lang="es">Los créditos son solo fichas de juego' \
  '<summary xml:lang="it">Slot machine con otto linee di vincita</summary>' \
  '<p xml:lang="it">I crediti sono solo gettoni di gioco: il gioco non prende né paga denaro' \
  '<summary xml:lang="nl">Gokkast met acht winlijnen</summary>' \
  '<p xml:lang="nl">De credits zijn alleen speelfiches: het spel neemt en betaalt geen geld' \
  'Je begint met 200 credits, zet er 1 tot en met 32 van in' \
  '<summary xml:lang="pt_BR">Caça-níquel com oito linhas de pagamento</summary>' \
  '<p xml:lang="pt_BR">Reelmark é um pequeno jogo de caça-níquel. Você começa' \
  '<summary xml:lang="pl">Automat z ośmioma liniami wygrywającymi</summary>' \
  '<p xml:lang="pl">Kredyty są tylko żetonami do gry:' \
  '<summary xml:lang="ru">Игровой автомат с восемью линиями выплат</summary>' \
  '<p xml:lang="ru">Кредиты — всего лишь игровые фишки:'; do
  has_element "$metainfo" "$element"
done
for element in '<summary xml:lang="zh_CN">八条中奖线的老虎机</summary>' \
  '<caption xml:lang="zh_CN">赢得一局后的游戏画面</caption>' \
  '<p xml:lang="zh_CN">积分只是游戏筹码：游戏不收也不付任何钱'; do
  has_element "$metainfo" "$element"
done
# English stays the design's own, untouched by the merge.
has_element "$metainfo" '<summary>Slot machine with eight paylines</summary>'
has_element "$metainfo" '<caption>The game after a winning hand</caption>'
has_element "$metainfo" '<caption xml:lang="de">Das Spiel nach einer gewonnenen Runde</caption>'
# Each language's screenshot shows the window in that language.
has_element "$metainfo" 'xml:lang="ru">https://github.com/reelmark/Reelmark/raw/v1.0/docs/screenshot-ru.png</image>'

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects $metainfo"
echo PASS
