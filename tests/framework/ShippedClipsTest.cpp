// The clips that ship, measured as a player would hear them: every sound the game names
// has a clip that decodes, music long and wide enough and looping without a step, nothing
// over the peak ceiling, no clip a bare tone and no two clips the same sound.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <set>

#include "EngineTest.h"
#include "config/GameTableManager.h"
#include "engine/AudioClipFile.h"
#include "engine/AudioController.h"
#include "engine/Scene.h"
#include "framework/audio/AudioName.h"

namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.891f;  // -1 dBFS
const std::set<std::string> kMusic = {"BGM", "BGMdagong", "BGMquobel", "PKbgm"};

// --- measures -------------------------------------------------------------------------

void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
        auto u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// The power spectrum (bins 0 to size/2) of a Hann-windowed frame starting at `start`.
std::vector<double> Power(const std::vector<float>& x, std::size_t start, std::size_t size) {
  std::vector<std::complex<double>> a(size);
  for (std::size_t i = 0; i < size && start + i < x.size(); ++i)
    a[i] = x[start + i] *
           (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size)));
  Fft(a);
  std::vector<double> p(size / 2 + 1);
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = std::norm(a[i]);
  return p;
}

// The share of a clip's energy within a quarter tone either side of its strongest
// frequency (at least two bins either side): near 1 for a held tone. Frames overlap by half,
// or for a long clip 64 frames spread over it.
double ToneShare(const std::vector<float>& x) {
  constexpr std::size_t size = 4096;
  const std::size_t hop = std::max(size / 2, x.size() / 64);
  std::vector<double> sum(size / 2 + 1);
  for (std::size_t start = 0; start == 0 || start + size <= x.size(); start += hop) {
    auto p = Power(x, start, size);
    for (std::size_t i = 0; i < p.size(); ++i) sum[i] += p[i];
  }
  const std::size_t peak = static_cast<std::size_t>(std::max_element(sum.begin() + 1, sum.end()) - sum.begin());
  const double bin = static_cast<double>(kRate) / size, f = static_cast<double>(peak) * bin;
  double band = 0, total = 0;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    const double fi = static_cast<double>(i) * bin;
    const bool near =
        (fi >= f * std::pow(2.0, -1.0 / 24) && fi <= f * std::pow(2.0, 1.0 / 24)) || (i + 2 >= peak && i <= peak + 2);
    total += sum[i];
    if (near) band += sum[i];
  }
  return total > 0 ? band / total : 1;
}

// A clip's sound at a glance: the level in 16 bands from 100 Hz to 16 kHz every 50 ms over
// its first 10 s, in dB about the clip's own mean (so loudness alone tells nothing), 60 dB
// deep.
using Print = std::vector<std::array<double, 16>>;
Print Fingerprint(const std::vector<float>& x) {
  constexpr std::size_t size = 2048, hop = kRate / 20, frames = 200;
  std::vector<int> band(size / 2 + 1, -1);
  for (std::size_t i = 0; i < band.size(); ++i) {
    const double f = static_cast<double>(i) * kRate / size;
    if (f >= 100 && f < 16000) band[i] = static_cast<int>(16 * std::log(f / 100) / std::log(160.0));
  }
  Print print;
  double mean = 0, top = -1e9;
  for (std::size_t start = 0; (start == 0 || start + size <= x.size()) && print.size() < frames; start += hop) {
    auto p = Power(x, start, size);
    std::array<double, 16> bands;
    bands.fill(1e-10);
    for (std::size_t i = 0; i < p.size(); ++i)
      if (band[i] >= 0) bands[static_cast<std::size_t>(band[i])] += p[i];
    for (double& v : bands) top = std::max(top, v = 10 * std::log10(v));
    print.push_back(bands);
  }
  for (auto& frame : print)
    for (double& v : frame) mean += (v = std::max(v, top - 60));
  mean /= static_cast<double>(print.size() * 16);
  for (auto& frame : print)
    for (double& v : frame) v -= mean;
  return print;
}

// How far apart two fingerprints are: the mean difference in dB over their common length;
// clips whose lengths differ by more than a quarter are apart by their length alone.
double Apart(const Print& a, const Print& b) {
  const std::size_t n = std::min(a.size(), b.size());
  if (static_cast<double>(std::max(a.size(), b.size())) > 1.25 * static_cast<double>(n) + 1) return 1e9;
  double d = 0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < 16; ++j) d += std::fabs(a[i][j] - b[i][j]);
  return d / static_cast<double>(n * 16);
}

// The root-mean-square level of one channel over [from, to) frames.
double Rms(const engine::AudioClipSamples& c, int channel, std::size_t from, std::size_t to) {
  double s = 0;
  const auto ch = static_cast<std::size_t>(c.format.channels);
  for (std::size_t i = from; i < to; ++i) s += std::pow(c.samples[i * ch + static_cast<std::size_t>(channel)], 2);
  return std::sqrt(s / static_cast<double>(to - from));
}

// Whether a looped clip runs from its end into its start without a step or a gap: in each
// channel the last-to-first sample jump is no larger than the largest change between
// neighbouring samples in the 50 ms either side, and neither side is silent.
bool LoopsSmoothly(const engine::AudioClipSamples& c) {
  const auto ch = static_cast<std::size_t>(c.format.channels), n = c.format.frames, w = std::size_t{kRate / 20};
  for (std::size_t k = 0; k < ch; ++k) {
    auto at = [&](std::size_t i) { return c.samples[(i % n) * ch + k]; };
    float largest = 0;
    for (std::size_t i = n - w; i < n + w; ++i)
      if (i != n - 1) largest = std::max(largest, std::fabs(at(i + 1) - at(i)));
    const bool step = std::fabs(at(0) - at(n - 1)) > largest;
    const bool gap = Rms(c, static_cast<int>(k), n - w, n) < 0.01 || Rms(c, static_cast<int>(k), 0, w) < 0.01;
    if (step || gap) return false;
  }
  return true;
}

std::vector<float> Mono(const engine::AudioClipSamples& c) {
  const auto ch = static_cast<std::size_t>(c.format.channels);
  std::vector<float> m(c.format.frames);
  for (std::size_t i = 0; i < m.size(); ++i)
    for (std::size_t k = 0; k < ch; ++k) m[i] += c.samples[i * ch + k] / static_cast<float>(ch);
  return m;
}

// --- the shipped clips ------------------------------------------------------------------

struct Shipped {
  std::string id;
  std::string file;
  std::optional<engine::AudioClipSamples> clip;
};

class ShippedClipsTest : public testing_support::EngineTest {
 protected:
  // Every id the game plays: the AudioName members, the meows by name and the tables' eating
  // sounds; each decoded once for the whole suite.
  static const std::vector<Shipped>& Clips() {
    static const std::vector<Shipped> clips = [] {
      std::set<std::string> ids;
      for (int i = 0; i < KorvoSDK::kAudioNameCount; ++i)
        ids.insert(KorvoSDK::AudioNameText(static_cast<KorvoSDK::AudioName>(i)));
      for (int i = 1; i <= 3; ++i) ids.insert("maojiao" + std::to_string(i));
      GameTableManager tables;
      tables.Init();
      for (auto& dish : tables.foodRestConfig->items) ids.insert(dish->eatVideo);
      std::vector<Shipped> out;
      for (const auto& id : ids) {
        Shipped s{id, "", std::nullopt};
        if (const engine::AudioItem* item = engine::AudioController::Instance().GetAudioItem(id))
          if (auto file = engine::BuiltinResources::Locate(item->clip)) {
            s.file = file->filename().string();
            s.clip = engine::DecodeAudioClip(*file);
          }
        out.push_back(std::move(s));
      }
      return out;
    }();
    return clips;
  }
};

TEST_F(ShippedClipsTest, EverySoundTheGameNamesHasAnOggClipThatDecodes) {
  ASSERT_GE(Clips().size(), 59u);
  for (const auto& s : Clips()) {
    EXPECT_TRUE(s.file.ends_with(".ogg")) << s.id << " plays \"" << s.file << "\"";
    ASSERT_TRUE(s.clip) << s.id;
    EXPECT_GT(s.clip->format.frames, 0u) << s.id;
  }
}

TEST_F(ShippedClipsTest, MusicIsLongStereoAndEffectsAreShortMono) {
  for (const auto& s : Clips()) {
    ASSERT_TRUE(s.clip) << s.id;
    const auto& f = s.clip->format;
    EXPECT_EQ(f.rate, kRate) << s.id;
    if (kMusic.count(s.id)) {
      EXPECT_EQ(f.channels, 2) << s.id;
      EXPECT_GE(f.seconds(), 60) << s.id;
      EXPECT_LE(f.seconds(), 120) << s.id;
    } else {
      EXPECT_EQ(f.channels, 1) << s.id;
      EXPECT_GE(f.seconds(), 0.05) << s.id;
      EXPECT_LE(f.seconds(), 7) << s.id;
    }
  }
}

TEST_F(ShippedClipsTest, NoSampleReachesTheCeilingAndEveryClipFadesAtItsEnds) {
  for (const auto& s : Clips()) {
    ASSERT_TRUE(s.clip) << s.id;
    float peak = 0;
    for (float v : s.clip->samples) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, kCeiling) << s.id << " peaks at " << 20 * std::log10(peak) << " dBFS";
    EXPECT_GT(peak, 0.1f) << s.id << " is nearly silent";
    if (kMusic.count(s.id)) continue;
    // An effect starts and stops near silence, so it never clicks on.
    const auto& x = s.clip->samples;
    EXPECT_LT(std::fabs(x.front()), 0.02f) << s.id;
    EXPECT_LT(std::fabs(x.back()), 0.02f) << s.id;
  }
}

TEST_F(ShippedClipsTest, MusicLoopsWithoutAStepOrAGap) {
  for (const auto& s : Clips())
    if (kMusic.count(s.id)) {
      ASSERT_TRUE(s.clip) << s.id;
      EXPECT_TRUE(LoopsSmoothly(*s.clip)) << s.id;
      EXPECT_TRUE(engine::AudioController::Instance().GetAudioItem(s.id)->loop) << s.id;
    }
}

TEST_F(ShippedClipsTest, NoClipIsAPureTone) {
  for (const auto& s : Clips()) {
    ASSERT_TRUE(s.clip) << s.id;
    EXPECT_LT(ToneShare(Mono(*s.clip)), 0.5) << s.id << " has most of its energy in one narrow band";
  }
}

TEST_F(ShippedClipsTest, NoTwoClipsAreTheSameSound) {
  std::vector<std::pair<std::string, Print>> prints;
  std::set<std::string> files;
  for (const auto& s : Clips()) {
    ASSERT_TRUE(s.clip) << s.id;
    if (!files.insert(s.file).second) continue;  // ids sharing one item share its clip
    prints.emplace_back(s.id, Fingerprint(Mono(*s.clip)));
  }
  for (std::size_t i = 0; i < prints.size(); ++i)
    for (std::size_t j = i + 1; j < prints.size(); ++j)
      EXPECT_GT(Apart(prints[i].second, prints[j].second), 3.0)
          << prints[i].first << " and " << prints[j].first << " sound alike";
}

// The measures themselves tell the cases apart.
TEST(ClipMeasures, ToneAndLikenessAndLoopSeamTellTheCasesApart) {
  std::vector<float> tone(kRate), noise(kRate), glide(kRate);
  unsigned seed = 1;
  double phase = 0;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / kRate));
    seed = seed * 1664525u + 1013904223u;
    noise[i] = static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) - 0.5f;
    phase += 2 * std::numbers::pi * (300 + 1500 * static_cast<double>(i) / kRate) / kRate;
    glide[i] = 0.5f * static_cast<float>(std::sin(phase));
  }
  EXPECT_GT(ToneShare(tone), 0.9);
  EXPECT_LT(ToneShare(noise), 0.1);
  EXPECT_LT(ToneShare(glide), 0.5);

  std::vector<float> quieter(noise);
  for (float& v : quieter) v *= 0.3f;
  EXPECT_LT(Apart(Fingerprint(noise), Fingerprint(quieter)), 0.5);
  EXPECT_GT(Apart(Fingerprint(noise), Fingerprint(glide)), 3.0);

  // Exactly 440 whole cycles loop smoothly; cut a quarter cycle short, they step; faded out
  // to silence, they leave a gap.
  engine::AudioClipSamples whole{{kRate, 1, kRate}, tone};
  EXPECT_TRUE(LoopsSmoothly(whole));
  engine::AudioClipSamples cut{{kRate, 1, kRate - 25}, std::vector<float>(tone.begin(), tone.end() - 25)};
  EXPECT_FALSE(LoopsSmoothly(cut));
  engine::AudioClipSamples faded{{kRate, 1, kRate}, tone};
  for (std::size_t i = 0; i < 4410; ++i)
    faded.samples[kRate - 1 - i] *= i < 2205 ? 0.0f : static_cast<float>(i - 2205) / 2205;
  EXPECT_FALSE(LoopsSmoothly(faded));
}

}  // namespace
