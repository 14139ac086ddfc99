-- The effects and the praise that every screen plays.

local glockenspiel, marimba, harp, trumpet, brass, applause = 9, 12, 46, 56, 61, 126

local function dying(rate) return function(t) return math.exp(-rate * t) end end

-- A round little tone that glides between two pitches.
local function blip(from, to, duration)
  return synth { duration = duration, wave = { 1, 0.2 }, pitch = { from, to }, volume = dying(3 / duration) }
end

for i, pitch in ipairs { "G5", "A5", "C6" } do
  sound { name = "sfx/tap" .. i, gain = -2, together {
    note { pitch, program = marimba, seconds = 0.2 }, blip(hertz(pitch) / 2, hertz(pitch), 0.06),
  } }
end

for i, run in ipairs { "C6 E6 G6 C7:4", "G5 C6 D6 E6 G6 A6 C7:4", "E6 C6 G6 E6 C7:4" } do
  sound { name = "sfx/sparkle" .. i, family = "sfx", tune {
    tempo = 900, seconds = 1.2, { run, program = glockenspiel, transpose = -12 },
    { run, program = harp, transpose = -12 },
  } }
end

for i, hz in ipairs { 392, 440, 523 } do
  sound { name = "sfx/pick" .. i, blip(hz, hz * 2.2, 0.14) }
  sound { name = "sfx/put_back" .. i, blip(hz * 1.4, hz * 0.6, 0.18) }
end

-- A soft "uh-oh", never a buzzer.
for i, fall in ipairs { "G4 E4:2", "A4 F4:2", "F4 E4 D4:2" } do
  sound { name = "sfx/wrong" .. i, family = "sfx", gain = -2,
    tune { fall, program = marimba, tempo = 340, velocity = 70, seconds = 0.9 } }
end

for i, words in ipairs(require "praise_words") do
  sound { name = "voice/praise" .. i, speech { words, speed = 1.08 } }
end

sound { name = "sfx/pop", together {
  synth { duration = 0.08, wave = "noise", lowpass = { 6000, 900 }, volume = dying(60), gain = -4 },
  blip(900, 220, 0.1),
} }
sound { name = "sfx/whoosh", gain = -3, synth {
  duration = 0.5, wave = "noise", lowpass = { 400, 1400, 3200, 1500, 500 }, highpass = 250, resonance = 2,
  volume = { 0.3, 0.8, 1, 0.4, 0 },
} }
sound { name = "sfx/boing", synth {
  duration = 0.65, wave = { 1, 0.5, 0.3, 0.15 }, volume = dying(5),
  pitch = function(t) return (170 + 260 * t) * (1 + 0.3 * math.exp(-3 * t) * math.sin(2 * math.pi * 15 * t)) end,
} }
sound { name = "sfx/coin", family = "sfx", tune { "G5 D6:4", program = glockenspiel, tempo = 760, seconds = 0.7 } }
sound { name = "sfx/bubbles", family = "sfx", scratch { "Effects/Bubbles.wav", seconds = 1.6 } }
sound { name = "sfx/applause", family = "sfx", note { "C4", program = applause, hold = 2.4, seconds = 3, fade = 1 } }
sound { name = "sfx/fanfare", tune {
  tempo = 150, seconds = 2.8,
  { "G4:1/3 C5:1/3 E5:1/3 G5 E5:1/2 G5:1/2 C6:2.5", program = trumpet },
  { "r C4+E4+G4 B3+D4+G4 C3+C4+E4+G4:2.5", program = brass, volume = 80 },
  { "r:3 C5:1/4 E5:1/4 G5:1/4 C6:2", program = glockenspiel },
  { "snare:1/3 snare:1/3 snare:1/3 kick snare:1/2 snare:1/2 kick+crash", kit = 0, volume = 75 },
} }
