-- The main theme: a tune, a gentler middle, and the tune again with bells. Eight bars each.

local theme = [[
  E5 G5 G5 E5 C5:2 E5:2 | F5 A5 A5 F5 C5:4 | E5 G5 C6:2 B5 A5 G5:2 | A5 G5 F5 E5 D5:4 |
  E5 G5 G5 E5 C5:2 E5:2 | F5 A5 C6:2 A5:3 F5 | E5 G5 E5 C5 D5 F5 D5 B4 | C5:2 G4:2 C5:2 r:2 | ]]
local middle = [[
  A5:3 G5 F5:2 A5:2 | G5:3 F5 E5:4 | F5:2 E5 D5 A5:2 F5:2 | E5 F5 G5:4 r:2 |
  A5:3 B5 C6:2 A5:2 | G5:2 E5:2 C6:3 B5 | A5:2 F#5:2 D5 E5 F#5 A5 | G5:4 F5:2 D5:2 | ]]
local silence = "r:64 "

-- A chord for each half bar.
local themeChords = "C C F F C C G G C C F F C G C C "
local harmony = themeChords .. "F F C C Dm Dm C C F F C Am D D G G " .. themeChords
local chords = {
  C = { "C3", "G2", "G3+C4+E4" }, F = { "F2", "C3", "A3+C4+F4" }, G = { "G2", "D3", "G3+B3+D4" },
  Dm = { "D3", "A2", "A3+D4+F4" }, Am = { "A2", "A2", "A3+C4+E4" }, D = { "D3", "A2", "A3+D4+F#4" },
}

local bass, strumming, previous = {}, {}, nil
for name in harmony:gmatch "%S+" do
  local root, fifth, triad = table.unpack(chords[name])
  local onDownbeat = #bass % 2 == 0
  bass[#bass + 1] = (onDownbeat or name ~= previous) and root or fifth
  previous = name
  strumming[#strumming + 1] = (onDownbeat and "r:2 %s! r" or "r:2 %s! %s"):format(triad, triad)
end

sound { name = "music/main", tune {
  tempo = 112, step = 1 / 2, bar = 4, loop = true,
  { theme .. silence .. theme, program = 12, velocity = 100, volume = 112 },
  { silence .. middle, program = 73, velocity = 80, volume = 88, pan = 0.1 },
  { silence .. silence .. theme, program = 9, velocity = 64, volume = 72, pan = 0.35 },
  { table.concat(strumming, " "), program = 24, velocity = 62, strum = 0.012, legato = 0.7, pan = -0.35 },
  { table.concat(bass, " "), program = 32, step = 2, legato = 0.65, velocity = 88 },
  { "kick+shaker shaker stick+shaker shaker", kit = 0, times = 48, velocity = 56, volume = 80 },
} }
