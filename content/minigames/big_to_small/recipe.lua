-- A toy shop: the cabinet to be filled, the ledge where things wait, and the train that brings them.

pack "MiniGame_Pack_1"

local S = scenery

-- The tops of the boards are at 304, 484 and 664.
local function cabinet()
  return {
    ellipse(338, 688, 330, 16, "ink", { opacity = 0.16 }),
    rect(30, 116, 616, 572, vertical("#e9b273", "#cf9452"), { rx = 24 }),
    rect(30, 116, 616, 572, "none", pen("#b07739", 4, { rx = 24 })),
    each({ "#ffe0ea", "#fff3c4", "#d9f5dc" }, function(colour, row)
      local top = row * 180 - 42
      return clipped(rect(50, top, 576, 166, nil, { rx = 10 }), {
        rect(50, top, 576, 166, colour),
        each(12, function(i) return rect(i * 48 + 14, top, 24, 166, "white", { opacity = 0.3 }) end),
        rect(50, top, 576, 22, vertical({ "ink", 0.2 }, { "ink", 0 })), rect(50, top + 158, 576, 8, "#f6d09b"),
      })
    end),
  }
end

local function awning(from, to, y)
  local count = 10
  local width = (to - from) / count
  return {
    each(count, function(i)
      local left, colour = from + (i - 1) * width, i % 2 == 0 and "#ffffff" or palette.red
      local top = from + 22 + (i - 1) * (to - from - 44) / count
      return {
        path({ "M", left, y + 6, "a", width / 2, 22, 0, 0, 0, width, "0Z" }, "ink", { opacity = 0.12 }),
        path({ "M", left, y, "a", width / 2, 22, 0, 0, 0, width, "0Z" }, darker(colour, 0.08)),
        path({ "M", left, y + 0.5, "L", top, y - 30, "h", (to - from - 44) / count, "L", left + width, y + 0.5, "Z" }, colour),
      }
    end),
    stroke({ "M", from + 20, y - 31, "H", to - 20 }, "yellow", 9),
  }
end

backdrop { name = "toy_shop/backdrop", svg = {
  S.wall("#a9e0f7", "stars"), S.band(470, 600, "#c9b8ff"),
  each(18, function(i) return rect(i * 98 - 270, 488, 78, 72, "none", pen("#b5a1f7", 3, { rx = 8 })) end),
  S.band(462, 466, "white"), S.floor(600),
  S.bunting(340, 1000, 8, 30), each({ 340, 1000 }, function(x) return circle(x, 8, 8, "yellow", pen("white", 3)) end),
  cabinet(),
  rect(694, 150, 644, 200, vertical("#f3dfc0", { "#fffaf0", at = 0.4 })),
  each(4, function(i) return path({ "M", 551 + i * 158, "346V256a70 70 0 0 1 140 0V346Z" }, "#ffeccb") end),
  each({ 684, 1334 }, function(x) return rect(x, 150, 14, 200, horizontal("#e9b273", "wood")) end),
  awning(678, 1354, 156), S.shelf(1016, 346, 676),
  S.stand("potted-plant", -80, 660, 170), icon("kite", -84, 270, 120), icon("framed-picture", 1452, 260, 110),
  S.rug(683, 810, 900, "#ff9ec9"),
} }

-- The train faces left and stands on the origin. Its wagons' beds are 84 above the floor.
local function wagon(x, width, colour)
  return {
    rect(x - 16, -50, 24, 9, "ink", { rx = 4 }), slab(x, -88, width, 58, colour, { radius = 16, rim = 4, shadow = false }),
    path(starPath(x + width / 2, -61, 12), "white", pen("white", 3)),
  }
end

picture { name = "toy_shop/train", view = { -335, -250, 670, 280 }, origin = { 0, 0 }, svg = {
  ellipse(0, -2, 330, 13, "ink", { opacity = 0.16 }),
  wagon(-120, 262, "green"), wagon(152, 170, "orange"),
  path("M-292-118L-300-168H-262L-270-118Z", "purple", pen("purple", 6)), rect(-307, -182, 52, 17, "yellow", { rx = 8 }),
  circle(-314, -90, 12, "#fff3b0", pen("orange", 4)),
  rect(-314, -126, 110, 78, vertical(lighter("red", 0.2), darker("red", 0.1)), { rx = 30 }),
  rect(-262, -126, 10, 78, "yellow"), stroke("M-294-112H-272", "white", 7, { opacity = 0.5 }),
  rect(-234, -206, 102, 160, vertical(lighter("blue", 0.15), darker("blue", 0.1)), { rx = 12 }),
  rect(-224, -192, 82, 76, "#e6f7ff", { rx = 14 }),
  clipped(rect(-224, -192, 82, 76, nil, { rx = 14 }), ellipse(-183, -112, 28, 20, "green") .. icon("bear", -183, -156, 70)),
  rect(-246, -220, 126, 22, "red", { rx = 11 }), path("M-310-52L-328-16H-296V-52Z", "yellow", pen("yellow", 6)),
  rect(-314, -56, 186, 20, "ink", { rx = 9 }),
} }

picture { name = "toy_shop/wheel", view = { -38, -38, 76, 76 }, svg = {
  circle(0, 0, 36, "ink"), circle(0, 0, 28, "cream"),
  each(3, function(i) return place(0, 0, stroke("M0-25V25", "red", 6), { rotate = i * 60 }) end), circle(0, 0, 9, "yellow"),
} }

-- The three of a group differ in outline, since that is all that an empty place shows.
local groups = {
  { "teddy-bear", "rocket", "drum" }, { "red-apple", "pineapple", "pear" }, { "sailboat", "tractor", "helicopter" },
  { "cupcake", "soft-ice-cream", "birthday-cake" }, { "penguin", "rabbit", "sauropod" },
}
for g, things in ipairs(groups) do
  for i, thing in ipairs(things) do
    picture { name = "toy_shop/thing" .. (g - 1) * 3 + i, size = 156, svg = icon(thing, 78, 80, 156) }
  end
end

sound { name = "toy_shop/pop", gain = -5,
  synth { duration = 0.12, wave = { 1, 0.2 }, pitch = { 420, 900 }, volume = { 1, 0.5, 0 } } }
sound { name = "toy_shop/whistle", family = "sfx", gain = -4,
  tune { "E5+G5 r:1/2 E5+G5:2.5", program = 75, tempo = 320, seconds = 1.1 } }
for i, words in ipairs { "Thank you!", "Hooray, they all fit!", "From big to small!" } do
  sound { name = "toy_shop/bear" .. i, speech { words, speed = 1.15 } }
end

-- A music-box waltz.
local melody = [[
  C5 E5 G5 | E5:2 C5 | D5 F5 A5 | G5:3 | F5 D5 B4 | G4 B4 D5 | E5 D5 C5 | D5:3 |
  C5 E5 G5 | C6:2 G5 | A5 F5 A5 | G5:2 E5 | F5 A5 F5 | E5 G5 E5 | D5 G4 B4 | C5:2 r | ]]
local chords = { C = { "C3", "G3+C4+E4" }, F = { "F2", "A3+C4+F4" }, G = { "G2", "G3+B3+D4" } }
local bass, strumming = {}, {}
for name in ("C C F C G G C G C C F C F C G C"):gmatch "%S+" do
  bass[#bass + 1] = chords[name][1] .. ":2 r"
  strumming[#strumming + 1] = ("r %s %s"):format(chords[name][2], chords[name][2])
end
sound { name = "toy_shop/music", tune {
  tempo = 126, bar = 3, loop = true,
  { melody, program = 10, velocity = 96 },
  { table.concat(strumming, " "), program = 45, velocity = 54, pan = -0.3 },
  { table.concat(bass, " "), program = 32, velocity = 80 },
} }
