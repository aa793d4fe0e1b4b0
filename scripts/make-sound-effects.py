#!/usr/bin/env python3
"""Writes every sound effect of the game (resources/Audio/Clips/<id>.ogg for each audio id
but the four music tracks): each designed for what it names and where the game plays it,
synthesised here (noise shaped by envelopes and filters, formant voices, modal knocks, FM
bells, bubbles) or played on General MIDI instruments through FluidSynth. Every clip is
levelled to -12 LUFS (docs/sound.md says how short clicks are measured), its decoded peak
kept at or under -1 dBFS.

    scripts/make-sound-effects.py            # all of them
    scripts/make-sound-effects.py click he1  # only these

Needs the sound packages of scripts/packages.txt; prints each clip's length, loudness, peak
and how it was made. Run it again after a change; the clips are checked in."""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sound_kit import (EFFECT_LUFS, SR, decay, envelope, fade, filtered, fm, formant_voice, glide, gm_notes,
                       harmonics, level, make_clips, mix, noise, phase, rng_for, seconds, silence, sweep_filter, times,
                       trim, write_clip)

QUALITY = 6
EFFECTS = {}


def effect(name, how):
    def register(fn):
        EFFECTS[name] = (fn, how)
        return fn
    return register


# --- shared shapes -----------------------------------------------------------------------

def modal(freq, ratios, amps, taus, duration):
    """A struck object: damped partials at freq x ratio (wood and metal by their ratios)."""
    t = times(duration)
    out = np.zeros_like(t)
    for r, a, tau in zip(ratios, amps, taus):
        out += a * np.sin(2 * np.pi * freq * r * t) * np.exp(-t / tau)
    return out * np.minimum(1.0, t / 0.0005)


WOOD = ([1.0, 2.76, 5.40, 8.93], [1.0, 0.8, 0.5, 0.3])
METAL = ([1.0, 2.32, 4.25, 6.63, 9.38], [1.0, 0.6, 0.45, 0.25, 0.15])


def knock(freq, duration, rng, tau=0.03, kind=WOOD, tick=0.3):
    ratios, amps = kind
    body = modal(freq, ratios, amps, [tau / (1 + 0.6 * i) for i in range(len(ratios))], duration)
    click = filtered(noise(duration, rng), "highpass", 2500) * decay(duration, 0.002, 0.0002)
    return body + tick * click


def burst(duration, rng, kind, f, q=1.0, tau=0.05, attack=0.001, order=2):
    """A filtered noise burst that dies away."""
    return filtered(noise(duration, rng), kind, f, q, order) * decay(duration, tau, attack)


def bell(freq, duration, tau=0.4, ratio=1.4, index=2.0):
    """An FM bell: the modulation (so the brightness) dies faster than the sound."""
    t = times(duration)
    return fm(freq, ratio, index, duration, np.exp(-t / (tau * 0.4))) * np.exp(-t / tau) * np.minimum(1.0, t / 0.001)


def bubble(freq, duration=0.06, rise=1.6, tau=0.018):
    """One bubble: a sine whose pitch rises as it shrinks (Minnaert)."""
    f = glide(freq, freq * rise, duration, 0.7)
    return np.sin(phase(f)) * decay(duration, tau, 0.0015)


def scatter(duration, rng, rate, make, jitter=None):
    """Copies of a short sound at random times (a Poisson process of `rate` per second, or
    following a rate curve)."""
    out = silence(duration + 0.5)
    t = 0.0
    while True:
        r = rate(t) if callable(rate) else rate
        t += rng.exponential(1.0 / max(r, 1e-3))
        if t >= duration:
            break
        s = make(rng, t)
        i = seconds(t)
        out[i:i + len(s)] += s[:len(out) - i]
    return out[:seconds(duration)]


def crunch(duration, rng, density=900, bright=3500, tau=0.05):
    """A crunch: a burst of tiny fractures, thinning out as the piece breaks."""
    def crack(r, _t):
        n = seconds(r.uniform(0.0008, 0.004))
        return r.standard_normal(n) * r.uniform(0.2, 1.0) * np.exp(-np.arange(n) / (n / 3))
    grains = scatter(duration, rng, lambda t: density * np.exp(-t / tau) + 5, crack)
    return filtered(grains, "band", bright, 0.7) + 0.3 * filtered(grains, "lowpass", 900)


def chew(duration, rng, wet=0.6, low=700):
    """One chew: the jaw's soft thump and the food's wet squelch."""
    thump = burst(duration, rng, "lowpass", low, tau=0.04, attack=0.01)
    f = glide(1600, 900, duration)
    squelch = sweep_filter(noise(duration, rng), "band", f, q=4) * envelope([(0, 0), (0.03, 1), (duration, 0)], duration, 2)
    return thump + wet * squelch


def gulp(duration=0.22, rng=None, f_from=520, f_to=170):
    """A swallow: a short falling voiced 'glk' through a closed throat."""
    f0 = glide(f_from, f_to, duration, 0.6)
    voice = formant_voice(f0, [(350, 250, 1.0), (900, 300, 0.3)], duration)
    return voice * envelope([(0, 0), (0.015, 1), (0.08, 0.6), (duration, 0)], duration, 1.5)


def slurp(duration, rng, f_from, f_to, roughness=30, q=3.0):
    """Air and liquid sucked through a narrow gap: a resonant hiss moving in pitch, shaken
    by bubbles breaking through."""
    f = glide(f_from, f_to, duration)
    hiss = sweep_filter(noise(duration, rng), "band", f, q=q)
    flutter = 0.55 + 0.45 * np.sin(phase(roughness * (1 + 0.3 * rng.standard_normal(seconds(duration)).cumsum() / SR ** 0.5)))
    return hiss * flutter


def pour_stream(duration, rng, f_from, f_to, bubbles=70.0, splash=1.0, body_q=3.0):
    """A liquid poured into a vessel: a crowd of bubbles and the stream's hiss around a
    resonance that rises as the vessel fills, after the splash it starts with."""
    n = seconds(duration)
    f = glide(f_from, f_to, duration)
    stream = sweep_filter(noise(duration, rng), "band", f, q=body_q)
    spray = 0.12 * filtered(filtered(noise(duration, rng), "band", 2800, 0.7), "lowpass", 6000)
    swell = envelope([(0, 0), (0.25, 1), (duration - 0.5, 0.9), (duration, 0)], duration)
    crowd = scatter(duration, rng, bubbles, lambda r, t: bubble(r.uniform(0.75, 1.5) * np.interp(t, [0, duration], [f_from, f_to]),
                                                               r.uniform(0.02, 0.06), r.uniform(1.2, 1.8), r.uniform(0.008, 0.02))
                    * r.uniform(0.2, 1.0))
    first = mix(duration, (0.0, splash * burst(0.4, rng, "band", 1800, 0.8, tau=0.08)))
    return ((0.5 * stream + 0.9 * crowd + spray) * swell + first)[:n]


def meow(f_points, vowel_points, duration, rng, breath=0.15, vibrato=(0, 0), trill=None):
    """A cat's meow: a pitch contour and a mouth that opens (i to a) and rounds (u) as the
    voice goes, each given as (time, value) points; optional vibrato (rate, depth) and an
    opening trill (rate, seconds)."""
    f0 = filtered(envelope(f_points, duration), "lowpass", 6, order=2)  # a throat glides, it does not corner
    t = times(duration)
    if vibrato[1] > 0:
        f0 = f0 * (1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * t) * np.minimum(1, t / duration * 2))
    f0 = f0 * (1 + 0.006 * filtered(rng.standard_normal(len(t)), "lowpass", 30) * 8)  # a living voice wavers
    f1 = envelope([(p[0], p[1][0]) for p in vowel_points], duration)
    f2 = envelope([(p[0], p[1][1]) for p in vowel_points], duration)
    f3 = envelope([(p[0], p[1][2]) for p in vowel_points], duration)
    v = formant_voice(f0, [(f1, 160, 1.0), (f2, 220, 0.55), (f3, 300, 0.3), (4400, 500, 0.12)], duration, breath, rng)
    amp = envelope([(0, 0), (0.04, 0.7), (duration * 0.35, 1.0), (duration * 0.8, 0.7), (duration, 0)], duration, 1.3)
    if trill:
        rate, length = trill
        amp = amp * np.where(t < length, 0.5 + 0.5 * np.sin(2 * np.pi * rate * t) ** 2, 1.0)
    return v * amp


# Vowel formants (F1, F2, F3) of a small voice.
VOWEL = {"m": (300, 1300, 2900), "i": (400, 2600, 3400), "e": (600, 2200, 3200), "a": (950, 1600, 3000),
         "o": (700, 1100, 2900), "u": (420, 900, 2700)}


# --- the streamer cat --------------------------------------------------------------------

@effect("maojiao1", "formant voice: a short kitten 'mew', pitch up then down, i-a-u")
def maojiao1(rng):
    return meow([(0, 520), (0.12, 760), (0.26, 720), (0.48, 480)],
                [(0, VOWEL["m"]), (0.06, VOWEL["i"]), (0.2, VOWEL["a"]), (0.4, VOWEL["u"]), (0.48, VOWEL["u"])], 0.48, rng)


@effect("maojiao2", "formant voice: a long 'meeoow' with vibrato, e-a-o-u")
def maojiao2(rng):
    return meow([(0, 450), (0.3, 700), (0.55, 650), (0.95, 400)],
                [(0, VOWEL["m"]), (0.08, VOWEL["e"]), (0.35, VOWEL["a"]), (0.65, VOWEL["o"]), (0.95, VOWEL["u"])], 0.95, rng,
                breath=0.2, vibrato=(6.5, 0.025))


@effect("maojiao3", "formant voice: a trilled 'mrrp' rising into 'miau'")
def maojiao3(rng):
    return meow([(0, 330), (0.16, 380), (0.26, 600), (0.42, 780), (0.7, 540)],
                [(0, VOWEL["m"]), (0.18, VOWEL["u"]), (0.28, VOWEL["i"]), (0.45, VOWEL["a"]), (0.7, VOWEL["o"])], 0.7, rng,
                breath=0.12, trill=(28, 0.2))


@effect("mao_len", "formant voice: a shivering 'brrr' (a lip trill on u) with chattering teeth")
def mao_len(rng):
    d = 1.3
    t = times(d)
    f0 = 230 * (1 + 0.05 * np.sin(2 * np.pi * 9 * t)) * glide(1.0, 0.85, d)
    v = formant_voice(f0, [(480, 150, 1.0), (1000, 200, 0.7), (2600, 300, 0.2)], d, 0.3, rng)
    trill = 0.35 + 0.65 * np.abs(np.sin(2 * np.pi * 11 * t))
    v *= trill * envelope([(0, 0), (0.05, 1), (1.0, 0.8), (d, 0)], d)
    chatter = scatter(d, rng, 14, lambda r, _t: knock(r.uniform(2400, 3000), 0.03, r, tau=0.006, tick=0.6) * 0.35)
    return v + chatter


# --- buttons and choices -----------------------------------------------------------------

@effect("click", "modal knock: a crisp wooden tick with a glassy top, for the right bread")
def click(rng):
    d = 0.16
    snap = burst(d, rng, "band", 3200, 1.2, tau=0.008, attack=0.0003)
    return snap + 0.3 * knock(1900, d, rng, tau=0.012, tick=0.5) + 0.06 * bell(3800, d, tau=0.03, ratio=2.01, index=2.0)


@effect("putong", "modal knock: a soft rounded 'pop' for ordinary buttons, pitch falling")
def putong(rng):
    d = 0.18
    f = glide(820, 460, d, 0.4)
    body = harmonics(f, [1.0, 0.7, 0.45, 0.25]) * decay(d, 0.03, 0.001)
    return body + 0.5 * knock(1100, d, rng, tau=0.015, tick=1.2)


@effect("xuanze", "modal knocks: a three-note marimba-like run up, for choosing")
def xuanze(rng):
    marimba = ([1.0, 3.93, 9.2], [1.0, 0.5, 0.15])
    return mix(0.32, (0.0, 0.8 * knock(784, 0.2, rng, 0.04, marimba, 0.4)), (0.05, 0.9 * knock(988, 0.2, rng, 0.045, marimba, 0.4)),
               (0.1, knock(1175, 0.22, rng, 0.05, marimba, 0.4)))


@effect("kaishianniu", "noise whoosh rising into an FM-bell arpeggio, for the start buttons")
def kaishianniu(rng):
    d = 0.85
    whoosh = sweep_filter(noise(0.3, rng), "band", glide(400, 3500, 0.3), q=2.0) * envelope([(0, 0), (0.22, 1), (0.3, 0)], 0.3)
    notes = [(0.18, 1047), (0.25, 1319), (0.32, 1568), (0.39, 2093)]
    return mix(d, (0.0, 0.7 * whoosh), *[(t, 0.5 * bell(f, 0.45, tau=0.2, ratio=3.5, index=1.2)) for t, f in notes])


@effect("danmu", "a bubble's pop: a sine sweeping up fast, with a soft tick, for chat bubbles")
def danmu(rng):
    d = 0.14
    f = glide(320, 1400, 0.05, 0.5)
    pop = np.concatenate([np.sin(phase(f)), np.zeros(seconds(d - 0.05))]) * decay(d, 0.03, 0.002)
    return pop + 0.3 * burst(d, rng, "band", 3000, 1.5, tau=0.004)


@effect("choose_bg", "modal knock: a plastic clack, each step of the opponent roll and the scene roulette")
def choose_bg(rng):
    plastic = ([1.0, 1.71, 2.98, 4.1], [0.8, 1.0, 0.9, 0.7])
    return 0.4 * knock(1250, 0.1, rng, tau=0.01, kind=plastic, tick=0.5) + burst(0.1, rng, "band", 2200, 1.0, tau=0.01, attack=0.0003)


@effect("zhuanpan", "modal clacks following the prize wheel's turn (full speed, slowing, creeping) over a whir")
def zhuanpan(rng):
    d = 6.5
    t = times(d)
    # The wheel's speed in degrees per second: 500 for 2 s, slowing by 180 per second to 50.
    speed = np.where(t < 2, 500.0, np.maximum(50.0, 500.0 - 180.0 * (t - 2)))
    angle = np.cumsum(speed) / SR
    pegs = np.nonzero(np.diff(np.floor(angle / 30.0)) > 0)[0]
    out = np.zeros(len(t) + seconds(0.1))
    flap = ([1.0, 1.9, 3.3], [1.0, 0.5, 0.25])
    for i in pegs:
        k = knock(rng.uniform(1500, 1700), 0.06, rng, tau=0.008, kind=flap, tick=0.9)
        out[i:i + len(k)] += k * rng.uniform(0.8, 1.0)
    whir = filtered(noise(d, rng), "band", 700, 0.8) * (speed / 500.0) * 0.08
    return (out[:len(t)] + whir) * envelope([(0, 1), (d - 0.6, 1), (d, 0)], d)


# --- money -------------------------------------------------------------------------------

@effect("ziyuan", "FM bells: a coin's bright double 'ting' as it lands in the purse")
def ziyuan(rng):
    d = 0.45
    return mix(d, (0.0, bell(2637, d, tau=0.12, ratio=1.41, index=4.0)), (0.045, 0.8 * bell(3520, d - 0.05, tau=0.1, ratio=1.41, index=3.5)),
               (0.0, 0.3 * burst(0.05, rng, "highpass", 5000, tau=0.006)))


@effect("shouyin", "the drawer's clunk, an FM bell 'ching' and falling coins: the till")
def shouyin(rng):
    d = 1.3
    clunk = knock(180, 0.25, rng, tau=0.05, kind=METAL, tick=0.6) + burst(0.25, rng, "lowpass", 1500, tau=0.04)
    ching = bell(2093, 1.1, tau=0.35, ratio=1.5, index=3) + 0.6 * bell(3136, 1.1, tau=0.3, ratio=1.5, index=2)
    coins = scatter(0.6, rng, 18, lambda r, _t: bell(r.uniform(3000, 4500), 0.15, tau=0.04, ratio=1.41, index=2) * r.uniform(0.1, 0.35))
    return mix(d, (0.0, 0.8 * clunk), (0.12, 0.6 * ching), (0.2, coins))


@effect("xiaopiao", "a receipt printer: a buzzing print head in lines, then the paper torn off")
def xiaopiao(rng):
    d = 1.45
    t = times(1.0)
    head = filtered(noise(1.0, rng), "band", 3200, 1.2) * (0.5 + 0.5 * np.sign(np.sin(2 * np.pi * 85 * t)))
    motor = harmonics(170, [0.5, 0.3, 0.2, 0.1], 1.0)
    lines = (np.sin(2 * np.pi * 5.5 * t) > -0.3).astype(float)
    lines = filtered(lines, "lowpass", 150)
    printing = (0.6 * head + 0.15 * motor) * lines * envelope([(0, 0), (0.03, 1), (0.95, 1), (1.0, 0)], 1.0)
    tear = filtered(noise(0.3, rng), "highpass", 1800) * (0.4 + 0.6 * (rng.random(seconds(0.3)) > 0.7))
    tear = filtered(tear, "lowpass", 7000) * envelope([(0, 0), (0.02, 1), (0.25, 0.6), (0.3, 0)], 0.3)
    return mix(d, (0.0, printing), (1.1, 0.8 * tear))


# --- screens and rewards (General MIDI and synthesis) ------------------------------------

@effect("zhaoxiang", "a camera: the shutter's two clacks and the film advance whirring")
def zhaoxiang(rng):
    d = 0.75
    clack1 = knock(3400, 0.08, rng, tau=0.006, kind=METAL, tick=1.0) + burst(0.08, rng, "band", 5000, 1.0, tau=0.008)
    clack2 = knock(2300, 0.1, rng, tau=0.01, kind=METAL, tick=1.0) + burst(0.1, rng, "band", 3500, 1.0, tau=0.01)
    wt = times(0.3)
    whirr = (harmonics(glide(210, 260, 0.3), [0.6, 0.5, 0.4, 0.3, 0.2]) + 0.5 * filtered(noise(0.3, rng), "band", 2500, 1.5))
    whirr *= (0.6 + 0.4 * np.sin(2 * np.pi * 40 * wt)) * envelope([(0, 0), (0.03, 1), (0.25, 1), (0.3, 0)], 0.3)
    return mix(d, (0.0, clack1), (0.07, clack2), (0.3, 0.3 * whirr))


@effect("levelup", "General MIDI: brass and glockenspiel fanfare up a C major arpeggio to a held chord")
def levelup(rng):
    tempo = 150
    arp = [(0, 0.5, 60), (0.5, 0.5, 64), (1, 0.5, 67), (1.5, 2.5, 72)]
    brass = [(s, l, 0, 61, k, 105) for s, l, k in arp] + [(1.5, 2.5, 0, 61, k, 95) for k in (64, 67)]
    glock = [(s, 1, 1, 9, k + 12, 100) for s, _l, k in arp] + [(1.5, 2.5, 1, 9, 84, 90)]
    timp = [(1.5, 1, 2, 47, 48, 110)]
    cymbal = [(1.5, 1, 9, 0, 49, 90)]
    return gm_notes(brass + glock + timp + cymbal, tempo, 1.2).mean(axis=1)


@effect("shengli", "General MIDI: a short trumpet 'ta-da' with timpani and cymbal")
def shengli(rng):
    tempo = 140
    tpt = [(0, 0.33, 0, 56, 67, 100), (0.33, 0.33, 0, 56, 67, 100), (0.67, 0.33, 0, 56, 67, 100), (1, 2, 0, 56, 72, 115),
           (1, 2, 1, 56, 64, 95), (1, 2, 1, 56, 67, 95)]
    hits = [(1, 1, 2, 47, 43, 110), (1, 1, 9, 0, 57, 95), (0, 0.3, 9, 0, 38, 70), (0.33, 0.3, 9, 0, 38, 70), (0.67, 0.3, 9, 0, 38, 80)]
    return gm_notes(tpt + hits, tempo, 1.2).mean(axis=1)


@effect("PKwin", "General MIDI: a trumpet fanfare in harmony with snare roll, timpani and crash, for winning the PK")
def pk_win(rng):
    tempo = 132
    melody = [(0, 0.5, 67), (0.5, 0.5, 72), (1, 0.5, 76), (1.5, 1, 79), (2.5, 0.5, 76), (3, 3, 84)]
    harmony = [(0, 0.5, 64), (0.5, 0.5, 67), (1, 0.5, 72), (1.5, 1, 76), (2.5, 0.5, 72), (3, 3, 79)]
    notes = [(s, l, 0, 56, k, 110) for s, l, k in melody] + [(s, l, 1, 57, k, 95) for s, l, k in harmony]
    notes += [(3, 3, 2, 48, k, 85) for k in (60, 64, 67, 72)]  # strings under the last chord
    roll = [(i * 0.125, 0.1, 9, 0, 38, 50 + i * 4) for i in range(12)]
    notes += roll + [(3, 1, 9, 0, 49, 115), (3, 1, 9, 0, 57, 100), (3, 1, 9, 0, 36, 110), (3, 1, 3, 47, 48, 115)]
    return gm_notes(notes, tempo, 1.5).mean(axis=1)


@effect("PKlose", "General MIDI: a trombone's falling 'wah wah wah waah' bent down, for losing the PK")
def pk_lose(rng):
    tempo = 96
    notes = [(0, 0.9, 0, 57, 58, 100), (1, 0.9, 0, 57, 57, 100), (2, 0.9, 0, 57, 56, 100), (3, 2.5, 0, 57, 55, 105)]
    notes += [(3, 2.5, 1, 58, 43, 80)]  # a tuba under the last
    bends = [(3 + i * 0.125, [0xE0, 0, 64 - int(10 * np.sin(i * 1.3) ** 2)]) for i in range(18)]
    return gm_notes(notes, tempo, 1.2, extra=bends).mean(axis=1)


@effect("shibai", "a buzzer: two falling square-ish tones with a rasp, for a wrong bread or time out")
def shibai(rng):
    def buzz(f, d):
        v = harmonics(glide(f, f * 0.9, d), [1, 0.5, 0.7, 0.35, 0.5, 0.25, 0.35, 0.15, 0.25, 0.1, 0.15])
        return v * envelope([(0, 0), (0.01, 1), (d - 0.05, 0.9), (d, 0)], d) * (1 + 0.5 * np.sin(2 * np.pi * 32 * times(d)))
    return mix(0.7, (0.0, buzz(233, 0.22)), (0.26, buzz(185, 0.4)))


@effect("VIPchuxian", "General MIDI: a harp glissando up with celesta sparkle and a cymbal swell, the VIP arrives")
def vip(rng):
    tempo = 120
    scale = [60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86, 88, 91]
    harp = [(i * 0.09, 1.5, 0, 46, k, 95) for i, k in enumerate(scale)]
    celesta = [(1.3, 1.5, 1, 8, k, 100) for k in (84, 88, 91)]
    cymbal = [(1.3, 1, 9, 0, 53, 80), (0.0, 1, 9, 0, 92, 60)]
    return gm_notes(harp + celesta + cymbal, tempo, 1.5).mean(axis=1)


@effect("readygo", "General MIDI: two tom hits for 'ready', a brass stab, crash and whistle for 'go'")
def readygo(rng):
    tempo = 120
    notes = [(0, 0.5, 9, 0, 45, 110), (0.8, 0.5, 9, 0, 48, 115), (1.6, 1, 9, 0, 49, 120), (1.6, 1, 9, 0, 36, 120),
             (1.6, 0.9, 0, 61, 60, 120), (1.6, 0.9, 0, 61, 64, 115), (1.6, 0.9, 0, 61, 67, 115), (1.6, 0.9, 0, 61, 72, 120),
             (1.6, 0.6, 1, 78, 84, 110)]
    return gm_notes(notes, tempo, 1.0).mean(axis=1)


@effect("wancheng", "General MIDI: a music box arpeggio and chord with FM sparkles, the food is done")
def wancheng(rng):
    tempo = 160
    arp = [(0, 0.5, 72), (0.5, 0.5, 76), (1, 0.5, 79), (1.5, 0.5, 84), (2, 2.5, 88)]
    box = [(s, l, 0, 10, k, 105) for s, l, k in arp] + [(2, 2.5, 1, 11, k, 90) for k in (72, 76, 79)]
    music = gm_notes(box, tempo, 1.0).mean(axis=1)
    sparkle = scatter(1.0, rng, 14, lambda r, _t: bell(r.uniform(4000, 7000), 0.2, tau=0.05, ratio=1.41, index=1.5) * r.uniform(0.05, 0.2))
    return mix(len(music) / SR, (0, music), (0.7, sparkle))


@effect("shiwuhuode", "General MIDI: a xylophone run and a vibraphone chord, food received")
def shiwuhuode(rng):
    tempo = 150
    run = [(0, 0.25, 67), (0.25, 0.25, 71), (0.5, 0.25, 74), (0.75, 0.25, 79), (1, 2, 83)]
    notes = [(s, l, 0, 13, k, 110) for s, l, k in run] + [(1, 2, 1, 11, k, 95) for k in (67, 71, 74, 79)]
    return gm_notes(notes, tempo, 1.0).mean(axis=1)


# --- PK ----------------------------------------------------------------------------------

@effect("PKruchang", "General MIDI: a snare roll swelling into a brass hit and crash, the players enter")
def pk_ruchang(rng):
    tempo = 120
    roll = [(i * 0.0625, 0.06, 9, 0, 38, min(127, 40 + i * 3)) for i in range(28)]
    hit = [(1.75, 1.5, 0, 61, k, 120) for k in (53, 57, 60, 65)] + [(1.75, 1.5, 1, 48, k, 100) for k in (41, 53)]
    return gm_notes(roll + hit + [(1.75, 1, 9, 0, 49, 125), (1.75, 1, 9, 0, 36, 120), (1.75, 1, 2, 47, 41, 120)], tempo, 1.4).mean(axis=1)


@effect("PKpengzhuang", "a versus clash: a rushing whoosh into a deep boom, a metal clang and debris")
def pk_pengzhuang(rng):
    d = 1.7
    rush = sweep_filter(noise(0.45, rng), "band", glide(300, 4000, 0.45, 2), q=1.5) * envelope([(0, 0), (0.42, 1), (0.45, 0)], 0.45, 1.5)
    boom = mix(1.0, (0, 0.5 * np.sin(phase(glide(90, 35, 0.6, 0.5))) * decay(0.6, 0.12, 0.002)),
               (0, burst(1.0, rng, "lowpass", 160, tau=0.25, order=3)))
    clang = 0.6 * knock(420, 1.2, rng, tau=0.3, kind=METAL, tick=1.0) + 0.7 * bell(620, 1.2, tau=0.3, ratio=1.73, index=5)
    debris = burst(0.6, rng, "lowpass", 3000, tau=0.12)
    return mix(d, (0.0, 0.6 * rush), (0.45, boom), (0.45, 0.5 * clang), (0.45, 0.6 * debris))


@effect("PKqiehuan", "a swish down and up with a two-note blip, to switch between the players")
def pk_qiehuan(rng):
    d = 0.55
    swish = sweep_filter(noise(0.35, rng), "band", glide(3000, 600, 0.35, 0.6), q=2.5) * envelope([(0, 0), (0.15, 1), (0.35, 0)], 0.35)
    blip = mix(0.3, (0.0, harmonics(988, [1, 0.3, 0.1], 0.12) * decay(0.12, 0.04)),
               (0.1, harmonics(1480, [1, 0.3, 0.1], 0.15) * decay(0.15, 0.05)))
    return mix(d, (0.0, swish), (0.2, 0.5 * blip))


# --- tea workshop ------------------------------------------------------------------------

@effect("daoshui1", "a pour: tea streaming into an empty cup, hiss rising as it fills, bubbles, a first splash")
def daoshui1(rng):
    return pour_stream(4.6, rng, 650, 1300, bubbles=55.0)


@effect("daoshui2", "a pour: the second tea into a half-full cup, higher and more bubbly")
def daoshui2(rng):
    return pour_stream(4.6, rng, 1050, 1800, bubbles=110.0, splash=0.5, body_q=4.0)


@effect("fangzhi", "a soft thud and wooden tock: an ingredient set in place")
def fangzhi(rng):
    d = 0.3
    thud = burst(d, rng, "band", 320, 0.7, tau=0.05)
    return thud + 0.3 * knock(640, d, rng, tau=0.02, tick=0.6) + 0.3 * burst(d, rng, "lowpass", 2200, tau=0.015)


@effect("yaohuang", "a shaken cup: ice and pearls rattling in strokes over a sloshing drink")
def yaohuang(rng):
    d = 2.1
    t = times(d)
    stroke = 0.5 + 0.5 * np.cos(2 * np.pi * 3.2 * t)
    ice = scatter(d, rng, lambda x: 40 + 260 * (0.5 + 0.5 * np.cos(2 * np.pi * 3.2 * x)) ** 4,
                  lambda r, _t: knock(r.uniform(2200, 4800), 0.04, r, tau=0.008, kind=METAL, tick=0.5) * r.uniform(0.1, 0.5))
    slosh = sweep_filter(noise(d, rng), "band", 500 + 300 * stroke, q=2.0) * (0.3 + 0.7 * stroke)
    return (ice + 0.6 * slosh) * envelope([(0, 0), (0.08, 1), (d - 0.2, 1), (d, 0)], d)


@effect("yaohuang2", "the shaken cup set down: a plastic knock, the ice settling and a fizz")
def yaohuang2(rng):
    d = 1.0
    plastic = ([1.0, 1.71, 2.98], [0.8, 1.0, 0.7])
    down = 0.7 * knock(520, 0.3, rng, tau=0.035, kind=plastic, tick=1.0) + burst(0.3, rng, "lowpass", 300, tau=0.04, order=3)
    settle = scatter(0.4, rng, 30, lambda r, _t: knock(r.uniform(2500, 4500), 0.04, r, tau=0.006, kind=METAL, tick=0.3) * r.uniform(0.05, 0.25))
    fizz = scatter(0.8, rng, lambda x: 120 * np.exp(-x / 0.3), lambda r, _t: bubble(r.uniform(2500, 5000), 0.02, 1.3, 0.005) * 0.2)
    return mix(d, (0.0, down), (0.03, settle), (0.05, fizz))


# --- drinking ----------------------------------------------------------------------------

def sips(duration, rng, plan):
    """A drink through a straw: (start, length, pitch from, to) sips and (start,) gulps."""
    parts = []
    for item in plan:
        if item[0] == "sip":
            _k, start, length, f_from, f_to = item
            s = slurp(length, rng, f_from, f_to, roughness=rng.uniform(20, 40), q=3.0)
            s *= envelope([(0, 0), (0.04, 1), (length - 0.06, 0.85), (length, 0)], length)
            parts.append((start, s))
        elif item[0] == "gulp":
            parts.append((item[1], 0.9 * gulp(0.22, rng, rng.uniform(450, 560), rng.uniform(150, 190))))
        elif item[0] == "pearl":  # a pearl coming up the straw
            parts.append((item[1], mix(0.12, (0.0, 0.6 * knock(rng.uniform(300, 380), 0.12, rng, tau=0.03, tick=0.2)),
                                       (0.0, 0.5 * bubble(rng.uniform(500, 700), 0.08, 2.0, 0.02)))))
        elif item[0] == "ahh":
            length = 0.6
            f0 = glide(420, 330, length)
            v = formant_voice(f0, [(VOWEL["a"][0], 180, 1.0), (VOWEL["a"][1], 250, 0.5), (2900, 300, 0.2)], length, 0.8, rng)
            parts.append((item[1], 0.5 * v * envelope([(0, 0), (0.08, 1), (length, 0)], length, 1.5)))
    return mix(duration, *parts)


@effect("he1", "a drink through a straw: three sips, each ended by a swallow")
def he1(rng):
    return sips(3.6, rng, [("sip", 0.0, 0.7, 1700, 2200), ("gulp", 0.75), ("sip", 1.1, 0.6, 1800, 2300), ("gulp", 1.75),
                           ("sip", 2.2, 0.8, 1750, 2400), ("gulp", 3.05)])


@effect("he2", "a drink through a straw: one long slurp with two swallows under it")
def he2(rng):
    return sips(4.0, rng, [("sip", 0.0, 2.4, 1400, 2600), ("gulp", 1.0), ("gulp", 2.5), ("sip", 2.9, 0.8, 2000, 2500),
                           ("gulp", 3.7)])


@effect("he3", "a drink through a straw: quick sips with pearls thudding up the straw")
def he3(rng):
    return sips(3.2, rng, [("sip", 0.0, 0.45, 1900, 2300), ("pearl", 0.3), ("sip", 0.55, 0.5, 1900, 2500), ("pearl", 0.85),
                           ("gulp", 1.1), ("sip", 1.5, 0.6, 2000, 2600), ("pearl", 1.75), ("pearl", 1.95), ("gulp", 2.2),
                           ("sip", 2.5, 0.45, 2100, 2500)])


@effect("he4", "a drink through a straw: slow sips, a swallow and a contented 'ahh'")
def he4(rng):
    return sips(4.4, rng, [("sip", 0.0, 1.0, 1300, 1800), ("gulp", 1.1), ("sip", 1.5, 1.1, 1400, 1900), ("gulp", 2.7),
                           ("ahh", 3.2)])


# --- eating, one bite of each food -------------------------------------------------------

@effect("food_drink", "a sip through a straw to the bottom: slurp, air rattling in the empty cup, a swallow")
def food_drink(rng):
    d = 1.7
    sip = slurp(0.7, rng, 1500, 2100, 25) * envelope([(0, 0), (0.05, 1), (0.7, 0.7)], 0.7)
    dregs = slurp(0.45, rng, 2600, 3400, 55, q=1.5) * envelope([(0, 0.7), (0.3, 1), (0.45, 0)], 0.45)
    return mix(d, (0.0, sip), (0.7, dregs), (1.25, gulp(0.22, rng)))


@effect("food_miantiao", "a slurp of noodles: a rising whistle of air shaken by the noodles, then a chew")
def food_miantiao(rng):
    d = 1.5
    s = slurp(0.65, rng, 600, 2800, roughness=60, q=2.0) * envelope([(0, 0), (0.1, 1), (0.6, 1), (0.65, 0)], 0.65)
    slap = burst(0.1, rng, "band", 1200, 1.0, tau=0.02)
    return mix(d, (0.0, s), (0.62, 0.6 * slap), (0.85, 0.7 * chew(0.3, rng)), (1.15, 0.6 * chew(0.3, rng)))


@effect("food_jikuai", "a crunch of fried chicken: three crisp crunches of the coating, then chewing")
def food_jikuai(rng):
    d = 1.5
    return mix(d, (0.0, crunch(0.28, rng, 1400, 3200, 0.06)), (0.33, 0.8 * crunch(0.22, rng, 1000, 2800, 0.05)),
               (0.62, 0.6 * crunch(0.2, rng, 800, 2600, 0.04)), (0.95, 0.5 * chew(0.3, rng, 0.3)))


@effect("food_tanghulu", "a bite of candied fruit: the sugar shell cracking like glass, crunchy chews")
def food_tanghulu(rng):
    d = 1.35
    crack = crunch(0.15, rng, 2500, 5500, 0.02) + 0.4 * scatter(0.15, rng, 60, lambda r, _t: bell(r.uniform(4000, 8000), 0.06, tau=0.015, ratio=2.7, index=1.5))
    return mix(d, (0.0, crack), (0.35, 0.6 * crunch(0.15, rng, 900, 4500, 0.04)), (0.6, 0.5 * crunch(0.14, rng, 700, 4000, 0.04)),
               (0.85, 0.5 * chew(0.3, rng, 0.8)))


@effect("food_pisa", "a bite of pizza: the crust's soft crunch, then wet chewing of cheese")
def food_pisa(rng):
    d = 1.6
    bite = crunch(0.2, rng, 700, 1800, 0.05)
    return mix(d, (0.0, bite), (0.35, chew(0.32, rng, 0.9)), (0.72, 0.8 * chew(0.32, rng, 0.9)), (1.1, 0.6 * chew(0.32, rng, 0.8)))


@effect("food_hanbao", "a bite into a burger: soft bread tearing, lettuce crisping, chewing")
def food_hanbao(rng):
    d = 1.6
    tear = filtered(noise(0.25, rng), "lowpass", 1100) * envelope([(0, 0), (0.03, 1), (0.25, 0)], 0.25, 1.5)
    lettuce = crunch(0.18, rng, 500, 5000, 0.05)
    return mix(d, (0.0, tear), (0.05, 0.5 * lettuce), (0.4, chew(0.3, rng, 0.5)), (0.75, 0.8 * chew(0.3, rng, 0.5)),
               (1.1, 0.6 * chew(0.3, rng, 0.5)))


@effect("food_buding", "a spoon of pudding: a wet slurp and the jelly's wobble")
def food_buding(rng):
    d = 1.2
    s = slurp(0.35, rng, 1800, 900, roughness=18, q=4.0) * envelope([(0, 0), (0.05, 1), (0.35, 0)], 0.35)
    t = times(0.7)
    wobble = harmonics(220 * (1 + 0.1 * np.sin(2 * np.pi * 9 * t)), [1, 0.6, 0.3]) * decay(0.7, 0.15, 0.01)
    return mix(d, (0.0, s), (0.3, 0.08 * wobble), (0.55, 0.6 * chew(0.3, rng, 1.0, 500)))


@effect("food_rouchuan", "a bite of a meat skewer: the meat torn off the stick, juicy chewing")
def food_rouchuan(rng):
    d = 1.6
    pull = slurp(0.3, rng, 500, 1400, roughness=90, q=1.2) * envelope([(0, 0), (0.05, 1), (0.3, 0)], 0.3)
    stick = knock(900, 0.1, rng, tau=0.015, tick=0.2)
    return mix(d, (0.0, pull), (0.25, 0.3 * stick), (0.4, chew(0.32, rng, 1.2)), (0.78, 0.9 * chew(0.32, rng, 1.2)),
               (1.15, 0.7 * chew(0.3, rng, 1.0)))


@effect("food_bingqilin", "a lick of ice cream: two wet licks and a happy 'mm'")
def food_bingqilin(rng):
    d = 1.5
    def lick():
        return slurp(0.25, rng, 2600, 1500, roughness=12, q=2.5) * envelope([(0, 0), (0.04, 1), (0.25, 0)], 0.25, 1.3)
    length = 0.55
    hum = formant_voice(glide(330, 520, length, 0.5), [(600, 200, 1.0), (1300, 300, 0.4), (2700, 300, 0.15)], length)
    hum *= envelope([(0, 0), (0.06, 1), (0.45, 0.8), (length, 0)], length)
    return mix(d, (0.0, lick()), (0.35, lick()), (0.8, 0.35 * hum))


# --- burger, pizza and skewer workshops --------------------------------------------------

@effect("jijiang", "a squeezed sauce bottle: a squelchy sputter of air and sauce, a wet plop")
def jijiang(rng):
    d = 0.95
    n = seconds(0.7)
    flutter = np.clip(filtered(rng.standard_normal(n), "lowpass", 35) * 6 + 0.5, 0, 1)
    sputter = sweep_filter(noise(0.7, rng), "band", glide(350, 900, 0.7), q=2.5) * flutter * envelope([(0, 0), (0.05, 1), (0.7, 0)], 0.7)
    plop = np.sin(phase(glide(300, 120, 0.12))) * decay(0.12, 0.03) + burst(0.12, rng, "lowpass", 500, tau=0.03)
    return mix(d, (0.0, sputter), (0.72, 0.3 * plop))


@effect("miantuan", "dough kneaded: three soft squishy slaps")
def miantuan(rng):
    def slap(r):
        d = 0.25
        thud = burst(d, r, "lowpass", 450, tau=0.05, attack=0.004)
        squish = sweep_filter(noise(d, r), "band", glide(1100, 500, d), q=3) * decay(d, 0.06, 0.005)
        return thud + 0.5 * squish
    return mix(1.1, (0.0, slap(rng)), (0.32, 0.8 * slap(rng)), (0.66, 0.9 * slap(rng)))


@effect("safen", "seasoning sprinkled: three shakes of a shaker's grains")
def safen(rng):
    def shake(r):
        d = 0.2
        grains = scatter(d, r, lambda t: 1500 * np.exp(-t / 0.06), lambda rr, _t: rr.standard_normal(seconds(0.0015)) * rr.uniform(0.2, 1))
        return filtered(grains, "band", 6000, 0.8)
    return mix(0.95, (0.0, shake(rng)), (0.28, 0.9 * shake(rng)), (0.56, 0.8 * shake(rng)))


@effect("mojiang", "sauce spread with a spoon: two wet smearing strokes back and forth")
def mojiang(rng):
    def stroke(r, f_from, f_to):
        d = 0.45
        s = sweep_filter(noise(d, r), "band", glide(f_from, f_to, d), q=3.5)
        return s * envelope([(0, 0), (0.08, 1), (0.35, 0.8), (d, 0)], d)
    return mix(1.1, (0.0, stroke(rng, 900, 1500)), (0.5, 0.9 * stroke(rng, 1400, 800)))


@effect("weibolu", "the oven: the dial clicked round, the fan humming while it bakes, a bell when done")
def weibolu(rng):
    d = 4.4
    clicks = mix(0.35, *[(i * 0.08, knock(2100, 0.05, rng, tau=0.006, kind=METAL, tick=0.8)) for i in range(4)])
    hum = harmonics(100, [0.5, 0.35, 0.25, 0.12, 0.08], 2.9) + 0.6 * filtered(noise(2.9, rng), "band", 400, 0.8)
    hum *= envelope([(0, 0), (0.2, 1), (2.7, 1), (2.9, 0)], 2.9)
    ding = bell(1760, 1.1, tau=0.4, ratio=2.0, index=1.5) + 0.5 * bell(2637, 1.1, tau=0.3, ratio=2.0, index=1.0)
    return mix(d, (0.0, clicks), (0.3, 0.35 * hum), (3.3, 0.7 * ding))


@effect("zhuqian", "a fruit pushed onto the bamboo skewer: a short pierce and a hollow knock")
def zhuqian(rng):
    d = 0.35
    pierce = sweep_filter(noise(0.08, rng), "band", glide(4000, 1800, 0.08), q=2.0) * decay(0.08, 0.02)
    bamboo = ([1.0, 2.3, 3.9, 6.1], [0.5, 1.0, 0.7, 0.5])
    return mix(d, (0.0, pierce), (0.05, 0.7 * knock(720, 0.3, rng, tau=0.025, kind=bamboo, tick=1.0)))


@effect("daoshui3", "water poured into the pot: a wide splashing stream on metal, rising as it fills")
def daoshui3(rng):
    d = 3.0
    stream = pour_stream(d, rng, 380, 720, bubbles=150.0, splash=1.3, body_q=1.5)
    ring = knock(260, d, rng, tau=0.6, kind=METAL, tick=0.0) * 0.05
    return stream + ring


@effect("tanghulu1", "sugar poured into the pot: a fine sandy rush of grains")
def tanghulu1(rng):
    d = 2.4
    grains = scatter(d, rng, 2200, lambda r, _t: r.standard_normal(seconds(0.0008)) * r.uniform(0.1, 1))
    hiss = filtered(grains, "highpass", 2500) + 0.3 * filtered(grains, "band", 1200, 1.0)
    return hiss * envelope([(0, 0), (0.2, 1), (d - 0.4, 0.9), (d, 0)], d)


@effect("tanghulu2", "the skewer glazed in hot syrup: sizzling with sharp crackles")
def tanghulu2(rng):
    d = 2.0
    t = times(d)
    sizzle = filtered(noise(d, rng), "band", 5500, 0.9) * (0.5 + 0.5 * filtered(rng.standard_normal(len(t)), "lowpass", 20) * 4).clip(0, 1)
    pops = scatter(d, rng, 25, lambda r, _t: knock(r.uniform(1500, 3500), 0.03, r, tau=0.003, tick=1.0) * r.uniform(0.3, 1))
    return (0.5 * sizzle + pops) * envelope([(0, 0), (0.1, 1), (d - 0.4, 1), (d, 0)], d)


@effect("feiteng", "the stove lit and the pot boiling: spark ticks, the gas catching, a rumble full of bubbles")
def feiteng(rng):
    d = 5.5
    sparks = mix(0.3, *[(i * 0.09, knock(3000, 0.04, rng, tau=0.004, kind=METAL, tick=1.0)) for i in range(3)])
    whoomp = burst(0.6, rng, "lowpass", 500, tau=0.2, attack=0.03)
    flame = filtered(noise(d, rng), "lowpass", 300) * envelope([(0, 0), (0.5, 0.6), (d - 0.5, 0.6), (d, 0)], d)
    boil = scatter(d, rng, lambda t: 5 + 45 * min(1.0, t / 2.5), lambda r, _t: bubble(r.uniform(180, 700), r.uniform(0.04, 0.1), 1.5, 0.03) * r.uniform(0.2, 0.8))
    boil *= envelope([(0, 1), (d - 0.5, 1), (d, 0)], d)
    return mix(d, (0.0, 0.8 * sparks), (0.25, whoomp), (0.3, 0.8 * flame), (0.6, boil))


# --- making ------------------------------------------------------------------------------

def make(name):
    fn, how = EFFECTS[name]
    x = np.asarray(fn(rng_for(name)), float)
    if x.ndim == 2:
        x = x.mean(axis=1)
    # A few milliseconds of silence first: the codec smears a sharp onset a little way back,
    # and the clip must still start from silence.
    x = np.concatenate([np.zeros(seconds(0.006)), fade(trim(x), 0.002, 0.03)])
    x = level(x, EFFECT_LUFS)
    return write_clip(name, x, QUALITY), how


if __name__ == "__main__":
    make_clips(sys.argv[1:], EFFECTS, make, "effect")
