-- The sound and the spoken name of each vehicle, for the sound board and the sound pages.

local length = 1.9

local function swell(t) return math.min(1, t / 0.02, (length - t) / 0.3) end

-- Full volume within each {from, to}, in seconds.
local function blasts(times)
  return function(t)
    for _, blast in ipairs(times) do
      if t >= blast[1] and t <= blast[2] then return math.min(1, (t - blast[1]) / 0.015, (blast[2] - t) / 0.05) end
    end
    return 0
  end
end

local function horn(pitches, wave, lowpass, times)
  return together(each(pitches, function(pitch)
    return synth { duration = times[#times][2], wave = wave, pitch = pitch, lowpass = lowpass, volume = blasts(times) }
  end))
end

local function siren(pitch)
  return synth { duration = length, wave = "square", lowpass = 2400, pitch = pitch, volume = swell }
end

-- Beats that die away, so many a second.
local function throb(rate, decay) return function(t) return swell(t) * math.exp(-(t * rate % 1) * decay) end end

local function rush(lowpass, volume, gain)
  return synth { duration = length, wave = "noise", lowpass = lowpass, volume = volume, resonance = 1.2, gain = gain }
end

local function engine(pitch, lowpass, volume, gain)
  return synth { duration = length, wave = "saw", pitch = pitch, lowpass = lowpass, volume = volume or swell,
    resonance = 1.6, gain = gain }
end

local function bicycleBell(t)
  local since = t % 0.6
  if t > 1.2 then since = t - 0.6 end
  return since < 0.25 and math.exp(-(since * 24 % 1)) or math.exp(-(since - 0.25) * 5)
end

local vehicles = {
  car = together { horn({ 415, 520 }, "saw", 2800, { { 0, 0.2 }, { 0.3, 0.75 } }),
    engine({ 55, 60, 110, 80 }, 600, nil, -7) },
  bus = together { horn({ 233, 294 }, "saw", 1800, { { 0, 0.4 }, { 0.5, 1.1 } }), engine(48, 420, throb(14, 1), -6) },
  police_car = siren(function(t) return 1000 - 380 * math.cos(t * 2 * math.pi * 3) end),
  ambulance = siren(function(t) return t % 0.9 < 0.45 and 880 or 660 end),
  fire_engine = together { siren { 420, 800, 1020, 1080, 900, 640 },
    horn({ 185, 220 }, "saw", 1500, { { 0, 0.3 }, { 1.1, 1.6 } }) },
  motorcycle = scratch { "Effects/MotorcyclePassing.wav", from = 1.4, seconds = length },
  bicycle = together(each({ 2350, 2372, 5900 }, function(pitch, i)
    return synth { duration = 1.6, pitch = pitch, volume = bicycleBell, gain = -4 * i }
  end)),
  tractor = together { engine({ 62, 70, 66 }, 700, throb(8, 4)), rush(900, throb(8, 7), -5) },
  train = together { horn({ 587, 698, 880 }, "triangle", 3000, { { 0, 0.3 }, { 0.4, 1.1 } }),
    rush(2200, throb(5, 4), -4) },
  ship = horn({ 110, 138.6 }, "saw", 900, { { 0, 0.6 }, { 0.75, length } }),
  speedboat = together { engine({ 90, 150, 175, 165, 185 }, 1500), rush(3500, swell, -8) },
  aeroplane = together { rush({ 700, 2600, 3200, 900 }, { 0.4, 0.9, 1, 0 }),
    synth { duration = length, pitch = { 2300, 2500, 2200, 1500 }, volume = { 0.4, 1, 0.8, 0 }, gain = -14 } },
  helicopter = together { rush(1100, throb(12, 5)), engine(72, 400, throb(12, 2), -3) },
  rocket = together { rush({ 300, 900, 1800, 2600 }, { 0.6, 1, 1, 0 }), engine({ 45, 70, 160 }, 300, nil, -6) },
}

for id, source in pairs(vehicles) do
  sound { name = "vehicles/" .. id, family = "sfx", source }
  sound { name = "vehicles/names/" .. id, speech(id:gsub("_", " ") .. ".") }
end
