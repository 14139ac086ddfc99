-- The things to guess. Each has a picture at rest, one as it sounds, a small one, and its name followed by its noise.

pack "MiniGame_Pack_5"

local tubularBells, steelGuitar, violin, trumpet, bird, telephone, helicopter = 14, 25, 40, 56, 123, 124, 125

local function played(notes, program) return tune { notes, program = program, tempo = 300 } end
-- A volume that is on for a share of every period.
local function pulses(period, share)
  return function(t)
    local phase = t % period / (period * share)
    return phase < 1 and math.min(1, phase * 12, (1 - phase) * 12) or 0
  end
end

local things = {
  Bee = { "honeybee", synth { duration = 1.5, wave = "saw", lowpass = 1800, volume = { 0.4, 1, 0.6, 1, 0 },
    pitch = function(t) return 210 + 22 * math.sin(9 * t) end } },
  Bell = { "bell", played("C5:2 G4:2 C5:4", tubularBells) },
  Bird = { "bird", note { "C4", program = bird, hold = 1.6 } },
  Car = { "automobile", synth { duration = 0.7, wave = "square", pitch = 415, lowpass = 2200,
    volume = pulses(0.35, 0.7) } },
  Clock = { "alarm-clock", tune { "C7 A6", program = 9, tempo = 1100, times = 11 } },
  Drum = { "drum", tune { "snare snare:1/2 snare:1/2 snare snare kick+crash:3", kit = 0, tempo = 260 } },
  Guitar = { "guitar", tune { "C3+E3+G3+C4:2 G2+D3+G3+B3:2 C3+E3+G3+C4:4", program = steelGuitar, tempo = 300,
    strum = 0.02 } },
  Helicopter = { "helicopter", note { "C4", program = helicopter, hold = 2 } },
  Phone = { "telephone", note { "C4", program = telephone, hold = 1.5 } },
  Rocket = { "rocket", synth { duration = 1.7, wave = "noise", lowpass = { 300, 900, 3500 }, resonance = 2,
    volume = { 0.5, 1, 0.8, 0 } } },
  Train = { "locomotive", together(each({ 523, 622, 784 }, function(hz)
    return synth { duration = 1.3, wave = { 1, 0.3, 0.15 }, pitch = hz, volume = pulses(0.65, 0.8) }
  end)) },
  Trumpet = { "trumpet", played("G4 C5 E5 G5:3", trumpet) },
  Violin = { "violin", played("G4:2 B4 D5 G5:3", violin) },
}

local function music()
  return each({ { -236, -150, -16 }, { 232, -170, 14 }, { 244, 130, 20 }, { -240, 150, -12 } }, function(at, i)
    return outlined("white", 4, silhouette(bright(2 * i),
      icon(i % 2 == 0 and "musical-notes" or "musical-note", at[1], at[2], 76, { rotate = at[3] })))
  end)
end

for name, thing in pairs(things) do
  local drawing, noise = table.unpack(thing)
  local function sticker(size, angle) return outlined("white", 7, icon(drawing, 0, 0, size, { rotate = angle })) end
  -- As large as the box that the game fits it into, so that it is shown at its own size.
  local view = { -300, -250, 600, 500 }
  picture { name = "cove/still/" .. name, view = view, svg = sticker(400, 0) }
  picture { name = "cove/sounding/" .. name, view = view, svg = { music(), sticker(410, -9) } }
  picture { name = "cove/small/" .. name, icon = drawing, size = 132 }
  sound { name = "cove/" .. name, sequence { speech(name .. "."),
    together { noise, seconds = 1.9, fade = 0.25, gain = -2 }, gap = 0.1 } }
end
