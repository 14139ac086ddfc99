-- The entry `sound`, and the sources it is made from.

notation = require "notation"

-- Loudness in decibels. Music lies well under whatever the child plays or is told.
local families = {
  note = { level = -14 }, voice = { level = -12 }, cry = { level = -13 }, sfx = { level = -16 },
  tune = { level = -15 }, music = { level = -22, channels = 2 },
}

local shaping = "gain at from seconds speed fade trim"

local function resolve(source)
  if not (type(source) == "table" and source.build) then fail "needs a source, such as note{...} or speech{...}" end
  local fields = source.fields
  checkFields(fields, source.known .. " " .. shaping)
  local job = with({ onset = 0.04, fade = 0.03 }, source.build(fields))
  for key in shaping:gmatch "%S+" do job[key] = fields[key] or job[key] end
  if fields.seconds and not fields.fade then job.fade = math.max(job.fade, math.min(0.3, fields.seconds / 4)) end
  if fields.trim == false then job.onset = nil end
  return job
end

-- A source is only built inside `sound`, where an error can name its entry.
local function sourceKind(family, known, build)
  return function(fields)
    return { family = family, known = known, build = build, fields = type(fields) == "table" and fields or { fields } }
  end
end

local trackFields = "program kit velocity volume pan transpose strum"

-- The track as the bake wants it, and its length in seconds.
local function buildTrack(track, stepSeconds, bar)
  local written, steps = notation.parse(tostring(track[1] or fail "needs notes"), bar)
  local notes = {}
  for round = 0, (track.times or 1) - 1 do
    for _, chord in ipairs(written) do
      for i, key in ipairs(chord.keys) do
        notes[#notes + 1] = {
          key = key + (track.transpose or 0),
          at = (round * steps + chord.at) * stepSeconds + (i - 1) * (track.strum or 0),
          length = chord.length * stepSeconds * (track.legato or 0.95),
          velocity = math.min(127, (track.velocity or 96) + (chord.accent and 22 or 0)),
        }
      end
    end
  end
  return {
    bank = track.kit and 128 or 0, program = track.kit or track.program or 0, notes = notes,
    volume = track.volume or 100, pan = math.floor(64 + 63 * (track.pan or 0)),
  }, steps * (track.times or 1) * stepSeconds
end

local tubularBells, firstPercussive = 14, 112

note = sourceKind("note", trackFields .. " hold reverb", function(fields)
  local hold = fields.hold or 1
  local track = buildTrack(with(fields, { legato = 1 }), hold)
  local pitched = not fields.kit and track.program ~= tubularBells and track.program < firstPercussive
  return {
    kind = "score", tracks = { track }, reverb = fields.reverb or false, seconds = hold + 1, fade = 0.2,
    key = pitched and #track.notes == 1 and track.notes[1].key or nil,
    -- Wind instruments swell slowly; cutting into the swell makes them answer a touch at once.
    onset = 0.12,
  }
end)

tune = sourceKind("tune", trackFields .. " step times legato tempo bar loop reverb", function(fields)
  local shared = { tempo = fields.tempo or 120, step = fields.step, transpose = fields.transpose }
  local longest = 0
  local tracks = each(type(fields[1]) == "string" and { fields } or fields, function(track)
    if track ~= fields then checkFields(track, trackFields .. " step times legato") end
    track = with(shared, track, track.kit and { transpose = 0 })
    local step = track.step or 1
    local built, seconds = buildTrack(track, step * 60 / shared.tempo, fields.bar and fields.bar / step)
    longest = math.max(longest, seconds)
    return built
  end)
  return { kind = "score", tracks = tracks, reverb = fields.reverb ~= false, loop = fields.loop and longest or nil,
    fade = 0.2 }
end)

local function recordingIn(family, folder, extension)
  return sourceKind(family, "", function(fields)
    local path, bytes = readSource(folder .. fields[1] .. extension)
    if path:find "firetruck" or path:find "bathyscape" then fail("the licence of %s does not suit us", path) end
    return { kind = "recording", file = path, digest = host.digest(bytes), onset = 0.07 }
  end)
end

recording = recordingIn("cry", "", "")
stamp = recordingIn("cry", "/usr/share/tuxpaint/stamps/", ".ogg")
scratch = recordingIn("cry", "/usr/share/scratch/Media/Sounds/", "")

-- A human voice saying one letter or digit.
function spokenSymbol(symbol, options)
  symbol = tostring(symbol):upper()
  local file = symbol:find "%d" and "math/%s_en_GB" or "alphabets/english/filled/uppercase/%s_filled_en_GB"
  return with(stamp(with(options, { "symbols/" .. file:format(symbol) })), { family = "voice" })
end

speech = sourceKind("voice", "", function(fields)
  return { kind = "speech", text = tostring(fields[1] or fail "needs a text"), onset = 0.02 }
end)

local function harmonics(strength) return each(40, strength) end
local waves = {
  sine = { 1 },
  saw = harmonics(function(n) return 1 / n end),
  square = harmonics(function(n) return n % 2 / n end),
  triangle = each(15, function(n) return n % 2 * (n % 4 == 1 and 1 or -1) / n ^ 2 end),
}

function hertz(name) return 440 * 2 ^ ((notation.key(name) - 69) / 12) end

-- A number, a list spread evenly over the sound, or a function of the time in seconds, as a list.
local function curve(shape, duration)
  if type(shape) ~= "function" then return type(shape) == "number" and { shape } or shape end
  local intervals = math.ceil(duration * 400)
  return each(intervals + 1, function(i) return shape((i - 1) / intervals * duration) end)
end

synth = sourceKind("sfx", "duration wave pitch volume lowpass highpass resonance", function(fields)
  local duration, wave = fields.duration or fail "needs a duration", fields.wave or "sine"
  local job = { kind = "synth", duration = duration, resonance = fields.resonance or 0.7 }
  if wave ~= "noise" then
    job.harmonics = type(wave) == "table" and wave or waves[wave] or fail('unknown wave "%s"', wave)
    job.pitch = curve(fields.pitch or fail "needs a pitch", duration)
  end
  job.volume = curve(fields.volume or 1, duration)
  job.lowpass, job.highpass = curve(fields.lowpass, duration), curve(fields.highpass, duration)
  return job
end)

together = sourceKind("sfx", "", function(fields) return { kind = "mix", parts = each(fields, resolve) } end)

sequence = sourceKind("sfx", "gap", function(fields)
  return { kind = "mix", parts = each(fields, resolve), gap = fields.gap or 0 }
end)

sound = entryKind("sound", function(fields)
  checkFields(fields, "name family gain")
  local source = resolve(fields[1])
  local name = fields.family or source.loop and "music" or fields[1].family
  local family = families[name] or fail('unknown family "%s"', name)
  local level = family.level + (fields.gain or 0) + (source.gain or 0)
  return { source = with(source, { gain = 0 }), channels = family.channels or 1, level = level }
end)
