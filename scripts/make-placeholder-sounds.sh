#!/usr/bin/env bash
# Makes the short placeholder clips under resources/Audio/Clips once (needs sox; the game
# does not). Music: 2 s looping chords; eating and pouring sounds: 1 s of soft noise;
# every other effect: a short tone whose pitch differs per sound.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/resources/Audio/Clips"
mkdir -p "$out"
fmt=(-r 11025 -c 1 -b 8 -e unsigned-integer)
music=(BGM BGMdagong BGMquobel PKbgm)
long=(daoshui1 daoshui2 daoshui3 food_miantiao food_jikuai food_tanghulu food_pisa food_buding food_rouchuan food_hanbao food_bingqilin food_drink)
effects=(xuanze he1 he3 he4 he2 maojiao3 wancheng maojiao1 maojiao2 kaishianniu yaohuang fangzhi shengli readygo shouyin click VIPchuxian shibai ziyuan yaohuang2 putong zhuanpan danmu zhaoxiang xiaopiao levelup shiwuhuode jijiang weibolu safen mojiang miantuan mao_len feiteng zhuqian tanghulu1 tanghulu2 PKlose PKwin PKqiehuan PKruchang PKpengzhuang choose_bg)
i=0
for id in "${music[@]}"; do
  base=$((220 + 30 * i))
  sox -n "${fmt[@]}" "$out/$id.wav" synth 2 sine $base sine $((base * 5 / 4)) sine $((base * 3 / 2)) vol 0.3 fade 0.05 2 0.05
  i=$((i + 1))
done
for id in "${long[@]}"; do
  sox -n "${fmt[@]}" "$out/$id.wav" synth 1 brownnoise tremolo 6 60 vol 0.5 fade 0.05 1 0.1
done
i=0
for id in "${effects[@]}"; do
  sox -n "${fmt[@]}" "$out/$id.wav" synth 0.25 sine $((400 + 37 * i)) vol 0.5 fade 0.01 0.25 0.08
  i=$((i + 1))
done
