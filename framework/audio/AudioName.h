/*
 * Ties each sound constant to the text the audio toolkit knows it by. The enum value serves as an
 * index into a fixed table of texts, so the enum, the count and the table must change together.
 * AudioManager relies on this for its AudioName overloads.
 */
#pragma once
// The sound ids the game plays; the audio id of a member is its name.
#include <array>
#include <string>

namespace KorvoSDK {

// Values run from 0 to 58 without gaps, because they index the table in AudioNameText. Their order
// is not alphabetical or numeric (he2 is 9, after he4 at 8), so append new members at the end.
enum class AudioName {
  BGM = 0,
  BGMdagong = 1,
  BGMquobel = 2,
  PKbgm = 3,
  daoshui1 = 4,
  xuanze = 5,
  he1 = 6,
  he3 = 7,
  he4 = 8,
  he2 = 9,
  daoshui2 = 10,
  maojiao3 = 11,
  wancheng = 12,
  maojiao1 = 13,
  maojiao2 = 14,
  kaishianniu = 15,
  yaohuang = 16,
  fangzhi = 17,
  shengli = 18,
  readygo = 19,
  shouyin = 20,
  click = 21,
  VIPchuxian = 22,
  shibai = 23,
  ziyuan = 24,
  yaohuang2 = 25,
  putong = 26,
  zhuanpan = 27,
  danmu = 28,
  zhaoxiang = 29,
  xiaopiao = 30,
  levelup = 31,
  food_miantiao = 32,
  food_jikuai = 33,
  food_tanghulu = 34,
  food_pisa = 35,
  food_buding = 36,
  food_rouchuan = 37,
  food_hanbao = 38,
  shiwuhuode = 39,
  jijiang = 40,
  food_bingqilin = 41,
  weibolu = 42,
  safen = 43,
  mojiang = 44,
  miantuan = 45,
  mao_len = 46,
  food_drink = 47,
  feiteng = 48,
  zhuqian = 49,
  tanghulu1 = 50,
  tanghulu2 = 51,
  daoshui3 = 52,
  PKlose = 53,
  PKwin = 54,
  PKqiehuan = 55,
  PKruchang = 56,
  PKpengzhuang = 57,
  choose_bg = 58
};

// One more than the highest value: 58 + 1 = 59. Raising it without adding a text would leave a
// null pointer in the table, from which no std::string may be built.
constexpr int kAudioNameCount = 59;

// The member's name ("click" for AudioName::click); "" for a value outside the list.
inline std::string AudioNameText(AudioName name) {
  // Position is what links a text to its member: "click" is the 22nd entry, at index 21, the value
  // of AudioName::click. A surplus text fails to compile, but two swapped texts would not be
  // noticed.
  static constexpr std::array<const char*, kAudioNameCount> texts = {
      "BGM",       "BGMdagong",    "BGMquobel",     "PKbgm",       "daoshui1",      "xuanze",      "he1",
      "he3",       "he4",          "he2",           "daoshui2",    "maojiao3",      "wancheng",    "maojiao1",
      "maojiao2",  "kaishianniu",  "yaohuang",      "fangzhi",     "shengli",       "readygo",     "shouyin",
      "click",     "VIPchuxian",   "shibai",        "ziyuan",      "yaohuang2",     "putong",      "zhuanpan",
      "danmu",     "zhaoxiang",    "xiaopiao",      "levelup",     "food_miantiao", "food_jikuai", "food_tanghulu",
      "food_pisa", "food_buding",  "food_rouchuan", "food_hanbao", "shiwuhuode",    "jijiang",     "food_bingqilin",
      "weibolu",   "safen",        "mojiang",       "miantuan",    "mao_len",       "food_drink",  "feiteng",
      "zhuqian",   "tanghulu1",    "tanghulu2",     "daoshui3",    "PKlose",        "PKwin",       "PKqiehuan",
      "PKruchang", "PKpengzhuang", "choose_bg"};
  auto i = static_cast<int>(name);
  // A cast can put any int into the enum, so both ends are tested before indexing: 58 gives
  // "choose_bg", while 59 and -1 give the empty text.
  return i >= 0 && i < kAudioNameCount ? texts[static_cast<std::size_t>(i)] : "";
}

}  // namespace KorvoSDK
