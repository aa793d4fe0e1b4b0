#!/usr/bin/env python3
"""Writes the four music tracks (resources/Audio/Clips/BGM.ogg, BGMdagong.ogg, BGMquobel.ogg,
PKbgm.ogg) from their scores in scripts/music/<track>.score: each score becomes a MIDI file
(kept beside the score as <track>.mid, so the music can be opened in any MIDI editor), is
played by FluidSynth on the General MIDI sound font, wrapped into a seamless loop, levelled
to -16 LUFS and encoded as stereo Ogg Vorbis at 44.1 kHz.

    scripts/make-music.py           # all four
    scripts/make-music.py PKbgm     # one

The score format
----------------
One statement a line; '#' after a space starts a comment. Steps are sixteenth notes, 16 to a 4/4 bar.

    tempo 112                       beats per minute
    swing 0.6                       the off-beat eighth starts at 60 % of the beat
    swing16 0.56                    (or) the off-beat sixteenth starts at 56 % of the eighth
    instrument NAME program P [volume V] [pan P] [reverb R] [chorus C] [range LOW HIGH]
                    [strum MS] [velocity V] [octave +-N]
    drums NAME [volume V] [reverb R] [kit K]
    pattern NAME STEPS              chord tones by step: 1 3 5 7 8 9 a chord tone, 5 under
                                    the root as 'v', x the whole chord (X accented), - hold,
                                    . rest; one or more bars long, spaces ignored
    groove NAME                     drum lines follow, 'INSTRUMENT STEPS' (x hit, X accent,
                                    o ghost, . none), one or more bars long
    section NAME [from OTHER]       a section of the form (copying OTHER's lines)
      chords C | Am | F G | G7      one chord a bar, or several splitting it evenly
      NAME = NOTES | NOTES ...      a written line: c5:4 (C5 for four steps), r:2 (a rest),
                                    an octave-less note goes nearest the last one; ! accents,
                                    ? softens
      NAME ~ PATTERN                the instrument plays a pattern over the chords
      DRUMS ~ GROOVE [/ FILL]       the drums play a groove, the last bar the fill
      crash                         a crash cymbal on the section's first beat
    form A B A C                    the sections in order; the loop goes round to the first

Needs the sound packages of scripts/packages.txt. Run it again after changing a score; the
clips and the MIDI files are checked in."""
import os
import random
import re
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import ROOT, write  # noqa: E402
from sound_kit import MUSIC_LUFS, SR, level, make_clips, midi_file, render_midi, write_clip  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCORES = os.path.join(HERE, "music")
TRACKS = ["BGM", "BGMdagong", "BGMquobel", "PKbgm"]
QUALITY = 3
PPQ = 480
STEP = PPQ // 4
TAIL_SECONDS = 4.0

NOTE = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
QUALITIES = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "maj7": [0, 4, 7, 11],
             "sus4": [0, 5, 7], "sus2": [0, 2, 7], "dim": [0, 3, 6], "aug": [0, 4, 8], "6": [0, 4, 7, 9],
             "m6": [0, 3, 7, 9], "add9": [0, 4, 7, 14], "9": [0, 4, 7, 10, 14], "7sus4": [0, 5, 7, 10]}
DRUM_KEYS = {"kick": 36, "kick2": 35, "snare": 38, "snare2": 40, "rim": 37, "clap": 39, "hat": 42, "phat": 44,
             "ohat": 46, "crash": 49, "crash2": 57, "ride": 51, "bell": 53, "splash": 55, "tamb": 54, "cowbell": 56,
             "shaker": 70, "cabasa": 69, "claves": 75, "woodhi": 76, "woodlo": 77, "tri": 81, "trimute": 80,
             "tomhi": 50, "tommid": 47, "tomlo": 45, "tomfloor": 41, "congahi": 62, "congalo": 64, "bongohi": 60,
             "bongolo": 61, "timbale": 65, "agogo": 67}
STEP_VELOCITY = [1.0, 0.72, 0.82, 0.72]  # by position in the beat: the beat, its sixteenths, its eighth


class ScoreError(Exception):
    pass


def pitch(name, last):
    """A note name (c, f#, bb, with or without an octave) as a MIDI key; without an octave,
    the one nearest the last note (the higher one at a tritone)."""
    m = re.fullmatch(r"([a-g])([#b]?)(-?\d)?", name)
    if not m:
        raise ScoreError(f"not a note: {name}")
    pc = NOTE[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    if m.group(3) is not None:
        return 12 * (int(m.group(3)) + 1) + pc
    base = last - ((last - pc) % 12)
    return min((base, base + 12), key=lambda k: (abs(k - last), -k))


def chord(symbol):
    """A chord symbol (F, Am, Bb7, Gm7, Csus4, F/A) as (root pitch class, intervals, bass)."""
    m = re.fullmatch(r"([A-G])([#b]?)([a-z0-9]*)(?:/([A-G][#b]?))?", symbol)
    if not m or m.group(3) not in QUALITIES:
        raise ScoreError(f"not a chord: {symbol}")
    root = (NOTE[m.group(1).lower()] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12
    bass = root
    if m.group(4):
        b = m.group(4)
        bass = (NOTE[b[0].lower()] + {"#": 1, "b": -1}.get(b[1:], 0)) % 12
    return root, QUALITIES[m.group(3)], bass


class Score:
    def __init__(self, path):
        self.name = os.path.splitext(os.path.basename(path))[0]
        self.tempo = 120.0
        self.swing, self.swing16 = 0.5, 0.5
        self.instruments = {}  # name -> settings
        self.patterns = {}
        self.grooves = {}
        self.sections = {}
        self.form = []
        self._read(path)

    def _read(self, path):
        section = groove = None
        with open(path) as f:
            for number, raw in enumerate(f, 1):
                line = re.sub(r"(^|\s)#.*", "", raw).strip()  # a comment, not a sharp
                if not line:
                    continue
                try:
                    section, groove = self._statement(line, section, groove)
                except ScoreError as e:
                    raise ScoreError(f"{path}:{number}: {e}") from None

    def _statement(self, line, section, groove):
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        if word == "tempo":
            self.tempo = float(rest)
        elif word in ("swing", "swing16"):
            setattr(self, word, float(rest))
        elif word in ("instrument", "drums"):
            name, *options = rest.split()
            settings = {"drums": word == "drums", "program": 0, "volume": 100, "pan": 64, "reverb": 40, "chorus": 0,
                        "range": (48, 72), "strum": 0, "velocity": 90, "octave": 0, "kit": 0}
            i = 0
            while i < len(options):
                key = options[i]
                if key not in settings:
                    raise ScoreError(f"unknown setting: {key}")
                if key == "range":
                    settings[key] = (int(options[i + 1]), int(options[i + 2]))
                    i += 3
                else:
                    settings[key] = int(options[i + 1])
                    i += 2
            self.instruments[name] = settings
        elif word == "pattern":
            name, steps = rest.split(None, 1)
            self.patterns[name] = steps.replace(" ", "")
        elif word == "groove":
            groove = self.grooves.setdefault(rest, {})
            return None, groove
        elif word == "section":
            parts = rest.split()
            section = {"chords": [], "lines": {}, "plays": {}, "crash": False}
            if len(parts) == 3 and parts[1] == "from":
                src = self.sections[parts[2]]
                section = {"chords": list(src["chords"]), "lines": dict(src["lines"]), "plays": dict(src["plays"]),
                           "crash": src["crash"]}
            self.sections[parts[0]] = section
            return section, None
        elif word == "form":
            self.form = rest.split()
        elif groove is not None and word in DRUM_KEYS:
            groove[word] = rest.replace(" ", "")
        elif section is not None:
            self._section_line(section, word, rest)
        else:
            raise ScoreError(f"unknown statement: {line}")
        return section, groove

    def _section_line(self, section, word, rest):
        if word == "chords":
            section["chords"] = [bar.split() for bar in rest.split("|")]
        elif word == "crash":
            section["crash"] = True
        elif rest.startswith("="):
            written = rest[1:].strip()
            if written.startswith("@"):  # the same line as another instrument's: a doubling
                section["lines"][word] = section["lines"][written[1:]]
            else:
                section["lines"][word] = [bar.split() for bar in written.split("|")]
            section["plays"].pop(word, None)
        elif rest.startswith("~"):
            section["plays"][word] = [p.strip() for p in rest[1:].split("/")]
            section["lines"].pop(word, None)
        else:
            raise ScoreError(f"unknown section line: {word} {rest}")


class Arranger:
    """Turns a score into MIDI events, one track per instrument."""

    def __init__(self, score):
        self.score = score
        self.rng = random.Random(score.name)
        self.events = {name: [] for name in score.instruments}
        self.voicing = {}
        channels = [c for c in range(16) if c != 9]
        self.channel = {}
        for name, s in score.instruments.items():
            self.channel[name] = 9 if s["drums"] else channels.pop(0)
        self.bars = 0

    def time(self, step):
        """The tick of a sixteenth step, with swing."""
        beat, pos = divmod(step, 4)
        s8, s16 = self.score.swing, self.score.swing16
        eighth = 0.0 if pos < 2 else s8
        width = s8 if pos < 2 else 1 - s8
        sixteenth = (pos % 2) * s16 * width
        return int(round((beat + eighth + sixteenth) * PPQ))

    def note(self, name, step, length, key, velocity):
        ch = self.channel[name]
        on, off = self.time(step), self.time(step + length) - 8
        self.events[name].append((on, [0x90 | ch, key, max(1, min(127, velocity))]))
        self.events[name].append((max(on + 10, off), [0x80 | ch, key, 0]))

    def velocity(self, name, step, accent=0):
        base = self.score.instruments[name]["velocity"]
        v = base * STEP_VELOCITY[step % 4] + accent + self.rng.uniform(-5, 5)
        return int(round(v))

    def arrange(self):
        start = 0
        for section_name in self.score.form:
            section = self.score.sections[section_name]
            bars = len(section["chords"])
            chords = self.chord_steps(section["chords"], start)
            for name, line in section["lines"].items():
                if len(line) != bars:
                    raise ScoreError(f"{self.score.name}: section {section_name}: the {name} line has {len(line)} bars, not {bars}")
                self.written(name, line, start)
            for name, play in section["plays"].items():
                if self.score.instruments[name]["drums"]:
                    self.drums(name, play, start, bars)
                else:
                    self.pattern(name, self.score.patterns[play[0]], chords, start, bars)
            if section["crash"]:
                drummer = next(n for n, s in self.score.instruments.items() if s["drums"])
                self.note(drummer, start, 4, DRUM_KEYS["crash"], 110)
            start += bars * 16
        self.bars = start // 16
        return start

    def chord_steps(self, bars, start):
        """(step, chord) for each chord change."""
        out = []
        last = None
        for b, symbols in enumerate(bars):
            each = 16 // len(symbols)
            for i, sym in enumerate(symbols):
                if sym != ".":
                    last = chord(sym)
                out.append((start + b * 16 + i * each, last))
        return out

    def chord_at(self, chords, step):
        current = chords[0][1]
        for s, c in chords:
            if s <= step:
                current = c
        return current

    def written(self, name, bars, start):
        settings = self.score.instruments[name]
        last = 72
        step = start
        for b, tokens in enumerate(bars):
            bar_start = step
            for token in tokens:
                m = re.fullmatch(r"([a-gr][#b]?-?\d?):(\d+)([!?]?)", token)
                if not m:
                    raise ScoreError(f"{self.score.name}: bad note {token}")
                name_part, length, mark = m.group(1), int(m.group(2)), m.group(3)
                if name_part != "r":
                    last = pitch(name_part, last)
                    accent = {"!": 18, "?": -22, "": 0}[mark]
                    self.note(name, step, length, last + 12 * settings["octave"], self.velocity(name, step, accent))
                step += length
            if step - bar_start != 16:
                raise ScoreError(f"{self.score.name}: bar {b + 1} of a {name} line has {step - bar_start} steps")

    def tones(self, name, c):
        """The chord's tones placed in the instrument's range, from its root up."""
        low, _high = self.score.instruments[name]["range"]
        root, intervals, _bass = c
        base = low + ((root - low) % 12)
        return base, [base + i for i in intervals]

    def voice(self, name, c):
        """The whole chord in close position inside the range, moving as little as it can
        from the last voicing."""
        low, high = self.score.instruments[name]["range"]
        root, intervals, _bass = c
        pcs = sorted({(root + i) % 12 for i in intervals})
        options = []
        for bottom in range(low, high - 4):
            if bottom % 12 not in pcs:
                continue
            keys, k = [], bottom
            for _ in pcs:
                keys.append(k)
                nxt = k + 1
                while nxt % 12 not in pcs or nxt in keys:
                    nxt += 1
                k = nxt
            if keys[-1] <= high:
                options.append(keys)
        previous = self.voicing.get(name)
        centre = (low + high) / 2
        best = min(options, key=lambda v: (sum(abs(a - b) for a, b in zip(v, previous)) if previous else abs(np.mean(v) - centre)))
        self.voicing[name] = best
        return best

    def pattern(self, name, steps, chords, start, bars):
        held = []  # (key, step started)
        total = bars * 16

        def release(at):
            for key, since, vel in held:
                self.note(name, since, at - since, key, vel)
            held.clear()

        for i in range(total):
            ch = steps[i % len(steps)]
            step = start + i
            if ch == "-":
                continue
            release(step)
            if ch == ".":
                continue
            c = self.chord_at(chords, step)
            if ch in "xX":
                keys = self.voice(name, c)
                accent = 16 if ch == "X" else 0
                for j, key in enumerate(keys):
                    held.append((key, step, self.velocity(name, i, accent) - 4 * j))
            else:
                base, tones = self.tones(name, c)
                key = {"1": base, "3": tones[1], "5": tones[2], "7": tones[3] if len(tones) > 3 else base + 12,
                       "8": base + 12, "9": base + 14, "v": tones[2] - 12}.get(ch)
                if key is None:
                    raise ScoreError(f"{self.score.name}: bad pattern step {ch}")
                if ch == "1" and c[2] != c[0]:  # a slash chord's bass
                    key = base + ((c[2] - c[0]) % 12)
                held.append((key, step, self.velocity(name, i)))
        release(start + total)

    def drums(self, name, play, start, bars):
        groove, fill = play[0], (play[1] if len(play) > 1 else None)
        for b in range(bars):
            g = self.score.grooves[fill if fill and b == bars - 1 else groove]
            for drum, steps in g.items():
                for i in range(16):
                    ch = steps[(b * 16 + i) % len(steps)]
                    if ch == ".":
                        continue
                    accent = {"x": 0, "X": 22, "o": -38}[ch]
                    self.note(name, start + b * 16 + i, 1, DRUM_KEYS[drum], self.velocity(name, i, accent))

    def tracks(self):
        out = []
        for name, s in self.score.instruments.items():
            ch = self.channel[name]
            setup = [(0, [0xC0 | ch, s["kit"] if s["drums"] else s["program"]]),
                     (0, [0xB0 | ch, 7, s["volume"]]), (0, [0xB0 | ch, 10, s["pan"]]), (0, [0xB0 | ch, 91, s["reverb"]]),
                     (0, [0xB0 | ch, 93, s["chorus"]])]
            events = self.events[name]
            if s["strum"] and not s["drums"]:
                events = self.strummed(events, s["strum"])
            out.append(setup + events)
        return out

    def strummed(self, events, ms):
        """Chord notes struck together are spread upwards by a few milliseconds, as a hand
        strums."""
        ticks = int(round(ms / 1000 * self.score.tempo / 60 * PPQ))
        ons = {}
        out = []
        for tick, msg in events:
            if msg[0] & 0xF0 == 0x90:
                order = ons.setdefault(tick, [])
                order.append(msg[1])
        rank = {(t, k): sorted(keys).index(k) for t, keys in ons.items() for k in keys}
        for tick, msg in events:
            if msg[0] & 0xF0 == 0x90:
                tick += rank[(tick, msg[1])] * ticks
            out.append((tick, msg))
        return out


def loop_seconds(score, steps):
    return steps / 4 * 60 / score.tempo


def make(track):
    score = Score(os.path.join(SCORES, track + ".score"))
    arranger = Arranger(score)
    steps = arranger.arrange()
    midi = f"scripts/music/{track}.mid"
    write(midi, midi_file(arranger.tracks(), score.tempo, PPQ))
    stereo = render_midi(os.path.join(ROOT, midi), gain=0.6)
    n = int(round(loop_seconds(score, steps) * SR))
    # The loop: what rings on past the end (reverb, releases) is laid over the start, as it
    # sounds when the track comes round again.
    body = np.zeros((n, 2))
    rendered = stereo[:n + int(TAIL_SECONDS * SR)]
    body[:min(n, len(rendered))] = rendered[:n]
    tail = rendered[n:]
    body[:len(tail)] += tail
    body = level(body, MUSIC_LUFS, looped=True)
    how = f"scripts/music/{track}.score: {arranger.bars} bars at {score.tempo:g} bpm, FluidSynth, General MIDI"
    return write_clip(track, body, QUALITY), how


if __name__ == "__main__":
    make_clips(sys.argv[1:], TRACKS, make, "track")
