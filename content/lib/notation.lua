-- Notes written as text: "C4 D4:2 r C4+E4+G4 - | kick! hat:1/2".

local notation = {}

local steps = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local accidentals = { [""] = 0, ["#"] = 1, b = -1 }
local drums = {
  kick = 36, stick = 37, snare = 38, clap = 39, hat = 42, lowtom = 43, openhat = 46, midtom = 47, crash = 49,
  hightom = 50, ride = 51, tambourine = 54, splash = 55, cowbell = 56, highbongo = 60, lowbongo = 61, conga = 63,
  lowconga = 64, maracas = 70, claves = 75, highblock = 76, lowblock = 77, triangle = 81, shaker = 82, jingle = 83,
}

-- The MIDI key of "C4" (60), "F#3", "Bb5", a drum's name or a number.
function notation.key(name)
  local letter, accidental, octave = tostring(name):match "^([A-G])([#b]?)(%d)$"
  if letter then return 12 * (tonumber(octave) + 1) + steps[letter] + accidentals[accidental] end
  return drums[name] or math.tointeger(tonumber(name)) or fail('"%s" is not a note', name)
end

local function lengthOf(written)
  local above, below = written:match "^([%d.]+)/([%d.]+)$"
  return written == "" and 1 or above and above / below or tonumber(written) or fail('"%s" is not a length', written)
end

-- A list of {keys, at, length, accent} and the whole length, all in steps. With `bar`, every | is checked.
function notation.parse(written, bar)
  local notes, now = {}, 0
  for word in written:gsub("|", " | "):gmatch "%S+" do
    local head, tail = word:gsub("!", ""):match "^([^:]*):?(.*)$"
    local length = head == "|" and 0 or lengthOf(tail)
    if head == "|" then
      if bar and (now + 1e-6) % bar > 2e-6 then fail("bar %d has the wrong length", math.ceil(now / bar)) end
    elseif head == "-" then
      local held = notes[#notes] or fail "a - has no note to hold"
      held.length = now + length - held.at
    elseif head ~= "r" then
      local keys = {}
      for name in head:gmatch "[^+]+" do keys[#keys + 1] = notation.key(name) end
      notes[#notes + 1] = { keys = keys, at = now, length = length, accent = word:find "!" ~= nil }
    end
    now = now + length
  end
  return notes, now
end

return notation
