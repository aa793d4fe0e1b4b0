"""The pieces the sound scripts share (make-music.py, make-sound-effects.py): signal building
blocks for synthesis, the FluidSynth path for General MIDI instruments, loudness by EBU R128
(ITU-R BS.1770-4), levelling to a loudness with a sample-peak ceiling, and writing a clip as
Ogg Vorbis with a fixed serial number so that a re-run writes the same bytes.

Needs Python 3 with NumPy, FluidSynth with the General MIDI sound font and the Vorbis tools
(scripts/packages.txt); the game and the build need none of them (the clips are checked in)."""
import os
import struct
import subprocess
import tempfile
import wave
import zlib

import numpy as np

from content_files import SOUND_FONT, write

SR = 44100
CLIPS = "resources/Audio/Clips/"

# Levels: music and effects are measured the same way and sit 4 LU apart, so effects read
# over the music; no decoded sample reaches the ceiling.
MUSIC_LUFS = -16.0
EFFECT_LUFS = -12.0
CEILING_DB = -1.0
ENCODE_CEILING_DB = -1.4  # aimed at before encoding; the codec's overshoot stays under CEILING_DB


def seed_of(name):
    """A clip's own random seed and Ogg serial: fixed by its name, not by the order of making."""
    return zlib.crc32(name.encode()) & 0x7FFFFFFF


def rng_for(name):
    return np.random.default_rng(seed_of(name))


# --- building blocks ---------------------------------------------------------------------

def seconds(n):
    return int(round(n * SR))


def times(duration):
    return np.arange(seconds(duration)) / SR


def silence(duration):
    return np.zeros(seconds(duration))


def envelope(points, duration, curve=1.0):
    """A piecewise envelope through (time, level) points, held after the last; `curve` > 1
    bends each segment towards an exponential fall."""
    t = times(duration)
    ts = np.array([p[0] for p in points], dtype=float)
    vs = np.array([p[1] for p in points], dtype=float)
    e = np.interp(t, ts, vs)
    return e ** curve if curve != 1.0 else e


def decay(duration, tau, attack=0.002):
    """A struck sound's envelope: a short rise, then an exponential fall with time constant tau."""
    t = times(duration)
    return np.minimum(1.0, t / attack) * np.exp(-t / tau) if attack > 0 else np.exp(-t / tau)


def fade(x, fade_in=0.003, fade_out=0.02):
    """Short raised-cosine fades at both ends, so no clip starts or stops on a step."""
    x = x.copy()
    for n, sl in ((seconds(fade_in), slice(None)), (seconds(fade_out), slice(None, None, -1))):
        n = min(n, len(x))
        if n > 0:
            ramp = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, n))
            x[sl][:n] *= ramp
    return x


def phase(freq, duration=None):
    """The running phase (radians) of a frequency that may change per sample."""
    f = np.full(seconds(duration), float(freq)) if np.isscalar(freq) else np.asarray(freq, dtype=float)
    return 2 * np.pi * np.cumsum(f) / SR


def sine(freq, duration=None, phase0=0.0):
    return np.sin(phase(freq, duration) + phase0)


def glide(f_from, f_to, duration, shape=1.0):
    """A pitch moving from one frequency to another (exponentially in pitch)."""
    u = np.linspace(0, 1, seconds(duration)) ** shape
    return f_from * (f_to / f_from) ** u


def harmonics(freq, amps, duration=None, rolloff=None):
    """Additive tone: partial k at k x freq with amplitude amps[k-1]; partials above 18 kHz
    are left out (no aliasing)."""
    ph = phase(freq, duration)
    f = np.broadcast_to(np.asarray(freq, dtype=float), ph.shape)
    out = np.zeros_like(ph)
    for k, a in enumerate(amps, start=1):
        if a == 0:
            continue
        out += a * np.sin(k * ph) * (k * f < 18000)
    return out


def fm(carrier, ratio, index, duration, index_env=None):
    """Two-operator FM: a modulator at ratio x carrier; a bell or a metal when the ratio is
    not whole."""
    ph = phase(carrier, duration)
    idx = index if index_env is None else index * index_env
    return np.sin(ph + idx * np.sin(ratio * ph))


def noise(duration, rng):
    return rng.standard_normal(seconds(duration))


def _gain_curve(freqs, kind, f, q=1.0, order=2):
    """Magnitude of a simple filter at freqs: lowpass/highpass of an order, or a resonance."""
    f = max(f, 1.0)
    r = freqs / f
    if kind == "lowpass":
        return 1.0 / np.sqrt(1.0 + r ** (2 * order))
    if kind == "highpass":
        with np.errstate(divide="ignore"):
            return 1.0 / np.sqrt(1.0 + np.where(r > 0, r, 1e-9) ** (-2 * order))
    if kind == "band":  # two resonances of quality q around f, one after the other
        with np.errstate(divide="ignore", invalid="ignore"):
            x = q * (r - np.where(r > 0, 1.0 / np.maximum(r, 1e-9), 1e9))
        return 1.0 / (1.0 + x * x)
    raise ValueError(kind)


def filtered(x, kind, f, q=1.0, order=2):
    """A static filter applied in the frequency domain (zero phase)."""
    n = len(x)
    size = _fft_size(n)
    spectrum = np.fft.rfft(x, size)
    freqs = np.fft.rfftfreq(size, 1 / SR)
    return np.fft.irfft(spectrum * _gain_curve(freqs, kind, f, q, order), size)[:n]


def sweep_filter(x, kind, f_curve, q=1.0, order=2, frame=1024):
    """A filter whose frequency follows f_curve (one value per sample): short overlapping
    frames, each filtered at its own frequency, added back together."""
    hop = frame // 4
    n = len(x)
    pad = np.concatenate([np.zeros(frame), x, np.zeros(frame)])
    fc = np.concatenate([np.full(frame, f_curve[0]), np.asarray(f_curve, float), np.full(frame, f_curve[-1])])
    window = np.hanning(frame + 1)[:-1]
    out = np.zeros(len(pad))
    norm = np.zeros(len(pad))
    freqs = np.fft.rfftfreq(frame, 1 / SR)
    for start in range(0, len(pad) - frame, hop):
        seg = pad[start:start + frame] * window
        g = _gain_curve(freqs, kind, fc[start + frame // 2], q, order)
        out[start:start + frame] += np.fft.irfft(np.fft.rfft(seg) * g, frame) * window
        norm[start:start + frame] += window ** 2
    out /= np.maximum(norm, 1e-9)
    return out[frame:frame + n]


def formant_voice(f0, formants, duration, breath=0.0, rng=None):
    """A voiced sound: the harmonics of a pitch contour f0 (one value per sample), each
    weighted by the vocal tract's formants at that moment. `formants` lists, per formant,
    (frequency curve, bandwidth, level). Breath adds noise through the same formants."""
    n = seconds(duration)
    f0 = np.asarray(f0, float)[:n]
    ph = phase(f0)
    out = np.zeros(n)
    kmax = int(16000 / max(f0.min(), 50))
    for k in range(1, kmax + 1):
        fk = k * f0
        gain = np.zeros(n)
        for fcurve, bw, level in formants:
            fc = np.asarray(fcurve, float)[:n] if not np.isscalar(fcurve) else fcurve
            gain += level / np.sqrt(1.0 + ((fk - fc) / (bw / 2)) ** 2)
        # a glottal source falls about 12 dB per octave
        out += gain * np.sin(k * ph) / k * (fk < 16000)
    if breath > 0 and rng is not None:
        air = noise(duration, rng)
        for fcurve, bw, level in formants:
            centre = fcurve if np.isscalar(fcurve) else np.asarray(fcurve, float)[:n]
            air_f = sweep_filter(air, "band", np.broadcast_to(centre, (n,)), q=max(np.mean(centre) / bw, 0.5))
            out += breath * level * air_f * 0.3
    return out


def mix(length, *parts):
    """Adds (start seconds, signal) parts into one buffer `length` seconds long."""
    out = np.zeros(seconds(length))
    for start, sig in parts:
        i = seconds(start)
        if i >= len(out):
            continue
        end = min(len(out), i + len(sig))
        out[i:end] += sig[:end - i]
    return out


def trim(x, floor_db=-70.0, keep=0.02):
    """Cuts the silent tail after the sound has fallen below the floor."""
    loud = np.nonzero(np.abs(x) > np.max(np.abs(x)) * 10 ** (floor_db / 20))[0]
    if len(loud) == 0:
        return x
    return x[:min(len(x), loud[-1] + seconds(keep))]


# --- loudness ----------------------------------------------------------------------------

def _k_weighting(freqs):
    """The BS.1770 K-weighting's magnitude (its shelf and high-pass, by the bilinear
    formulas for any rate) at the given frequencies."""
    def biquad(b, a):
        z = np.exp(-2j * np.pi * freqs / SR)
        return np.abs((b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z))
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / SR)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = biquad([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
                   [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / SR)
    a0 = 1 + k / q + k * k
    high = biquad([1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf * high


def _fft_size(n):
    """A power of two with room for a filter's ring-out past n samples."""
    return 1 << int(np.ceil(np.log2(n + SR // 2)))


def _weighted(x):
    """x (samples x channels) through the K-weighting, channel by channel."""
    n = x.shape[0]
    size = _fft_size(n)
    h = _k_weighting(np.fft.rfftfreq(size, 1 / SR))
    return np.stack([np.fft.irfft(np.fft.rfft(x[:, c], size) * h, size)[:n] for c in range(x.shape[1])], axis=1)


def _channels(x):
    return x[:, None] if x.ndim == 1 else x


def loudness(x, looped=False):
    """Integrated loudness in LUFS: 400 ms blocks every 100 ms, gated at -70 LUFS and 10 LU
    under the ungated mean. A looped clip is measured as it plays, wrapped around. A mono
    clip counts as one channel, as it is played (the same in both speakers it reads 3 LU
    louder, as any meter shows)."""
    x = _channels(np.asarray(x, float))
    if looped:
        x = np.concatenate([x, x[:seconds(0.4)]])
    y = _weighted(x) ** 2
    block, hop = seconds(0.4), seconds(0.1)
    if len(y) < block:
        return short_loudness(x)
    power = np.cumsum(np.concatenate([np.zeros((1, y.shape[1])), y]), axis=0)
    starts = np.arange(0, len(y) - block + 1, hop)
    z = (power[starts + block] - power[starts]).sum(axis=1) / block
    lk = -0.691 + 10 * np.log10(np.maximum(z, 1e-20))
    z = z[lk > -70]
    if len(z) == 0:
        return -70.0
    relative = -0.691 + 10 * np.log10(np.mean(z)) - 10
    z = z[-0.691 + 10 * np.log10(z) > relative]
    return float(-0.691 + 10 * np.log10(np.mean(z)))


def short_loudness(x):
    """For clips too short for 400 ms blocks (clicks, ticks): the K-weighted power over the
    part of the clip within 20 dB of its loudest 10 ms, on the same scale as LUFS."""
    x = _channels(np.asarray(x, float))
    y = (_weighted(x) ** 2).sum(axis=1)
    w = seconds(0.01)
    frames = np.convolve(y, np.ones(w) / w, mode="same")
    active = frames > frames.max() * 0.01
    return float(-0.691 + 10 * np.log10(max(np.mean(y[active]), 1e-20)))


def clip_loudness(x, looped=False):
    return loudness(x, looped) if len(x) >= seconds(1.0) else short_loudness(x)


def peak_db(x):
    return float(20 * np.log10(max(np.max(np.abs(x)), 1e-12)))


# --- levelling ---------------------------------------------------------------------------

def _running_min(g, w):
    """The minimum over each window of w samples centred on each sample (van Herk)."""
    n = len(g)
    pad = (-(n + w)) % w
    h = np.concatenate([np.ones(w // 2), g, np.ones(w - w // 2 + pad)])
    blocks = h.reshape(-1, w)
    fwd = np.minimum.accumulate(blocks, axis=1).ravel()
    bwd = np.minimum.accumulate(blocks[:, ::-1], axis=1)[:, ::-1].ravel()
    out = np.minimum(bwd[:n], fwd[w - 1:w - 1 + n])
    return out


def limit(x, ceiling_db, looped=False, window=0.004):
    """A look-ahead peak limiter: the gain each sample needs, spread over a few milliseconds
    both ways so that it bends the wave instead of clipping it. A looped clip is limited as
    it wraps."""
    x = np.asarray(x, float)
    ceiling = 10 ** (ceiling_db / 20)
    level = np.abs(_channels(x)).max(axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(level, 1e-12))
    if need.min() >= 1.0:
        return x
    w = max(2, seconds(window))
    if looped:
        need = np.concatenate([need[-2 * w:], need, need[:2 * w]])
    g = _running_min(need, 2 * w)
    g = np.convolve(g, np.ones(w) / w, mode="same")
    g = np.minimum(g, _running_min(need, 2 * w))  # never above what a sample needs
    if looped:
        g = g[2 * w:-2 * w]
    return x * (g[:, None] if x.ndim == 2 else g)


def level(x, target_lufs, looped=False, max_drive_db=9.0):
    """Gain to the target loudness, the limiter at the ceiling, and again until both hold.
    A clip made of sharp, sparse hits (a crunch, a clack) meets the ceiling long before its
    loudness: it is then driven into a soft saturation, which rounds its peaks off, as far
    as it needs or max_drive_db."""
    x = np.asarray(x, float)
    for _ in range(8):
        x = x * 10 ** ((target_lufs - clip_loudness(x, looped)) / 20)
        x = limit(x, ENCODE_CEILING_DB, looped)
        if abs(clip_loudness(x, looped) - target_lufs) < 0.2:
            return x
    ceiling = 10 ** (ENCODE_CEILING_DB / 20)
    drive, source = 0.0, x
    for _ in range(12):
        short = target_lufs - clip_loudness(x, looped)
        if short < 0.2 or drive >= max_drive_db:
            break
        drive = min(max_drive_db, drive + max(short, 0.5))
        x = ceiling * np.tanh(source / ceiling * 10 ** (drive / 20))
    return limit(x, ENCODE_CEILING_DB, looped)


# --- General MIDI through FluidSynth -----------------------------------------------------

def _var(n):
    out = bytearray([n & 0x7F])
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def midi_file(tracks, tempo_bpm, ppq=480):
    """A Standard MIDI File (format 1) as bytes: a tempo track, then one track per list of
    (tick, status bytes) events."""
    def chunk(kind, data):
        return kind + struct.pack(">I", len(data)) + data
    usec = int(round(60_000_000 / tempo_bpm))
    tempo = b"\x00\xff\x51\x03" + usec.to_bytes(3, "big") + b"\x00\xff\x58\x04\x04\x02\x18\x08" + b"\x00\xff\x2f\x00"
    body = [chunk(b"MTrk", tempo)]
    for events in tracks:
        data = bytearray()
        last = 0
        for tick, msg in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80, e[1][0] & 0xF0 != 0xB0)):
            data += _var(tick - last) + bytes(msg)
            last = tick
        data += b"\x00\xff\x2f\x00"
        body.append(chunk(b"MTrk", bytes(data)))
    return chunk(b"MThd", struct.pack(">HHH", 1, len(body), ppq)) + b"".join(body)


def render_midi(midi_path, gain=0.5, reverb=True, chorus=True):
    """Renders a MIDI file with FluidSynth and the General MIDI sound font; answers the
    stereo floats (samples x 2). Floats, so no dither noise differs between runs."""
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "out.raw")
        subprocess.run(["fluidsynth", "-q", "-n", "-i", "-g", str(gain), "-r", str(SR), "-T", "raw", "-O", "float",
                        "-o", f"synth.reverb.active={int(reverb)}", "-o", f"synth.chorus.active={int(chorus)}",
                        "-o", "synth.cpu-cores=1", "-F", raw, SOUND_FONT, midi_path],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return np.fromfile(raw, dtype="<f4").astype(float).reshape(-1, 2)


def gm_notes(notes, tempo_bpm=120, tail=2.0, reverb=True, gain=0.5, extra=()):
    """Renders a few General MIDI notes: (start beats, length beats, channel, program, key,
    velocity); channel 9 is the drum kit; `extra` adds (beat, message) events such as pitch
    bends. Answers stereo floats up to the last note's end plus the tail."""
    ppq = 480
    tracks = {}
    for start, length, channel, program, key, velocity in notes:
        events = tracks.setdefault(channel, [(0, [0xC0 | channel, program]), (0, [0xB0 | channel, 91, 40 if reverb else 0])])
        on = int(round(start * ppq))
        events.append((on, [0x90 | channel, key, velocity]))
        events.append((on + max(1, int(round(length * ppq))), [0x80 | channel, key, 0]))
    for beat, message in extra:
        tracks.setdefault(message[0] & 0x0F, []).append((int(round(beat * ppq)), list(message)))
    end = max(s + l for s, l, *_ in notes) * 60 / tempo_bpm + tail
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "notes.mid")
        with open(path, "wb") as f:
            f.write(midi_file(list(tracks.values()), tempo_bpm, ppq))
        out = render_midi(path, gain=gain, reverb=reverb)
    return out[:seconds(end)]


# --- writing clips -----------------------------------------------------------------------

def _write_wav16(path, x):
    x = _channels(np.asarray(x, float))
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[1])
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def _decoded(ogg, channels):
    raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", ogg], check=True, capture_output=True).stdout
    pcm = np.frombuffer(raw, dtype="<i2") / 32768.0
    return pcm.reshape(-1, channels) if channels > 1 else pcm


def write_clip(name, x, quality):
    """Writes resources/Audio/Clips/<name>.ogg: 16-bit PCM into oggenc with the clip's own
    serial number, then decoded again to check the peak; over the ceiling, it is turned
    down by the excess and encoded again. Answers the written clip's (seconds, LUFS, peak
    dBFS), measured on what it decodes to."""
    looped = name in LOOPED
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        path = os.path.join(tmp, name + ".ogg")
        for _ in range(6):
            _write_wav16(wav, x)
            subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(seed_of(name)), "-o", path, wav], check=True)
            decoded = _decoded(path, 1 if x.ndim == 1 else x.shape[1])
            peak = peak_db(decoded)
            if peak <= CEILING_DB - 0.1:
                break
            x = x * 10 ** ((CEILING_DB - 0.2 - peak) / 20)
        with open(path, "rb") as f:
            write(CLIPS + name + ".ogg", f.read())
    return len(decoded) / SR, clip_loudness(decoded, looped), peak


LOOPED = {"BGM", "BGMdagong", "BGMquobel", "PKbgm"}


def make_clips(names, known, make, what):
    """Makes the named clips (all of `known` when none are named) with make(name), which
    answers (write_clip's figures, how it was made); prints them as a table."""
    unknown = [n for n in names if n not in known]
    if unknown:
        raise SystemExit(f"no such {what}: " + ", ".join(unknown))
    print(f"{'clip':<16}{'seconds':>8}{'LUFS':>8}{'peak dBFS':>11}  made from")
    for name in names or known:
        (length, lufs, peak), how = make(name)
        print(f"{name:<16}{length:>8.2f}{lufs:>8.1f}{peak:>11.1f}  {how}", flush=True)
