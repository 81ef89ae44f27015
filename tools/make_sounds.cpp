// Makes every sound of the game from scratch and writes them as 16-bit mono WAV files.
// Sounds are built from sine partials, noise from a fixed-seed generator and simple filters,
// so the same build always writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/ToolOptions.h"

namespace fs = std::filesystem;

namespace {

// Both directions of the sample/time conversion, the filters and the WAV header read this value,
// so changing it alters every file. It also sets the Nyquist limit of 11025 Hz.
constexpr int sampleRate = 22050;
constexpr double pi = std::numbers::pi;
constexpr double twoPi = 2.0 * std::numbers::pi;
// Comes to about 10023 Hz. smoothSaw and addStruck compare against it; addDrone does not, so its
// sixth harmonic depends on the caller passing a low pitch.
constexpr double highestPartial = sampleRate / 2.2;  // keep every partial well under the Nyquist limit
constexpr double effectPeak = 0.89;                  // about -1 dB below full scale
constexpr double musicPeak = 0.7;                    // music sits under the effects

using Samples = std::vector<float>;

// Rounds to the nearest sample, so 0.3 s gives 6615. The time must not be negative, since the cast
// to an unsigned type would turn it into a huge count.
std::size_t sampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * sampleRate)); }

double timeOf(std::size_t index) { return static_cast<double>(index) / sampleRate; }

// Equal temperament around pitch 69 = 440 Hz: twelve steps double the frequency, so 81 gives 880
// Hz and 57 gives 220 Hz.
double pitchFrequency(int midiPitch) { return 440.0 * std::pow(2.0, (midiPitch - 69) / 12.0); }

// xorshift32: small, quick and the same on every machine.
class Noise {
 public:
  // The seed must not be zero: shifting and xoring zero yields zero again, and next() would return
  // -1 forever.
  explicit Noise(std::uint32_t seed) : state_(seed) {}

  double next()  // uniform in [-1, 1)
  {
    // The state advances once for each draw. Adding, removing or reordering draws therefore
    // changes every later value from the same generator, and with it the bytes of the sound.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dropping the low 8 bits leaves 24, from 0 to 16777215. Dividing by 2^23 gives 0 to just
    // under 2, and the subtraction centres that on zero.
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }

  // Shifts a draw from [-1, 1) to [low, high). With low 0.1 and high 0.4, a draw of 0 gives 0.25.
  double between(double low, double high) { return low + (high - low) * (next() + 1.0) / 2.0; }

 private:
  std::uint32_t state_;
};

// A one-pole smoother with memory: each call moves the level part of the way to the input. It has
// to be called once for each sample, in order, and a separate signal needs its own instance.
class LowPass {
 public:
  explicit LowPass(double cutoff) { setCutoff(cutoff); }
  // Turns a cutoff in Hz into the share of the gap closed on each sample; 400 Hz gives about
  // 0.108. The level is left alone, so the cutoff can move in mid-sound without a jump.
  void setCutoff(double cutoff) { weight_ = 1.0 - std::exp(-twoPi * cutoff / sampleRate); }
  double operator()(double input) { return level_ += weight_ * (input - level_); }

 private:
  double weight_ = 0.0;
  double level_ = 0.0;
};

// Keeps what the low pass removes, by subtracting the smoothed signal from the input. It carries
// the same per-sample memory.
class HighPass {
 public:
  explicit HighPass(double cutoff) : low_(cutoff) {}
  double operator()(double input) { return input - low_(input); }

 private:
  LowPass low_;
};

// A state-variable band pass whose centre may move every sample.
class BandPass {
 public:
  explicit BandPass(double damping) : damping_(damping) {}

  double operator()(double input, double centre) {
    // The centre is capped at a sixth of the sample rate, 3675 Hz, where the tuning is 2 sin(pi /
    // 6) = 1. Much higher tunings would make this feedback loop unstable.
    const double tuning = 2.0 * std::sin(pi * std::min(centre, sampleRate / 6.0) / sampleRate);
    // The order of these updates matters: the low output uses the previous band value, the high
    // output uses the new low, and the band then takes in the new high. Both members carry over to
    // the next sample.
    low_ += tuning * band_;
    const double high = input - low_ - damping_ * band_;
    band_ += tuning * high;
    return band_;
  }

 private:
  double damping_;
  double low_ = 0.0;
  double band_ = 0.0;
};

// A sawtooth built from its harmonics below the Nyquist limit, so it never aliases.
double smoothSaw(double phase, double frequency) {
  // The phase belongs to the fundamental, in radians, and is accumulated by the caller. The
  // frequency serves only to decide how many harmonics fit: 1000 Hz gets ten, while anything under
  // about 835 Hz gets the full twelve.
  double sum = 0.0;
  for (int k = 1; k * frequency < highestPartial && k <= 12; ++k) {
    sum += std::sin(k * phase) / k;
  }
  // An ideal sawtooth summed this way peaks at pi / 2, so the factor brings it to roughly 1.
  return sum * 0.6;
}

// 1 inside the note, ramping from and to 0 over the given times at its edges.
double edgeRamp(double t, double length, double rampIn, double rampOut) {
  // The smaller of the two ramps wins, and times outside the note clamp to 0. At t = 0.001 with a
  // 0.002 ramp in, the result is 0.5. Both ramp times must be above zero, or an edge would divide
  // zero by zero.
  return std::clamp(std::min(t / rampIn, (length - t) / rampOut), 0.0, 1.0);
}

// Adds to what is there, so that sounds mix. Samples past the end of the buffer are dropped, which
// lets a note be longer than the room left for it, at the price of a cut tail.
void addAt(Samples& out, std::size_t index, double value) {
  if (index < out.size()) {
    out[index] += static_cast<float>(value);
  }
}

// One sine of a struck sound. The ratio multiplies the note's frequency, and the gain multiplies
// the note's gain. After decaySeconds the partial has fallen to 1/e, about 37 percent.
struct Partial {
  double ratio;
  double gain;
  double decaySeconds;
};

using Partials = std::vector<Partial>;

// In each of these tables the higher partials are weaker and die sooner, so a note starts bright
// and ends close to a pure tone. Ratios off the whole numbers, such as 3.93, give a struck-bar
// colour.
const Partials marimba = {{1.0, 1.0, 0.35}, {3.93, 0.22, 0.06}, {9.2, 0.06, 0.02}};
const Partials bell = {{1.0, 1.0, 0.9}, {2.0, 0.35, 0.5}, {3.0, 0.15, 0.3}, {4.07, 0.08, 0.2}};
const Partials chime = {{1.0, 1.0, 0.32}, {2.0, 0.4, 0.2}, {3.01, 0.22, 0.12}, {4.2, 0.12, 0.08}};
const Partials roundBass = {{1.0, 1.0, 0.5}, {2.0, 0.35, 0.25}, {3.0, 0.1, 0.12}};

// A struck, ringing sound: sine partials that each die away at their own rate.
void addStruck(Samples& out, double startSeconds, double frequency, double gain, const Partials& partials,
               double lengthSeconds) {
  const std::size_t start = sampleCount(startSeconds);
  for (const Partial& partial : partials) {
    const double partialFrequency = frequency * partial.ratio;
    // A partial too high to be represented is left out, since it would fold back as a wrong, lower
    // tone. For example, a ratio of 1.47 on 8000 Hz would need 11760 Hz.
    if (partialFrequency >= highestPartial) {
      continue;
    }
    for (std::size_t i = 0, length = sampleCount(lengthSeconds); i < length; ++i) {
      const double t = timeOf(i);
      // The ramp out is needed because a note may still be ringing at its end: the marimba's first
      // partial is at about 24 percent after 0.5 s, and stopping there would click.
      const double shape = edgeRamp(t, lengthSeconds, 0.002, 0.03) * std::exp(-t / partial.decaySeconds);
      addAt(out, start + i, gain * partial.gain * shape * std::sin(twoPi * partialFrequency * t));
    }
  }
}

// A burst of filtered noise; `decaySeconds` sets how fast it dies away.
template <typename Filter>
void addNoiseBurst(Samples& out, double startSeconds, double gain, double decaySeconds, Filter filter, Noise& noise) {
  // The filter is taken by value, so each burst starts from the state it was handed. The generator
  // is taken by reference, so consecutive bursts get different noise.
  const std::size_t start = sampleCount(startSeconds);
  // After six decay times the burst is down to about 0.25 percent, so little is lost by stopping
  // there.
  const double length = decaySeconds * 6.0;
  for (std::size_t i = 0; i < sampleCount(length); ++i) {
    const double t = timeOf(i);
    // Noise is drawn even for samples that addAt drops, so the length of the output buffer does
    // not shift the draws that follow.
    addAt(out, start + i,
          gain * edgeRamp(t, length, 0.0005, 0.01) * std::exp(-t / decaySeconds) * filter(noise.next()));
  }
}

// A drum-like thump: a sine that drops in pitch, with a muffled knock on top.
void addThump(Samples& out, double startSeconds, double gain, double lowFrequency, double decaySeconds, Noise& noise) {
  const std::size_t start = sampleCount(startSeconds);
  const double length = decaySeconds * 5.0;
  double phase = 0.0;
  for (std::size_t i = 0; i < sampleCount(length); ++i) {
    const double t = timeOf(i);
    // The pitch starts at three times the low frequency and settles towards it: 55 Hz starts at
    // 165 Hz. As the frequency changes, the phase is summed step by step; multiplying the current
    // frequency by t would bend the sweep.
    phase += twoPi * (lowFrequency + 2.0 * lowFrequency * std::exp(-t / 0.03)) / sampleRate;
    addAt(out, start + i, gain * edgeRamp(t, length, 0.001, 0.02) * std::exp(-t / decaySeconds) * std::sin(phase));
  }
  // With a decay of 0.012 s the knock lasts 72 ms whatever the length of the thump. It draws from
  // the shared generator, so adding or removing a thump changes the noise after it.
  addNoiseBurst(out, startSeconds, gain * 2.5, 0.012, LowPass{700.0}, noise);
}

// A plucked string: a short burst of noise circulating in a delay line that softens it.
void addPluckedString(Samples& out, double startSeconds, double lengthSeconds, int pitch, double gain, Noise& noise) {
  // One trip round the line is one cycle of the note: 440 Hz gives 22050 / 440, rounded to 50
  // samples. The pitch must be low enough to give at least one sample, as the period is used as a
  // divisor below.
  const auto period = static_cast<std::size_t>(std::lround(sampleRate / pitchFrequency(pitch)));
  std::vector<double> line(period);
  LowPass soften{2800.0};
  for (double& value : line) {
    value = soften(noise.next());
  }
  double mean = 0.0;
  for (double value : line) {
    mean += value / static_cast<double>(period);
  }
  for (double& value : line) {
    value -= mean;  // the loop keeps any offset forever, so start without one
  }
  const std::size_t start = sampleCount(startSeconds);
  const std::size_t length = sampleCount(lengthSeconds);
  for (std::size_t i = 0, position = 0; i < length; ++i, position = (position + 1) % period) {
    const double current = line[position];
    // Averaging neighbours wears down quick changes first, so the string loses its brightness
    // before its body. The 0.996 adds a loss on each trip: at 50 samples a trip there are 441
    // trips a second, which leaves about 17 percent after one second.
    line[position] = 0.996 * 0.5 * (current + line[(position + 1) % period]);
    // Plays the value read before the slot was rewritten, so the first trip sounds the initial
    // noise as it was filled in.
    addAt(out, start + i, gain * 3.0 * edgeRamp(timeOf(i), lengthSeconds, 0.001, 0.05) * current);
  }
}

// A sustained reed-like tone that swells in and out; used for the desert drone.
void addDrone(Samples& out, double startSeconds, double lengthSeconds, int pitch, double gain) {
  const double frequency = pitchFrequency(pitch);
  const std::size_t start = sampleCount(startSeconds);
  for (std::size_t i = 0; i < sampleCount(lengthSeconds); ++i) {
    const double t = timeOf(i);
    double tone = 0.0;
    for (int k = 1; k <= 6; ++k) {
      // The frequency is constant here, so the phase can come straight from t. Higher harmonics
      // fade by k to the power 1.4, which puts the second at about 0.38 of the first.
      tone += std::sin(twoPi * frequency * k * t) / std::pow(k, 1.4);
    }
    // A slow swell between 0.7 and 1.0, repeating every 1.25 s from the start of the note.
    const double breath = 0.85 + 0.15 * std::sin(twoPi * 0.8 * t);
    addAt(out, start + i, gain * edgeRamp(t, lengthSeconds, 0.25, 0.4) * breath * tone);
  }
}

// A brassy note whose tone opens and closes like a mute, with optional vibrato.
void addWah(Samples& out, double startSeconds, double lengthSeconds, int pitch, double vibrato, double gain) {
  LowPass mute{400.0};
  double phase = 0.0;
  const std::size_t start = sampleCount(startSeconds);
  for (std::size_t i = 0; i < sampleCount(lengthSeconds); ++i) {
    const double t = timeOf(i);
    const double progress = t / lengthSeconds;
    // Vibrato is a fraction of the pitch, so 0.012 sways it by 1.2 percent either way. It grows
    // over the first 0.2 s, and zero switches it off.
    const double wobble = 1.0 + vibrato * std::sin(twoPi * 5.5 * t) * std::min(1.0, t / 0.2);
    // The note sags by 3 percent over its length, about half a semitone.
    const double frequency = pitchFrequency(pitch) * wobble * (1.0 - 0.03 * progress);
    phase += twoPi * frequency / sampleRate;
    // The cutoff climbs from 350 Hz to 1850 Hz at about 38 percent of the note, is back at 350 Hz
    // by 77 percent and stays there. It is set before each sample is filtered, so the 400 Hz given
    // at construction has no effect on the sound.
    mute.setCutoff(350.0 + 1500.0 * std::pow(std::sin(pi * std::min(1.0, progress * 1.3)), 2.0));
    addAt(out, start + i, gain * edgeRamp(t, lengthSeconds, 0.03, 0.06) * mute(smoothSaw(phase, frequency)));
  }
}

// Scales up or down until the largest magnitude equals the peak, so the gains inside one sound
// matter only relative to each other. A buffer of zeros is left as it is, which avoids dividing by
// zero.
void normalize(Samples& samples, double peak) {
  float loudest = 0.0F;
  for (float value : samples) {
    loudest = std::max(loudest, std::abs(value));
  }
  if (loudest > 0.0F) {
    for (float& value : samples) {
      value = static_cast<float>(value * peak / loudest);
    }
  }
}

// Rounds off the loudest peaks so that the music's body can sit louder; a pointwise curve, so a
// seamless loop stays seamless.
void softLimit(Samples& samples) {
  constexpr double drive = 1.6;
  // The curve's effect depends on the input level, so the peak is brought to 1 first.
  normalize(samples, 1.0);
  for (float& value : samples) {
    // Dividing by tanh(drive) keeps 1 at 1, while quieter samples rise: 0.5 becomes about 0.72.
    // The callers then scale the result to the music level.
    value = static_cast<float>(std::tanh(drive * value) / std::tanh(drive));
  }
}

// Fades the very start and end to silence so a one-shot sound never starts or stops with a click.
void fadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
  // The length reaches one sample beyond the last, so the first sample becomes exactly 0 and the
  // last is merely close to it.
  const double length = timeOf(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(samples[i] * edgeRamp(timeOf(i), length, fadeInSeconds, fadeOutSeconds));
  }
}

// Music is rendered past its loop length; the overhang (notes still ringing) is laid back over the
// start, so the loop's end runs straight into its beginning without a seam.
Samples foldIntoLoop(Samples rendered, std::size_t loopLength) {
  // Sample loopLength + 5 is added to sample 5. The remainder also copes with an overhang longer
  // than the loop, and the targets lie below loopLength, so no sample still to be read is altered.
  // The loop length must not be zero.
  for (std::size_t i = loopLength; i < rendered.size(); ++i) {
    rendered[i % loopLength] += rendered[i];
  }
  rendered.resize(loopLength);
  return rendered;
}

// ----------------------------------------------------------------------------- sound effects

Samples makeWhoosh() {
  constexpr double length = 0.4;
  // Each sound that uses noise has its own generator and seed, so editing one sound leaves the
  // others unchanged.
  Noise noise{0x51A5E001U};
  BandPass air{0.55};
  LowPass soften{1000.0};
  LowPass body{400.0};
  Samples out(sampleCount(length));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double progress = timeOf(i) / length;
    // The exponent moves the loudest moment forward, to about 0.13 s of the 0.4 s. The squared
    // sine is near zero at both ends, which makes a separate edge fade unnecessary.
    const double swell = std::pow(std::sin(pi * std::pow(progress, 0.6)), 2.0);
    // The centre rises from 250 Hz to 1750 Hz a little past the middle and falls to about 390 Hz
    // at the end.
    const double centre = 250.0 + 1500.0 * std::pow(std::sin(pi * progress * 0.9), 2.0);
    soften.setCutoff(centre * 1.5);
    // A single draw feeds both filter paths, so the airy and the low part come from the same
    // noise.
    const double hiss = noise.next();
    out[i] = static_cast<float>(swell * (air(soften(hiss), centre) + 0.4 * body(hiss)));
  }
  normalize(out, effectPeak);
  return out;
}

Samples makeBallDrop() {
  Noise noise{0x51A5E002U};
  Samples out(sampleCount(0.3));
  addThump(out, 0.0, 1.0, 55.0, 0.07, noise);
  addThump(out, 0.15, 0.3, 60.0, 0.04, noise);
  // Both thumps would last until 0.35 s, but the buffer ends at 0.3 s. This fade hides the cut.
  fadeEdges(out, 0.0005, 0.03);
  normalize(out, effectPeak);
  return out;
}

Samples makeBottleBreak() {
  constexpr double length = 0.8;
  Noise noise{0x51A5E003U};
  Samples out(sampleCount(length));
  addNoiseBurst(out, 0.0, 0.9, 0.06, HighPass{1800.0}, noise);
  addStruck(out, 0.0, 420.0, 0.5, {{1.0, 1.0, 0.05}, {2.7, 0.5, 0.03}}, 0.3);
  for (int shard = 0; shard < 90; ++shard) {
    // Squaring crowds the shards towards the start: half of them are expected before 0.175 s. The
    // latest begins just under 0.7 s, so its 0.1 s still fits in the buffer.
    const double when = 0.7 * std::pow(noise.between(0.0, 1.0), 2.0);
    const double frequency = noise.between(2200.0, 8000.0);
    // Later shards are quieter; one at 0.7 s keeps an eighth of its drawn gain.
    const double gain = noise.between(0.1, 0.4) * (1.0 - when / length);
    addStruck(out, when, frequency, gain, {{1.0, 1.0, noise.between(0.01, 0.05)}, {1.47, 0.5, 0.015}}, 0.1);
  }
  fadeEdges(out, 0.0005, 0.1);
  normalize(out, effectPeak);
  return out;
}

Samples makeBottleClink() {
  Noise noise{0x51A5E004U};
  Samples out(sampleCount(0.25));
  // The first two partials lie about 8 Hz apart and beat against each other, which makes the glass
  // shimmer.
  addStruck(out, 0.0, 2350.0, 1.0,
            {{1.0, 1.0, 0.09}, {1.0035, 0.6, 0.08}, {1.33, 0.45, 0.06}, {2.0, 0.3, 0.045}, {2.74, 0.2, 0.03}}, 0.25);
  addNoiseBurst(out, 0.0, 0.6, 0.002, HighPass{3000.0}, noise);
  fadeEdges(out, 0.0005, 0.04);
  normalize(out, effectPeak);
  return out;
}

Samples makeSlingPull() {
  constexpr double length = 0.5;
  Noise noise{0x51A5E005U};
  LowPass rubber{1600.0};
  BandPass grit{1.2};
  Samples out(sampleCount(length));
  double phase = 0.0;
  double creakPhase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double progress = t / length;
    // Rises from 85 Hz to 235 Hz, slowly at first, as the sling stretches.
    const double frequency = 85.0 + 150.0 * std::pow(progress, 1.3);
    phase += twoPi * frequency / sampleRate;
    // The creak quickens from about 38 to 78 pulses a second, and the noise term makes the spacing
    // uneven.
    creakPhase += twoPi * (38.0 + 40.0 * progress + 6.0 * noise.next()) / sampleRate;
    // The sixth power narrows the sine into short pulses, and the floor of 0.35 keeps the tone
    // audible between them.
    const double creak = 0.35 + 0.65 * std::pow(0.5 + 0.5 * std::sin(creakPhase), 6.0);
    const double stretch = 0.6 * grit(noise.next(), 900.0 + 900.0 * progress);
    const double tone = rubber(smoothSaw(phase, frequency) * creak);
    out[i] = static_cast<float>(edgeRamp(t, length, 0.05, 0.08) * (0.8 * tone + stretch * creak));
  }
  normalize(out, effectPeak);
  return out;
}

Samples makeStar() {
  Noise noise{0x51A5E006U};
  Samples out(sampleCount(0.6));
  // The second note enters 70 ms later and is shorter by the same amount, so both end with the
  // buffer at 0.6 s. addStruck's own ramps close them, so no fade is applied here.
  addStruck(out, 0.0, pitchFrequency(91), 0.8, chime, 0.6);
  addStruck(out, 0.07, pitchFrequency(96), 0.7, chime, 0.53);
  for (int sparkle = 0; sparkle < 8; ++sparkle) {
    addStruck(out, noise.between(0.05, 0.3), noise.between(5000.0, 8000.0), 0.08, {{1.0, 1.0, 0.03}}, 0.15);
  }
  normalize(out, effectPeak);
  return out;
}

Samples makeClick() {
  constexpr double length = 0.08;
  Noise noise{0x51A5E007U};
  Samples out(sampleCount(length));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Drops from 2000 Hz towards 900 Hz within a few hundredths of a second.
    phase += twoPi * (900.0 + 1100.0 * std::exp(-t / 0.01)) / sampleRate;
    out[i] = static_cast<float>(edgeRamp(t, length, 0.0005, 0.02) * std::exp(-t / 0.014) * std::sin(phase));
  }
  addNoiseBurst(out, 0.0, 0.3, 0.0015, HighPass{2500.0}, noise);
  // Uses a lower peak than the other effects.
  normalize(out, 0.7);
  return out;
}

Samples makeWin() {
  Samples out(sampleCount(2.1));
  // Start time in seconds and MIDI pitch. The last of these notes ends at 1.16 s, so it still
  // sounds when the chord enters.
  const std::pair<double, int> fanfare[] = {{0.0, 72}, {0.11, 76}, {0.22, 79}, {0.33, 84}, {0.55, 79}, {0.66, 84}};
  for (const auto& [when, pitch] : fanfare) {
    addStruck(out, when, pitchFrequency(pitch), 0.5, marimba, 0.5);
  }
  constexpr double chordTime = 0.85;
  for (int pitch : {72, 76, 79, 84}) {
    addStruck(out, chordTime, pitchFrequency(pitch), 0.3, bell, 1.2);
  }
  // The bass and chord end at 2.05 s, inside the 2.1 s buffer.
  addStruck(out, chordTime, pitchFrequency(48), 0.5, roundBass, 1.2);
  addStruck(out, chordTime + 0.1, pitchFrequency(96), 0.12, chime, 0.8);
  addStruck(out, chordTime + 0.2, pitchFrequency(100), 0.1, chime, 0.8);
  fadeEdges(out, 0.0005, 0.15);
  normalize(out, effectPeak);
  return out;
}

Samples makeLose() {
  Samples out(sampleCount(2.05));
  // Four notes fall by a semitone each. The first three last 0.38 s and start 0.42 s apart, which
  // leaves short gaps; the last is longer and is the one with vibrato.
  addWah(out, 0.0, 0.38, 67, 0.0, 0.5);
  addWah(out, 0.42, 0.38, 66, 0.0, 0.5);
  addWah(out, 0.84, 0.38, 65, 0.0, 0.5);
  addWah(out, 1.26, 0.74, 64, 0.012, 0.5);
  normalize(out, effectPeak);
  return out;
}

// ----------------------------------------------------------------------------- music

struct Note {
  // Counted in beats from an origin the user of the note chooses: the bar for the bass line, the
  // loop for a melody.
  double beat;
  double beats;
  int pitch;
};

struct Chord {
  int root;                // bass pitch
  std::vector<int> tones;  // the voiced chord
};

// Room for notes that ring past the loop point. addAt drops whatever goes beyond it, and
// foldIntoLoop could not bring that back.
constexpr double musicOverhangSeconds = 3.0;

// Cheerful C major, 120 beats a minute, eight bars of marimba over bass and a light kit.
Samples makeForestMusic() {
  constexpr double beat = 60.0 / 120.0;
  constexpr double loopBeats = 32.0;
  Noise noise{0x51A5E010U};
  Samples out(sampleCount(loopBeats * beat + musicOverhangSeconds));

  const Chord c{48, {60, 64, 67}}, g{43, {55, 59, 62}}, am{45, {57, 60, 64}}, f{41, {53, 57, 60}};
  // Eight bars of four beats must match loopBeats. One more or one fewer needs changes to the loop
  // below and to the melody as well.
  const Chord bars[] = {c, g, am, f, c, f, g, g};
  for (int bar = 0; bar < 8; ++bar) {
    const double barStart = bar * 4.0 * beat;
    const Chord& chord = bars[bar];
    // Root, fifth (+7) and octave (+12) above the bar's root, with beats counted from the start of
    // the bar.
    const Note bassLine[] = {{0.0, 1.0, chord.root},
                             {1.5, 0.5, chord.root + 7},
                             {2.0, 1.0, chord.root},
                             {3.0, 0.5, chord.root + 12},
                             {3.5, 0.5, chord.root + 7}};
    for (const Note& note : bassLine) {
      addStruck(out, barStart + note.beat * beat, pitchFrequency(note.pitch), 0.45, roundBass,
                note.beats * beat + 0.05);
    }
    for (double offbeat : {0.5, 1.5, 2.5, 3.5}) {
      for (int tone : chord.tones) {
        addStruck(out, barStart + offbeat * beat, pitchFrequency(tone), 0.09, {{1.0, 1.0, 0.12}, {3.93, 0.15, 0.03}},
                  0.3);
      }
    }
    for (double kick : {0.0, 2.0}) {
      addThump(out, barStart + kick * beat, 0.35, 50.0, 0.12, noise);
    }
    for (double clap : {1.0, 3.0}) {
      addNoiseBurst(out, barStart + clap * beat, 0.1, 0.05, HighPass{1200.0}, noise);
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      // The odd eighths, which fall between the beats, are the louder ones.
      addNoiseBurst(out, barStart + eighth * 0.5 * beat, eighth % 2 == 1 ? 0.07 : 0.04, 0.015, HighPass{6000.0}, noise);
    }
  }

  const Note melody[] = {
      {0, 1, 76},    {1, .5, 79},  {1.5, .5, 76},  {2, 1, 72},     {3, 1, 74},     {4, 1, 74},    {5, .5, 67},
      {5.5, .5, 71}, {6, 1, 74},   {7, 1, 79},     {8, 1, 72},     {9, .5, 76},    {9.5, .5, 81}, {10, 1, 79},
      {11, 1, 76},   {12, 1, 77},  {13, .5, 76},   {13.5, .5, 74}, {14, 2, 72},    {16, .5, 76},  {16.5, .5, 79},
      {17, 1, 84},   {18, .5, 83}, {18.5, .5, 81}, {19, 1, 79},    {20, 1, 81},    {21, .5, 77},  {21.5, .5, 81},
      {22, 1, 84},   {23, 1, 81},  {24, 1, 79},    {25, .5, 77},   {25.5, .5, 76}, {26, 1, 74},   {27, 1, 71},
      {28, 2, 74},   {30, 1, 67},  {31, 1, 71},
  };
  for (const Note& note : melody) {
    addStruck(out, note.beat * beat, pitchFrequency(note.pitch), 0.35, marimba, note.beats * beat + 0.35);
  }
  // Folding comes before limiting because the tails laid over the start can raise its peaks.
  Samples loop = foldIntoLoop(std::move(out), sampleCount(loopBeats * beat));
  softLimit(loop);
  normalize(loop, musicPeak);
  return loop;
}

// A Phrygian-dominant tune on A, 100 beats a minute: plucked strings over a reed drone and hand drums.
Samples makeDesertMusic() {
  constexpr double beat = 60.0 / 100.0;
  constexpr double loopBeats = 24.0;
  Noise noise{0x51A5E020U};
  Samples out(sampleCount(loopBeats * beat + musicOverhangSeconds));

  const Chord a{45, {57, 61, 64}}, bFlat{46, {58, 62, 65}}, gMinor{43, {55, 58, 62}};
  const Chord bars[] = {a, a, bFlat, a, gMinor, a};
  for (int bar = 0; bar < 6; ++bar) {
    const double barStart = bar * 4.0 * beat;
    const Chord& chord = bars[bar];
    // The extra 0.4 s equals the drone's ramp out, so one bar fades away while the next swells in
    // and the drone does not break at the bar line.
    addDrone(out, barStart, 4.0 * beat + 0.4, chord.root, 0.16);
    addDrone(out, barStart, 4.0 * beat + 0.4, chord.root + 7, 0.09);
    for (std::size_t i = 0; i < chord.tones.size(); ++i) {
      // The chord's strings start 30 ms apart, like a strum.
      addPluckedString(out, barStart + 0.03 * static_cast<double>(i), 2.0, chord.tones[i], 0.08, noise);
    }
    addThump(out, barStart, 0.3, 95.0, 0.18, noise);
    addThump(out, barStart + 2.0 * beat, 0.26, 95.0, 0.18, noise);
    // Beat within the bar and loudness. Each tap is a short 700 Hz tone with a noise burst on top.
    const std::pair<double, double> drumTaps[] = {{1.0, 0.3}, {1.5, 0.22}, {3.0, 0.3}, {3.5, 0.16}, {3.75, 0.12}};
    for (const auto& [when, loudness] : drumTaps) {
      addStruck(out, barStart + when * beat, 700.0, loudness, {{1.0, 1.0, 0.025}}, 0.1);
      addNoiseBurst(out, barStart + when * beat, loudness * 0.8, 0.02, HighPass{2500.0}, noise);
    }
  }

  const Note melody[] = {
      {0, .5, 69},    {.5, .5, 70},    {1, 1, 73},     {2, .5, 74},   {2.5, .5, 73},  {3, .5, 70},   {3.5, .5, 69},
      {4, 1.5, 76},   {5.5, .5, 77},   {6, .5, 76},    {6.5, .5, 74}, {7, 1, 73},     {8, .5, 74},   {8.5, .5, 76},
      {9, 1, 77},     {10, .5, 76},    {10.5, .5, 74}, {11, .5, 73},  {11.5, .5, 74}, {12, 1.5, 70}, {13.5, .5, 73},
      {14, .5, 70},   {14.5, 1.5, 69}, {16, 1, 81},    {17, .5, 79},  {17.5, .5, 77}, {18, 1, 76},   {19, .5, 77},
      {19.5, .5, 76}, {20, .5, 74},    {20.5, .5, 73}, {21, .5, 70},  {21.5, .5, 73}, {22, 2, 69},
  };
  for (const Note& note : melody) {
    addPluckedString(out, note.beat * beat, note.beats * beat + 0.3, note.pitch, 0.5, noise);
  }
  Samples loop = foldIntoLoop(std::move(out), sampleCount(loopBeats * beat));
  softLimit(loop);
  normalize(loop, musicPeak);
  return loop;
}

// ----------------------------------------------------------------------------- files

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    // Sends the lowest byte first whatever the machine's own byte order: 22050 is 0x5622 and goes
    // out as 22 56 00 00 in four bytes.
    out.put(static_cast<char>((value >> (8 * i)) & 0xFFU));
  }
}

void writeWav(const fs::path& path, const Samples& samples) {
  std::ofstream out(path, std::ios::binary);
  if (!out) {
    throw std::runtime_error("cannot write " + path.string());
  }
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The size field counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the
  // data chunk's header, plus the samples.
  putLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  putLittleEndian(out, 16, 4);  // format chunk size
  putLittleEndian(out, 1, 2);   // PCM
  putLittleEndian(out, 1, 2);   // mono
  putLittleEndian(out, sampleRate, 4);
  putLittleEndian(out, sampleRate * 2, 4);  // bytes a second
  putLittleEndian(out, 2, 2);               // bytes a frame
  putLittleEndian(out, 16, 2);              // bits a sample
  out.write("data", 4);
  putLittleEndian(out, dataBytes, 4);
  for (float value : samples) {
    // Clamping first keeps the product within 16 bits. Full scale is 32767 in both directions, so
    // -1 becomes -32767.
    const auto level = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767.0F));
    putLittleEndian(out, static_cast<std::uint16_t>(level), 2);
  }
  if (!out) {
    throw std::runtime_error("failed while writing " + path.string());
  }
}

struct Sound {
  const char* name;
  std::function<Samples()> make;
};

// The name becomes the file name, and the files are written in this order.
const Sound sounds[] = {
    {"whoosh", makeWhoosh},
    {"ball_drop", makeBallDrop},
    {"bottle_break", makeBottleBreak},
    {"bottle_clink", makeBottleClink},
    {"sling_pull", makeSlingPull},
    {"star", makeStar},
    {"click", makeClick},
    {"win", makeWin},
    {"lose", makeLose},
    {"music_forest", makeForestMusic},
    {"music_desert", makeDesertMusic},
};

}  // namespace

int main(int argc, char** argv) {
  sg::MakeSoundsOptions options;
  // A returned value means the program should end with that code; without one, the options are
  // ready to use.
  if (auto exitCode = sg::parseMakeSoundsOptions(argc, argv, options)) return *exitCode;
  const std::string& outputDir = options.outputDir;

  try {
    fs::create_directories(outputDir);
    for (const Sound& sound : sounds) {
      // Each sound is written before the next is made, so a failure leaves the earlier files in
      // place.
      const Samples samples = sound.make();
      const fs::path path = fs::path(outputDir) / (std::string(sound.name) + ".wav");
      writeWav(path, samples);
      std::cout << path.string() << "  " << timeOf(samples.size()) << " s\n";
    }
  } catch (const std::exception& failure) {
    std::cerr << "make_sounds: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
